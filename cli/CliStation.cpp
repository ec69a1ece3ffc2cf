#include "CliStation.h"

#include "CliCommand.h"
#include "geodesy/LocatorLengths.h"
#include "platform/MessageService.h"

namespace pw::cli {

namespace {

bool IsAsciiAlphanumeric(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            return false;
    }
    return true;
}

} // namespace

StationRead ReadLocator(const QString& text, MessageService& messages, LonLat& out)
{
    const QString locator = text.toUpper();
    LocatorPoint p;
    // Punctuation, a NUL or another control character cannot be part of a locator, whatever
    // the codec would make of it in the positions it does not test.
    if (IsAsciiAlphanumeric(locator))
        p = ReadLocatorOfAnyLength(locator);
    if (p.verdict != LocatorVerdict::Accepted) {
        messages.beep();
        messages.show(locator, LocatorVerdictTitle(p.verdict), MsgButtons::Ok, MsgIcon::Exclamation);
        return StationRead::Rejected;
    }
    out = {p.lon, p.lat};
    return StationRead::Ok;
}

StationRead ReadLonLat(const QString& lonText, const QString& latText, MessageService& messages,
                       LonLat& out)
{
    if (!IsPlainNumber(lonText) || !IsPlainNumber(latText))
        return StationRead::Malformed;
    const auto parsed = ParseCoordText(lonText, latText, true, messages);
    if (!parsed)
        return StationRead::Rejected;
    out = *parsed;
    return StationRead::Ok;
}

StationRead ReadStation(const QString& text, MessageService& messages, LonLat& out)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return ReadLocator(text, messages, out);
    return ReadLonLat(text.mid(comma + 1), text.left(comma), messages, out);
}

} // namespace pw::cli
