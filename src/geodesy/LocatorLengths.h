#pragma once
// Locators of every length that logs and scripts carry, dispatched by length onto the codec:
// 4 characters (a square, as WSJT-X logs it), 5 (QRA), 6 to 10 (Maidenhead). The window keeps
// its own rules; this is for the command line and for logs. Nothing here presents anything.
#include <QString>
#include <QStringView>

namespace pw {

enum class LocatorVerdict {
    Accepted,
    WrongLocator,     // " Falscher Locator !"
    WrongSmallField,  // " KF falsch !" (QRA)
    WrongLength,      // " Falsche Eingabe !": no locator has this many characters
};

struct LocatorPoint {
    LocatorVerdict verdict = LocatorVerdict::WrongLength;
    double lon = 0;
    double lat = 0;
};

// Reads an upper-case locator: 4 characters give the centre of the square, 5 the centre of the
// QRA small field, 6 the centre of the subsquare, 7 to 10 the south-west corner of the last
// cell (as the calculation reads them).
LocatorPoint ReadLocatorOfAnyLength(QStringView upperText);

// The title of a verdict, as the program's message boxes give it; empty for Accepted.
QString LocatorVerdictTitle(LocatorVerdict verdict);

// The locator of `chars` characters (4, 6, 8 or 10): 6 by the window's 6-character rule,
// 4, 8 and 10 the leading characters of the exact 10-character rule. Other lengths give "".
QString LocatorOfLength(double lon, double lat, int chars);

} // namespace pw
