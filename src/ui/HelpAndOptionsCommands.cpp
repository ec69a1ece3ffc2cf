#include "ui/HelpAndOptionsCommands.h"

#include "platform/QtProcessLauncher.h"
#include "platform/RealFileService.h"
#include "platform/SystemServices.h"
#include "ui/FrmMain.h"
#include "ui/FrmMainGps.h"
#include "ui/HelpRoutines.h"
#include "ui/OptionsCommand.h"

#include <QObject>

namespace pw {

namespace {

// The platform services of the help routines, alive as long as the window (its child).
class HelpServices final : public QObject {
public:
    explicit HelpServices(FrmMain& window)
        : QObject(&window),
          help({window.messages(), associations, launcher, registry,
                [this] { return files.programFolder(); }, [&window] { window.processEvents(); }})
    {
    }

    SystemAssociatedProgram associations;
    SystemRegistry registry;
    QtProcessLauncher launcher;
    RealFileService files;
    HelpRoutines help;
};

} // namespace

void ConnectHelpAndOptions(FrmMain& window)
{
    auto* services = new HelpServices(window);
    HelpRoutines& help = services->help;
    window.connectCommand(FrmMain::Command::Help, [&help] { help.OpenHelpFile(); });
    window.connectCommand(FrmMain::Command::About,
                          [&window, &help] { ShowAbout(&window, window.settings(), window, help); });

    FrmMainGps* gps = GpsOf(window);
    if (!gps)
        return;  // no serial port to probe: the command stays disabled
    window.connectCommand(FrmMain::Command::Options, [&window, gps] {
        RunOptionsCommand({{window.settings(), window.values(), window.store(), gps->port(), window, gps->gpsd()},
                           &window,
                           [gps] { gps->LockedPoll(); }});
        window.refreshCommands();  // a rotator may have been set or removed
    });
}

} // namespace pw
