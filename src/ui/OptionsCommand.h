#pragma once
// The command mnuGrundeinstellungen: the options dialog with the GPS timer stopped, then the
// main window brought up to date and, with GPS on, one poll at once.
#include "ui/FrmOptions.h"

#include <functional>

namespace pw {

struct OptionsCommandContext {
    FrmOptions::Context dialog;
    QWidget* mainWindow = nullptr;    // owner of the dialog; focus target when visible
    // LockInputs, then one PollGps with ComPortNumber and ComSettings.
    std::function<void()> lockedPoll;
};

void RunOptionsCommand(const OptionsCommandContext& context);

} // namespace pw
