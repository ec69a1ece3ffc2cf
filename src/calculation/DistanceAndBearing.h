#pragma once
// Writes distance and bearing into the result labels of the main window.
namespace pw {

class MainView;

// Reads the radius from the text of Combo1 and sets lblEntfernung and lblRichtung.
// Returns false on an arithmetic overflow: the labels are then as far as they were written.
bool DistanceAndBearing(MainView& view, double myLat, double remoteLat, double myLon,
                        double remoteLon);

} // namespace pw
