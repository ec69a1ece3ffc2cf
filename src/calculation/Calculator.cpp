#include "calculation/Calculator.h"

#include "calculation/DistanceAndBearing.h"
#include "geodesy/LocatorCodec.h"
#include "platform/MessageService.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"

#include <cmath>
#include <exception>
#include <iterator>

namespace pw {

namespace {

// Closer than this in both directions the points count as one (degrees; well below 1 m).
constexpr double coincidentLon = 8.33e-7;
constexpr double coincidentLat = 1.27e-6;
// Differences beyond these cannot come from two points on the globe (degrees).
constexpr double maxLonDifference = 360;
constexpr double maxLatDifference = 180;

// Locator texts the decoders take: 5 characters (QRA) up to 10 (extended Maidenhead).
constexpr qsizetype minLocatorLength = 5;
constexpr qsizetype maxLocatorLength = 10;
constexpr qsizetype qraLength = 5;

const QString incompleteTitle = QStringLiteral(" Unvollständige Eingabe !");
const QString wrongInputTitle = QStringLiteral(" Falsche Eingabe !");

// Only blanks are trimmed from the entry texts, as the Enter key does.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool OutsideLocatorLength(const QString& text)
{
    return text.size() < minLocatorLength || text.size() > maxLocatorLength;
}

} // namespace

PairCheck CheckStationPair(double dLon, double dLat)
{
    if (std::fabs(dLon) < coincidentLon && std::fabs(dLat) < coincidentLat)
        return PairCheck::CoincidentPoints;
    if (std::fabs(dLon) > maxLonDifference && std::fabs(dLat) > maxLatDifference)
        return PairCheck::OutOfRange;
    return PairCheck::Ok;
}

Calculator::Calculator(MainView& view, const AppSettings& settings, MessageService& messages)
    : view_(view), settings_(settings), messages_(messages)
{
}

void Calculator::Calculate()
{
    // A rejected calculation leaves the record and the six fields as it found them: nothing
    // the user typed is overwritten by a calculation that did not go through.
    const CalcMemory before = memory_;
    constexpr Field fields[] = {Field::MyLoc,    Field::MyLg,    Field::MyBr,
                                Field::FremdLoc, Field::FremdLg, Field::FremdBr};
    QString typed[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i)
        typed[i] = view_.text(fields[i]);

    Run run;
    Outcome outcome;
    try {
        outcome = RunCalculation(run);
    } catch (const std::exception&) {
        outcome = Outcome::Fault;
    }
    switch (outcome) {
    case Outcome::Go:
    case Outcome::Done:
        break;
    case Outcome::Rejected:
        for (std::size_t i = 0; i < std::size(fields); ++i)
            if (view_.text(fields[i]) != typed[i])
                view_.setText(fields[i], typed[i]);
        memory_ = before;
        break;
    case Outcome::Ended:
        memory_ = before;
        break;
    case Outcome::CoincidentPoints:
    case Outcome::OutOfRange:
    case Outcome::Overflow:
    case Outcome::Fault:
        DispatchFailure(outcome);
        break;
    }
    // A successful calculation takes back an earlier radius note; other notes in the GPS line
    // are the receiver's.
    if (outcome == Outcome::Done && view_.infoText() == RadiusOverflowNote)
        view_.setInfoText(QString());
}

Calculator::Outcome Calculator::RunCalculation(Run& run)
{
    run.fremdLoc = Trimmed(Field::FremdLoc);
    run.myLoc = Trimmed(Field::MyLoc);
    run.myLg = Trimmed(Field::MyLg);
    run.myBr = Trimmed(Field::MyBr);
    run.fremdLg = Trimmed(Field::FremdLg);
    run.fremdBr = Trimmed(Field::FremdBr);

    const bool ownCoordinates = !run.myLg.isEmpty() && !run.myBr.isEmpty();
    const bool remoteCoordinates = !run.fremdLg.isEmpty() && !run.fremdBr.isEmpty();
    if (!ownCoordinates && run.myLoc.isEmpty()) {
        messages_.beep();
        messages_.show(QStringLiteral("Mein Locator"), incompleteTitle, MsgButtons::Ok,
                       MsgIcon::Exclamation);
        view_.focus(Field::MyLoc);
        return Outcome::Rejected;
    }
    if (!remoteCoordinates && run.fremdLoc.isEmpty()) {
        messages_.beep();
        messages_.show(QStringLiteral("Fremdlocator"), incompleteTitle, MsgButtons::Ok,
                       MsgIcon::Exclamation);
        view_.focus(Field::FremdLoc);
        return Outcome::Rejected;
    }

    if (!ownCoordinates || !remoteCoordinates) {
        Outcome o = ResolveOwnStation(run);
        if (o == Outcome::Go)
            o = ResolveRemoteStation(run);
        if (o == Outcome::Go)
            o = ComputeDistance(run);
        if (o != Outcome::Go)
            return o;
        LogPoint();
        RecordAll(true);
        return Outcome::Done;
    }

    // All four coordinates are there: act on the first change found, in this order.
    const CalcMemory& m = memory_;
    if (run.myLg != m.lastMyLg || run.myBr != m.lastMyBr)
        return OwnCoordinatesChanged(run);
    if (run.fremdLoc != m.lastFremdLoc || run.fremdLoc.isEmpty()) {
        Outcome o = ResolveRemoteStation(run);
        if (o == Outcome::Go)
            o = ComputeDistance(run);
        if (o != Outcome::Go)
            return o;
        RecordRemote(false);
        return Outcome::Done;
    }
    if (run.fremdLg != m.lastFremdLg || run.fremdBr != m.lastFremdBr)
        return RemoteCoordinatesChanged(run);
    if (run.myLoc != m.lastMyLoc || run.myLoc.isEmpty()) {
        Outcome o = ResolveOwnStation(run);
        if (o == Outcome::Go)
            o = ComputeDistance(run);
        if (o != Outcome::Go)
            return o;
        LogPoint();
        RecordOwn(false);
        return Outcome::Done;
    }
    const Outcome o = ComputeDistance(run);
    if (o != Outcome::Go)
        return o;
    RecordAll(true);
    return Outcome::Done;
}

// The typed own coordinates are used as typed; only the own locator is derived from them.
Calculator::Outcome Calculator::OwnCoordinatesChanged(Run& run)
{
    const std::optional<LonLat> own = ParseStation(run.myLg, run.myBr);
    if (!own)
        return Outcome::Rejected;
    StoreOwn(*own);
    view_.setText(Field::MyLoc, Locator(memory_.myLon, memory_.myLat));
    // The log records where the station has been: a GPS poll always arrives here with the own
    // locator text of the previous poll, so the log's own rule decides whether a line is due.
    LogPoint();
    const Outcome o = ComputeDistance(run);
    if (o != Outcome::Go)
        return o;
    RecordAll(true);
    return Outcome::Done;
}

Calculator::Outcome Calculator::RemoteCoordinatesChanged(Run& run)
{
    const std::optional<LonLat> remote = ParseStation(run.fremdLg, run.fremdBr);
    if (!remote)
        return Outcome::Rejected;
    StoreRemote(*remote);
    view_.setText(Field::FremdLoc, Locator(memory_.remoteLon, memory_.remoteLat));
    const Outcome o = ComputeDistance(run);
    if (o != Outcome::Go)
        return o;
    RecordRemote(false);
    return Outcome::Done;
}

Calculator::Outcome Calculator::ResolveOwnStation(Run& run)
{
    run.locator = run.myLoc;
    if (run.locator.isEmpty() && !run.myLg.isEmpty() && !run.myBr.isEmpty()) {
        const std::optional<LonLat> own = ParseStation(run.myLg, run.myBr);
        if (!own)
            return Outcome::Rejected;
        StoreOwn(*own);
        run.decoded = *own;
        run.locator = Locator(own->lon, own->lat);
        view_.setText(Field::MyLoc, run.locator);
    }
    if (OutsideLocatorLength(run.locator)) {
        messages_.beep();
        messages_.show(run.locator, wrongInputTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return Outcome::Rejected;
    }
    run.station = Station::Own;
    run.locator = run.locator.toUpper();
    const Outcome o = DecodeAndShow(run);
    if (o != Outcome::Go)
        return o;
    StoreOwn(run.decoded);
    view_.setText(Field::MyLoc, run.locator);
    return Outcome::Go;
}

Calculator::Outcome Calculator::ResolveRemoteStation(Run& run)
{
    run.station = Station::Remote;
    run.locator = run.fremdLoc;
    // "+" leaves the remote station alone: the calculation stops here without a word.
    if (run.locator == QLatin1String("+"))
        return Outcome::Ended;
    run.locator = run.locator.toUpper();
    view_.setText(Field::FremdLoc, run.locator);
    if (run.locator.isEmpty() && !run.fremdLg.isEmpty() && !run.fremdBr.isEmpty()) {
        const std::optional<LonLat> remote = ParseStation(run.fremdLg, run.fremdBr);
        if (!remote)
            return Outcome::Rejected;
        StoreRemote(*remote);
        run.decoded = *remote;
        run.locator = Locator(remote->lon, remote->lat);
        view_.setText(Field::FremdLoc, run.locator);
    }
    const Outcome o = DecodeAndShow(run);
    if (o != Outcome::Go)
        return o;
    StoreRemote(run.decoded);
    return Outcome::Go;
}

// Rewrites the station's coordinate fields from its locator: the centre of a subsquare or QRA
// small field, the south-west corner of a 7- to 10-character cell.
Calculator::Outcome Calculator::DecodeAndShow(Run& run)
{
    const QString& text = run.locator;
    if (text.size() == qraLength) {
        const QString verdict = QraToCoord(text, run.decoded.lon, run.decoded.lat);
        if (!verdict.isEmpty()) {
            messages_.beep();
            messages_.show(text, verdict, MsgButtons::Ok, MsgIcon::Exclamation);
            return Outcome::Rejected;
        }
    }
    if (OutsideLocatorLength(text)) {
        messages_.beep();
        messages_.show(text, wrongInputTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return Outcome::Rejected;
    }
    // A Maidenhead text it rejects is reported there and ends the calculation like any other
    // rejection: going on would show a made-up position as if it were the station's.
    if (text.size() > qraLength && !LocatorToCoord(text, run.decoded.lon, run.decoded.lat, messages_))
        return Outcome::Rejected;

    const bool own = run.station == Station::Own;
    view_.setText(own ? Field::MyLg : Field::FremdLg,
                  FormatCoordText(run.decoded.lon, settings_.decimalDegrees));
    view_.setText(own ? Field::MyBr : Field::FremdBr,
                  FormatCoordText(run.decoded.lat, settings_.decimalDegrees));
    return Outcome::Go;
}

// A station whose position no calculation has worked out yet is read from its texts. A
// position on the equator or the prime meridian is known like any other.
Calculator::Outcome Calculator::ComputeDistance(const Run& run)
{
    CalcMemory& m = memory_;
    if (!m.myKnown) {
        const std::optional<LonLat> own = ParseStation(run.myLg, run.myBr);
        if (!own)
            return Outcome::Rejected;
        StoreOwn(*own);
        view_.setText(Field::MyLoc, Locator(m.myLon, m.myLat));
    }
    if (!m.remoteKnown) {
        const std::optional<LonLat> remote = ParseStation(run.fremdLg, run.fremdBr);
        if (!remote)
            return Outcome::Rejected;
        StoreRemote(*remote);
        view_.setText(Field::FremdLoc, Locator(m.remoteLon, m.remoteLat));
    }
    const double dLon = m.myLon - m.remoteLon;
    const double dLat = m.myLat - m.remoteLat;
    switch (CheckStationPair(dLon, dLat)) {
    case PairCheck::CoincidentPoints:
        return Outcome::CoincidentPoints;
    case PairCheck::OutOfRange:
        return Outcome::OutOfRange;
    case PairCheck::Ok:
        break;
    }
    if (!DistanceAndBearing(view_, m.myLat, m.remoteLat, m.myLon, m.remoteLon))
        return Outcome::Overflow;
    return Outcome::Go;
}

void Calculator::StoreOwn(LonLat position)
{
    memory_.myLon = position.lon;
    memory_.myLat = position.lat;
    memory_.myKnown = true;
}

void Calculator::StoreRemote(LonLat position)
{
    memory_.remoteLon = position.lon;
    memory_.remoteLat = position.lat;
    memory_.remoteKnown = true;
}

// The bearing label keeps the previous calculation's bearing, except after an overflow.
void Calculator::DispatchFailure(Outcome failure)
{
    RecordAll(false);
    messages_.beep();
    if (failure == Outcome::CoincidentPoints) {
        view_.setDistanceCaption(QStringLiteral(" 0 "));
        messages_.show(QStringLiteral("Entfernung: < 1 m"),
                       QStringLiteral(" Bitte Bandmaß benutzen ! "), MsgButtons::Ok,
                       MsgIcon::Information);
    } else if (failure == Outcome::OutOfRange) {
        view_.setDistanceCaption(QStringLiteral(" > 20000 km "));
        messages_.show(QStringLiteral("Entfernung: > 20000 km"),
                       QStringLiteral(" Bitte auf astronomische Navigation übergehen ! "),
                       MsgButtons::Ok, MsgIcon::Information);
    } else if (failure == Outcome::Overflow) {
        // No box, as for every other failure; but no old result may stay on screen as if it
        // belonged to this radius, and the GPS line says why.
        view_.setDistanceCaption(QString());
        view_.setBearingCaption(QString());
        view_.setInfoText(RadiusOverflowNote);
    }
}

std::optional<LonLat> Calculator::ParseStation(const QString& lonText, const QString& latText)
{
    return ParseCoordText(lonText, latText, settings_.decimalDegrees, messages_);
}

QString Calculator::Locator(double lon, double lat) const
{
    return CoordToLocator(lon, lat, settings_.tenCharacterLocators);
}

QString Calculator::Trimmed(Field field) const { return TrimBlanks(view_.text(field)); }

void Calculator::RecordOwn(bool capitals)
{
    const QString locator = Trimmed(Field::MyLoc);
    memory_.lastMyLoc = capitals ? locator.toUpper() : locator;
    memory_.lastMyLg = Trimmed(Field::MyLg);
    memory_.lastMyBr = Trimmed(Field::MyBr);
}

void Calculator::RecordRemote(bool capitals)
{
    const QString locator = Trimmed(Field::FremdLoc);
    memory_.lastFremdLoc = capitals ? locator.toUpper() : locator;
    memory_.lastFremdLg = Trimmed(Field::FremdLg);
    memory_.lastFremdBr = Trimmed(Field::FremdBr);
}

void Calculator::RecordAll(bool capitals)
{
    RecordOwn(capitals);
    RecordRemote(capitals);
}

void Calculator::LogPoint()
{
    if (settings_.gpsStatus == GpsStatus::On && settings_.writeGpsLog && writeGpsLog_)
        writeGpsLog_();
}

} // namespace pw
