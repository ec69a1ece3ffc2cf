#pragma once
// Connects the routines of the options dialog, help and about box and the GPS receiver to the
// main window's commands and hooks (see FrmMain.h).
namespace pw {

class FrmMain;

void ConnectWindowRoutines(FrmMain& window);

} // namespace pw
