#pragma once
// Reading a station from the command line the way the calculation reads the window's fields.
#include "calculation/CoordText.h"

#include <QString>

namespace pw {
class MessageService;
}

namespace pw::cli {

enum class StationRead {
    Ok,
    Rejected,   // the program's verdict has been shown through the message service
    Malformed,  // not a locator and not "LAT,LON"; nothing shown
};

// A locator, upper-cased first: 4 characters the centre of the square, 5 as a QRA locator
// (small-field centre), 6 the subsquare centre, 7 to 10 the south-west corner of the last cell;
// other lengths, and characters other than letters and digits, get " Falsche Eingabe !".
StationRead ReadLocator(const QString& text, MessageService& messages, LonLat& out);

// A locator, or "LAT,LON" in decimal degrees with a point (latitude first, as people write
// it), checked against the limits of the coordinate fields.
StationRead ReadStation(const QString& text, MessageService& messages, LonLat& out);

// Longitude and latitude texts in decimal degrees with a point, checked against the limits of
// the coordinate fields.
StationRead ReadLonLat(const QString& lonText, const QString& latText, MessageService& messages,
                       LonLat& out);

} // namespace pw::cli
