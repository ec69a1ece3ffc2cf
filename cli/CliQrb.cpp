// peilwerk-cli qrb: distance and bearing between two stations, one pair or a batch from stdin.
#include "CliCommand.h"
#include "CliStation.h"
#include "StderrMessageService.h"
#include "calculation/Calculator.h"
#include "geodesy/GreatCircle.h"

#include <QRegularExpression>

#include <cmath>
#include <iostream>
#include <string>

namespace pw::cli {

namespace {

QString Fixed(double v) { return QString::number(v + 0.0, 'f', 6); }

struct Options {
    bool batch = false;
    double radiusKm = DefaultEarthRadiusKm;
    QStringList positional;
};

enum class Scored { Ok, Rejected, Malformed };

// One pair: the result line, or the verdict through `messages` as the calculation gives it.
Scored Score(const QString& fromText, const QString& toText, double radiusKm,
             MessageService& messages, QString& line)
{
    LonLat from, to;
    for (auto [text, out] : {std::pair{&fromText, &from}, std::pair{&toText, &to}}) {
        switch (ReadStation(*text, messages, *out)) {
        case StationRead::Ok:
            break;
        case StationRead::Rejected:
            return Scored::Rejected;
        case StationRead::Malformed:
            return Scored::Malformed;
        }
    }

    const PairCheck pair = CheckStationPair(from.lon - to.lon, from.lat - to.lat);
    if (pair == PairCheck::CoincidentPoints) {
        messages.beep();
        messages.show(QStringLiteral("Entfernung: < 1 m"),
                      QStringLiteral(" Bitte Bandmaß benutzen ! "), MsgButtons::Ok,
                      MsgIcon::Information);
        return Scored::Rejected;
    }
    if (pair == PairCheck::OutOfRange) {
        messages.beep();
        messages.show(QStringLiteral("Entfernung: > 20000 km"),
                      QStringLiteral(" Bitte auf astronomische Navigation übergehen ! "),
                      MsgButtons::Ok, MsgIcon::Information);
        return Scored::Rejected;
    }

    const auto qrb = GreatCircleQrb(from.lat, to.lat, from.lon, to.lon, radiusKm);
    if (!qrb) {
        messages.show(QStringLiteral("Erdradius zu groß"), QStringLiteral(" Rechenüberlauf !"),
                      MsgButtons::Ok, MsgIcon::Exclamation);
        return Scored::Rejected;
    }
    line = Fixed(qrb->distanceKm) + QLatin1Char(' ')
           + (qrb->bearingDeg ? Fixed(*qrb->bearingDeg) : QStringLiteral("-"));
    return Scored::Ok;
}

// Lines "FROM TO"; one result line each, an empty line for a rejected one. Blank lines are
// echoed as blank lines so that results stay aligned with the input.
int RunBatch(double radiusKm)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    StderrMessageService messages;
    bool anyRejected = false;
    std::string raw;
    for (long long lineNo = 1; std::getline(std::cin, raw); ++lineNo) {
        const QString text = QString::fromLocal8Bit(raw).trimmed();
        if (text.isEmpty()) {
            PrintLine(QString());
            continue;
        }
        messages.setContext(QStringLiteral("Zeile ") + QString::number(lineNo));
        const QStringList fields = text.split(blanks);
        QString result;
        Scored s = Scored::Malformed;
        if (fields.size() == 2)
            s = Score(fields[0], fields[1], radiusKm, messages, result);
        if (s == Scored::Malformed)
            messages.show(text, QStringLiteral(" Falsche Eingabe !"), MsgButtons::Ok,
                          MsgIcon::Exclamation);
        if (s != Scored::Ok)
            anyRejected = true;
        PrintLine(result);
    }
    return anyRejected ? ExitRejected : ExitOk;
}

int RunQrb(const QStringList& args)
{
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--batch")) {
            o.batch = true;
        } else if (a == QLatin1String("--radius") || a.startsWith(QLatin1String("--radius="))) {
            QString value;
            if (a.contains(QLatin1Char('=')))
                value = a.mid(a.indexOf(QLatin1Char('=')) + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return UsageError(QStringLiteral("--radius erwartet KM"));
            const double r = IsPlainNumber(value) ? RadiusFromText(value) : 0;
            if (!(r > 0) || !std::isfinite(r))
                return UsageError(QStringLiteral("kein Erdradius in km: ") + value);
            o.radiusKm = r;
        } else if (a.startsWith(QLatin1String("--"))) {
            return UsageError(QStringLiteral("unbekannte Option: ") + a);
        } else {
            o.positional << a;
        }
    }

    if (o.batch) {
        if (!o.positional.isEmpty())
            return UsageError(QStringLiteral("qrb --batch liest VON NACH von der Standardeingabe"));
        return RunBatch(o.radiusKm);
    }
    if (o.positional.size() != 2)
        return UsageError(QStringLiteral("qrb erwartet VON NACH"));
    StderrMessageService messages;
    QString line;
    switch (Score(o.positional[0], o.positional[1], o.radiusKm, messages, line)) {
    case Scored::Ok:
        PrintLine(line);
        return ExitOk;
    case Scored::Rejected:
        return ExitRejected;
    case Scored::Malformed:
        break;
    }
    return UsageError(QStringLiteral("VON und NACH sind Locatoren oder BREITE,LÄNGE: ")
                      + o.positional.join(QLatin1Char(' ')));
}

} // namespace

const CliCommand QrbCommand = {
    "qrb",
    "  peilwerk-cli qrb [--radius KM] VON NACH\n"
    "      ENTFERNUNG_KM RICHTUNG_GRAD von VON nach NACH, je mit 6 Nachkommastellen; die\n"
    "      Richtung ist \"-\", wo das Programmfenster \"-\" zeigt (0 km oder fast gegenüber).\n"
    "      VON und NACH: ein Locator oder BREITE,LÄNGE in Dezimalgrad (52.5,13.4 oder -33.9,18.4).\n"
    "  peilwerk-cli qrb --batch [--radius KM]\n"
    "      Liest Zeilen \"VON NACH\" von der Standardeingabe und schreibt je Zeile eine\n"
    "      Ergebniszeile; eine abgelehnte Zeile ergibt eine leere Zeile, die Meldung steht\n"
    "      mit \"Zeile N\" davor auf der Standardfehlerausgabe.\n"
    "      --radius KM: Erdradius in km (voreingestellt 6367.6539915, wie im Programmfenster).\n",
    RunQrb,
};

} // namespace pw::cli
