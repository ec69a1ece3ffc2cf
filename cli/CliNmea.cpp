// peilwerk-cli nmea: the window's own field picking over a receiver's capture.
#include "CliCommand.h"

#include "geodesy/LocatorCodec.h"
#include "geodesy/NumberRules.h"
#include "gps/GpsPoller.h"
#include "gps/NmeaFields.h"
#include "gps/NmeaValues.h"

#include <QFile>

#include <optional>

namespace pw::cli {

namespace {

const QString None = QStringLiteral("-");

QString Degrees(double v)
{
    return QString::number(v + 0.0, 'f', 7); // + 0.0: no "-0.0000000"
}

// The position as the window writes it into the own station, or nullopt where it would show
// "Schlechter Empfang oder zu geringe Anzahl an Satteliten !".
std::optional<std::pair<double, double>> Position(const NmeaFix& fix)
{
    const double lat = DecodeNmeaAngle(fix.latitude, false).value;
    const double lon = DecodeNmeaAngle(fix.longitude, true).value;
    if (lon <= GpsPoller::MinDegrees || lon >= 180 || lat <= GpsPoller::MinDegrees || lat >= 90)
        return std::nullopt;
    return std::pair{fix.ew == QLatin1String("E") ? lon : -lon, fix.ns == QLatin1String("N") ? lat : -lat};
}

// One output line: name, fix, longitude, latitude, altitude, satellites, speed, course, locator.
QString Line(const QString& sentence, bool tenCharacters, Talkers talkers)
{
    const NmeaFields f(sentence);
    const SentenceKind kind = KindOf(f.name(), talkers);
    QStringList out{f.name(), QStringLiteral("kein Fix"), None, None, None, None, None, None, None};
    std::optional<NmeaFix> fix;
    if (kind == SentenceKind::Gga) {
        const GgaAltitude alt = GgaAltitudeFields(f);
        out[5] = FormatNumber(LeadingNumber(alt.satellites), u"#0");
        if (GgaHasFix(f)) {
            fix = GgaFix(f);
            out[4] = GeneralNumber(LeadingNumber(alt.altitude)) + QLatin1Char(' ') + alt.unit;
        }
    } else if (kind == SentenceKind::Rmc) {
        if (RmcHasFix(f)) {
            fix = RmcFix(f);
            const RmcMotion m = RmcMotionFields(f);
            out[6] = FormatNumber(static_cast<float>(LeadingNumber(CommaToPoint(m.speedKnots))), u"###0.0##");
            out[7] = FormatNumber(LeadingNumber(CommaToPoint(m.course)), u"##0.0#");
        }
    } else if (GllHasFix(f)) {
        fix = GllFix(f);
    }
    if (fix) {
        out[1] = QStringLiteral("Fix");
        if (const auto p = Position(*fix)) {
            out[2] = Degrees(p->first);
            out[3] = Degrees(p->second);
            out[8] = CoordToLocator(p->first, p->second, tenCharacters);
        }
    }
    return out.join(QLatin1Char('\t'));
}

int RunNmea(const QStringList& args)
{
    bool tenCharacters = false;
    QStringList positional;
    QStringList rest = args;
    const Talkers talkers = rest.removeAll(QStringLiteral("--alle-systeme")) > 0 ? Talkers::All : Talkers::GpOnly;
    if (const auto unknown = SplitLongOption(rest, tenCharacters, positional))
        return UsageError(QStringLiteral("unbekannte Option: ") + *unknown);
    if (positional.size() > 1)
        return UsageError(QStringLiteral("nmea erwartet höchstens eine DATEI"));

    QFile file;
    bool opened = false;
    if (positional.isEmpty() || positional[0] == QLatin1String("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(positional[0]);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        PrintError(QStringLiteral("peilwerk-cli: Datei nicht lesbar: ") + positional.value(0));
        return ExitRejected;
    }
    // Bytes as characters, NUL and 8-bit garbage included, as the serial capture takes them.
    const QString text = QString::fromLatin1(file.readAll());

    // Each wanted sentence runs to its end as the capture cuts it; the last one of the text up
    // to the end of the text.
    for (const QString& sentence : WantedSentences(text, talkers))
        PrintLine(Line(sentence, tenCharacters, talkers));
    return ExitOk;
}

} // namespace

const CliCommand NmeaCommand = {
    "nmea",
    "  peilwerk-cli nmea [--long] [--alle-systeme] [DATEI]\n"
    "      Liest NMEA-0183-Text aus DATEI (ohne DATEI oder mit \"-\" von der Standardeingabe)\n"
    "      und schreibt je \"$GPGGA\", \"$GPRMC\" und \"$GPGLL\" eine Zeile mit dem, was das\n"
    "      Programmfenster davon übernimmt, durch Tabulatoren getrennt: Satz, \"Fix\" oder\n"
    "      \"kein Fix\", LÄNGE BREITE (Dezimalgrad, 7 Nachkommastellen), Höhe mit Einheit,\n"
    "      Satelliten, Geschwindigkeit (kn), Kurs (Grad), Locator; \"-\" wo der Satz den Wert\n"
    "      nicht hat. --long: Locator mit 10 Stellen. --alle-systeme: GGA, RMC und GLL jedes\n"
    "      Satellitensystems ($GN, $GL, $GA, $GB, $BD, $GQ ...), nicht nur \"$GP\".\n",
    RunNmea,
};

} // namespace pw::cli
