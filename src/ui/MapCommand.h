#pragma once
// The command "Karte" (mnuKarte, Ctrl+K, tool bar key "Karte"): opens the map window and keeps
// it following the main window. Every change of the result labels (a calculation, a GPS poll,
// "Neu") redraws it; a place picked on the map becomes the remote locator and is calculated as
// Enter in tbFremdLoc would. Nothing of the map is created before the command first runs.
#include "map/MapScene.h"

namespace pw {

class FrmMain;
class FrmMap;

void ConnectMap(FrmMain& window);

// What the map shows for the main window as it stands: the stations of the result it shows
// (labelled with the locators of their positions), else the own station of tbMyLoc alone.
MapScene SceneOf(FrmMain& window);

// The map window, or nullptr before the command first ran.
FrmMap* MapOf(FrmMain& window);

} // namespace pw
