#pragma once
// The start-up procedure StartMainWindow and the main window's unload handler.
#include "settings/AppSettings.h"

#include <functional>
#include <memory>

namespace pw {

class FrmMain;
class MessageService;
class SettingsStore;
class SingleInstance;

// The program-wide state, alive for the whole run.
struct ProgramState {
    AppSettings settings;
    RuntimeValues values;
};

struct StartupServices {
    SettingsStore& store;
    MessageService& messages;
    SingleInstance& instance;
    // Connects the routines of the other windows and the GPS receiver to the fresh window.
    std::function<void(FrmMain&)> connectRoutines;
};

// Creates, loads and shows the main window. Returns nullptr when another instance already
// runs: the program then ends without having saved anything.
std::unique_ptr<FrmMain> StartMainWindow(ProgramState& state, const StartupServices& services);

// The unload handler: saves the settings, then closes the program's other windows.
void UnloadMainWindow(FrmMain& window, SettingsStore& store);

} // namespace pw
