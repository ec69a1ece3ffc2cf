#include "ui/WindowRoutines.h"

#include "ui/FrmMain.h"
#include "ui/FrmMainGps.h"
#include "ui/FrmMainRotator.h"
#include "ui/HelpAndOptionsCommands.h"
#include "ui/MapCommand.h"

namespace pw {

void ConnectWindowRoutines(FrmMain& window)
{
    // One line per window or subsystem, for example ConnectGps(window) or
    // window.connectCommand(FrmMain::Command::About, [&window] { ShowAbout(window); }).
    ConnectGps(window);
    ConnectHelpAndOptions(window);  // after the GPS wiring: the options share its serial port
    ConnectDetailsAndRotator(window);
    ConnectMap(window);
}

} // namespace pw
