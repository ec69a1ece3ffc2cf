#include "CliStation.h"

#include "CliCommand.h"
#include "StderrMessageService.h"
#include "geodesy/LocatorCodec.h"
#include "platform/MessageService.h"

namespace pw::cli {

namespace {

// Counts the boxes a core routine shows, so that a rejection it does not return is noticed.
class CountingMessages final : public MessageService {
public:
    explicit CountingMessages(MessageService& inner) : inner_(inner) {}
    MsgResult show(const QString& prompt, const QString& title, MsgButtons buttons,
                   MsgIcon icon) override
    {
        ++shown;
        return inner_.show(prompt, title, buttons, icon);
    }
    void beep() override { inner_.beep(); }
    bool isShowing() const override { return inner_.isShowing(); }

    int shown = 0;

private:
    MessageService& inner_;
};

} // namespace

StationRead ReadLocator(const QString& text, MessageService& messages, LonLat& out)
{
    const QString locator = text.toUpper();
    double lon = 0, lat = 0;
    if (locator.size() == 5) {
        const QString verdict = QraToCoord(locator, lon, lat);
        if (!verdict.isEmpty()) {
            messages.beep();
            messages.show(locator, verdict, MsgButtons::Ok, MsgIcon::Exclamation);
            return StationRead::Rejected;
        }
    } else if (locator.size() < 5 || locator.size() > 10) {
        messages.beep();
        messages.show(locator, QStringLiteral(" Falsche Eingabe !"), MsgButtons::Ok,
                      MsgIcon::Exclamation);
        return StationRead::Rejected;
    } else {
        CountingMessages counting(messages);
        LocatorToCoord(locator, lon, lat, counting);
        if (counting.shown > 0)
            return StationRead::Rejected;
    }
    out = {lon, lat};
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
