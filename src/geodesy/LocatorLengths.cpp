#include "geodesy/LocatorLengths.h"

#include "geodesy/LocatorCodec.h"

namespace pw {

namespace {

// Half a square, added to reach its centre: half a degree of latitude, one of longitude.
constexpr double halfSquareLat = 0.5;
constexpr double halfSquareLon = 1.0;

bool Between(QChar c, char16_t lo, char16_t hi) { return c.unicode() >= lo && c.unicode() <= hi; }

LocatorPoint Square(QStringView t)
{
    LocatorPoint p;
    if (!Between(t[0], u'A', u'R') || !Between(t[1], u'A', u'R') || !Between(t[2], u'0', u'9')
        || !Between(t[3], u'0', u'9')) {
        p.verdict = LocatorVerdict::WrongLocator;
        return p;
    }
    p.lon = (t[0].unicode() - u'A') * 20 - 180 + (t[2].unicode() - u'0') * 2 + halfSquareLon;
    p.lat = (t[1].unicode() - u'A') * 10 - 90 + (t[3].unicode() - u'0') + halfSquareLat;
    p.verdict = LocatorVerdict::Accepted;
    return p;
}

} // namespace

LocatorPoint ReadLocatorOfAnyLength(QStringView upperText)
{
    // The codec takes a QString; a view of the caller's characters avoids a copy per call.
    const QString text = QString::fromRawData(upperText.data(), upperText.size());
    LocatorPoint p;
    switch (upperText.size()) {
    case 4:
        return Square(upperText);
    case 5: {
        const QString verdict = QraToCoord(text, p.lon, p.lat);
        if (verdict.isEmpty())
            p.verdict = LocatorVerdict::Accepted;
        else if (verdict == LocatorVerdictTitle(LocatorVerdict::WrongSmallField))
            p.verdict = LocatorVerdict::WrongSmallField;
        else
            p.verdict = LocatorVerdict::WrongLocator;
        return p;
    }
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        p.verdict = DecodeLocator(text, p.lon, p.lat) == LocatorCheck::Accepted
                        ? LocatorVerdict::Accepted
                        : LocatorVerdict::WrongLocator;
        return p;
    default:
        return p;
    }
}

QString LocatorVerdictTitle(LocatorVerdict verdict)
{
    switch (verdict) {
    case LocatorVerdict::Accepted:
        break;
    case LocatorVerdict::WrongLocator:
        return QStringLiteral(" Falscher Locator !");
    case LocatorVerdict::WrongSmallField:
        return QStringLiteral(" KF falsch !");
    case LocatorVerdict::WrongLength:
        return QStringLiteral(" Falsche Eingabe !");
    }
    return {};
}

QString LocatorOfLength(double lon, double lat, int chars)
{
    switch (chars) {
    case 6:
        return CoordToLocator6(lon, lat);
    case 4:
    case 8:
    case 10:
        return CoordToLocator10(lon, lat).left(chars);
    default:
        return {};
    }
}

} // namespace pw
