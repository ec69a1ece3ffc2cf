#pragma once
// Connects the options dialog, the help command and the about box to the main window:
// mnuGrundeinstellungen (Ctrl+G), mnuHilfe (F1), mnuInfo (F2) and their tool bar keys.
namespace pw {

class FrmMain;

// Needs the window's GPS wiring (ConnectGps) for the serial port and the poll.
void ConnectHelpAndOptions(FrmMain& window);

} // namespace pw
