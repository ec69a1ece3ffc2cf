// peilwerk-cli locator and decode.
#include "CliCommand.h"
#include "CliStation.h"
#include "StderrMessageService.h"
#include "geodesy/LocatorCodec.h"

namespace pw::cli {

namespace {

QString Fixed(double v, int decimals)
{
    return QString::number(v + 0.0, 'f', decimals);  // + 0.0: no "-0.000..."
}

int RunLocator(const QStringList& args)
{
    bool tenCharacters = false;
    QStringList positional;
    if (const auto unknown = SplitLongOption(args, tenCharacters, positional))
        return UsageError(QStringLiteral("unbekannte Option: ") + *unknown);
    if (positional.size() != 2)
        return UsageError(QStringLiteral("locator erwartet LÄNGE BREITE"));

    StderrMessageService messages;
    LonLat p;
    switch (ReadLonLat(positional[0], positional[1], messages, p)) {
    case StationRead::Ok:
        break;
    case StationRead::Rejected:
        return ExitRejected;
    case StationRead::Malformed:
        return UsageError(QStringLiteral("keine Zahl: ") + positional.join(QLatin1Char(' ')));
    }
    PrintLine(CoordToLocator(p.lon, p.lat, tenCharacters));
    return ExitOk;
}

int RunDecode(const QStringList& args)
{
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--")))
        return UsageError(QStringLiteral("decode erwartet einen LOCATOR"));
    StderrMessageService messages;
    LonLat p;
    if (ReadLocator(args[0], messages, p) != StationRead::Ok)
        return ExitRejected;
    PrintLine(Fixed(p.lon, 10) + QLatin1Char(' ') + Fixed(p.lat, 10));
    return ExitOk;
}

} // namespace

const CliCommand LocatorCommand = {
    "locator",
    "  peilwerk-cli locator [--long] LÄNGE BREITE\n"
    "      Der Locator des Punktes: 6 Zeichen, mit --long 10 Zeichen.\n",
    RunLocator,
};

const CliCommand DecodeCommand = {
    "decode",
    "  peilwerk-cli decode LOCATOR\n"
    "      LÄNGE BREITE des Locators, wie die Berechnung ihn liest (zuerst in Großbuchstaben):\n"
    "      5 Zeichen als QRA-Locator (Mitte des Kleinfelds), 6 Zeichen die Mitte des Feldes,\n"
    "      7 bis 10 Zeichen seine Südwestecke; je 10 Nachkommastellen.\n",
    RunDecode,
};

} // namespace pw::cli
