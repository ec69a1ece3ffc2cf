#include "gps/GpsPoller.h"

#include "calculation/MainView.h"
#include "calculation/TrimBlanks.h"
#include "numbertexts/NumberRules.h"
#include "gps/AltitudeHistogram.h"
#include "gps/GpsCapture.h"
#include "gps/NmeaFields.h"
#include "gps/NmeaValues.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "platform/SerialPort.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"

#include <cmath>
#include <optional>

namespace pw {

QString OtherSystemHint(const QString& talker)
{
    // Short enough for lbInfo with the attempt count before it.
    return talker + QStringLiteral("-Sätze: Strg+G, „Alle Satellitensysteme“ an");
}

GpsPollReport GpsPoller::PollGps(int16_t portNumber, const QString& settingsText)
{
    // Switching reception on starts the count of failed polls afresh: after an automatic
    // switch-off the old count would end the new start at its first failed poll.
    if (d_.values.receptionStarts != receptionStartsSeen_) {
        receptionStartsSeen_ = d_.values.receptionStarts;
        failCount_ = 0;
        clockNotSetReported_ = false;
        otherSystemHintShown_ = false;
    }

    MainView& view = d_.view;
    const Talkers talkers = d_.settings.allTalkers ? Talkers::All : Talkers::GpOnly;
    GpsPollReport report;
    QString collected;
    const QString result =
        d_.settings.gpsSource == SourceGpsd
            ? d_.capture.ReadGpsdSentence(d_.settings.gpsdAddress, collected, talkers)
            : d_.capture.ReadGpsSentence(portNumber, settingsText, collected, talkers);
    view.processEvents();

    QString motion;
    if (result.startsWith(QLatin1Char('!'))) {
        PollFailed(result.mid(1));
    } else {
        failCount_ = 0;
        d_.values.gpsDataSeen = true;
        const NmeaFields fields(result);
        const QString rmcText = FirstRmcText(collected, talkers);
        const SentenceKind kind = KindOf(fields.name(), talkers);

        std::optional<NmeaFix> fix;
        if (kind == SentenceKind::Gga) {
            if (GgaHasFix(fields)) {
                fix = GgaFix(fields);
                GgaAltitude alt = GgaAltitudeFields(fields);
                QString satellites = FormatNumber(LeadingNumber(alt.satellites), u"#0");
                AverageAltitude(d_.altitudes, alt.altitude, alt.unit, satellites, 0, d_.messages);
                view.setInfoText(QStringLiteral("GPS - Antennenhöhe: ")
                                 + GeneralNumber(LeadingNumber(alt.altitude)) + QLatin1Char(' ')
                                 + alt.unit.toLower() + QStringLiteral(" ü. NN (") + satellites
                                 + QLatin1Char(')'));
            } else {
                const QString received = fields[7];
                const double count = LeadingNumber(received);
                QString message = QStringLiteral("Schlechter Empfang! (") + received + QLatin1Char(')');
                if (RoundHalfEven(count) < 3)
                    message = QStringLiteral("Zu geringe Anzahl an Satteliten! (")
                              + FormatNumber(count, u"#0") + QLatin1Char(')');
                view.setInfoText(message);
            }
        } else if (kind == SentenceKind::Rmc) {
            if (RmcHasFix(fields)) {
                fix = RmcFix(fields);
                motion = MotionLine(fields);
            }
            // Without a fix lbInfo keeps the empty text the capture left.
        } else if (kind == SentenceKind::Gll) {
            if (GllHasFix(fields))
                fix = GllFix(fields);
            view.setInfoText(QString());
        } else {
            view.setInfoText(QString());
        }

        if (fix) {
            if (!TimeStep(fix->time) && !clockNotSetReported_) {
                clockNotSetReported_ = true;
                report.clockNotSet = true;
            }
            PositionStep(*fix);
            if (kind != SentenceKind::Rmc && !rmcText.isEmpty()) {
                const NmeaFields rmc(rmcText);
                motion = RmcHasFix(rmc) ? MotionLine(rmc) : QString();
            }
        }
    }

    if (motion == QLatin1String(" "))
        view.setKursText(QString());
    else if (!motion.isEmpty())
        view.setKursText(motion + QStringLiteral(" (Stand: ") + view.statusPanel(2) + QLatin1Char(')'));
    view.unlockInputs();
    view.setBusyCursor(false);
    return report;
}

void GpsPoller::PollFailed(const QString& message)
{
    MainView& view = d_.view;
    const int16_t limit = d_.values.gpsDataSeen ? FailLimitAfterData : FailLimit;
    ++failCount_;
    // A receiver that names its fixes with another system's talker gets one hint per
    // switch-on instead of the bare message.
    QString shown = message;
    const QString& talker = d_.capture.otherSystemTalker();
    if (!talker.isEmpty() && !otherSystemHintShown_) {
        otherSystemHintShown_ = true;
        shown = OtherSystemHint(talker);
    }
    view.setInfoText(QString::number(failCount_) + QStringLiteral(". Versuch/")
                     + QString::number(limit) + QStringLiteral(" : ") + shown);
    if (failCount_ < limit)
        return;

    view.setInfoText(QString());
    d_.settings.gpsStatus = GpsStatus::Off;
    view.setBusyCursor(false);
    if (view.timerEnabled())
        view.setTimerEnabled(false);
    view.setStatusPanel(1, StatusPanelText(d_.settings));
    d_.messages.show(QStringLiteral("GPS-Datenübertragungsfehler:") + LineBreak + message + LineBreak
                         + QStringLiteral("GPS-Empfang wurde deaktiviert !"),
                     QStringLiteral(" Fehler"), MsgButtons::Ok, MsgIcon::Exclamation);
    if (d_.port.isOpen())
        d_.port.close();
    d_.values.gpsDataSeen = false;
}

QString GpsPoller::MotionLine(const NmeaFields& rmc) const
{
    const RmcMotion m = RmcMotionFields(rmc);
    const auto speed = static_cast<float>(LeadingNumber(CommaToPoint(m.speedKnots)));
    const QString course = FormatNumber(LeadingNumber(CommaToPoint(m.course)), u"##0.0#");
    if (speed == 0)
        return QStringLiteral(" ");
    return QStringLiteral("GPS - Geschwindigkeit: ") + FormatNumber(speed, u"###0.0##")
           + QStringLiteral(" Kn  Kurs: ") + course + QStringLiteral(" °");
}

bool GpsPoller::TimeStep(const QString& timeText)
{
    const std::optional<UtcTime> utc = DecodeUtcTime(timeText);
    if (!utc)
        return true;
    bool clockSet = true;
    if (d_.settings.clockFollowsGps)
        clockSet = CorrectClock(utc->gpsSeconds, utc->minutes);
    d_.view.setStatusPanel(2, utc->text());
    return clockSet;
}

bool GpsPoller::CorrectClock(const QString& gpsSeconds, const QString& gpsMinutes)
{
    // Only the minutes and seconds come from the receiver, the hour stays the local one. That
    // holds only where local time differs from UTC by whole hours.
    constexpr int SecondsPerHour = 3600;
    if (d_.clock.utcOffsetSeconds() % SecondsPerHour != 0)
        return true;

    const QTime local = d_.clock.now().time();
    const auto s = static_cast<float>(LeadingNumber(local.toString(QStringLiteral("ss"))));
    double diff = 0;
    if (s > 0)
        diff = LeadingNumber(CommaToPoint(gpsSeconds)) - s;
    const int64_t h = RoundHalfEven(LeadingNumber(local.toString(QStringLiteral("hh"))));
    if (std::abs(diff) < MinClockError || h <= 0)
        return true;
    const auto n = static_cast<float>(LeadingNumber(CommaToPoint(GeneralNumber(s))) + diff + ClockLead);
    if (n < 0 || n >= 60)
        return true;
    const auto minute = static_cast<int>(RoundHalfEven(LeadingNumber(gpsMinutes)));
    const auto second = static_cast<int>(LeadingNumber(FormatNumber(n, u"00")));
    if (minute < 0 || minute > 59)
        return true;
    // Without the right to set the clock the step is skipped; the caller says so once.
    if (!d_.clock.setLocalTimeOfDay(static_cast<int>(h), minute, second))
        return false;
    d_.view.processEvents();
    return true;
}

void GpsPoller::PositionStep(const NmeaFix& fix)
{
    MainView& view = d_.view;
    const NmeaAngle lat = DecodeNmeaAngle(fix.latitude, false);
    const NmeaAngle lon = DecodeNmeaAngle(fix.longitude, true);
    const QString latSign = fix.ns == QLatin1String("N") ? QStringLiteral(" ") : QStringLiteral("-");
    const QString lonSign = fix.ew == QLatin1String("E") ? QStringLiteral(" ") : QStringLiteral("-");

    if (lon.value <= MinDegrees || lon.value >= 180 || lat.value <= MinDegrees || lat.value >= 90) {
        view.setInfoText(QStringLiteral("Schlechter Empfang oder zu geringe Anzahl an Satteliten !"));
        return;
    }

    const bool remoteEmpty = TrimBlanks(view.text(Field::FremdLoc)).isEmpty();
    if (d_.settings.decimalDegrees) {
        view.setText(Field::MyLg, lonSign + GeneralNumber(lon.value));
        view.setText(Field::MyBr, latSign + GeneralNumber(lat.value));
        if (remoteEmpty) {
            view.setText(Field::FremdLoc, QStringLiteral("AA00AA"));
            view.setText(Field::FremdLg, QStringLiteral("-179,999999"));
            view.setText(Field::FremdBr, QStringLiteral("-89,999999"));
        }
    } else {
        const auto dms = [](const QString& sign, const NmeaAngle& a) {
            return sign + a.degrees + QStringLiteral("° ") + a.minutes + QStringLiteral("' ")
                   + a.seconds + QLatin1Char('"');
        };
        view.setText(Field::MyLg, dms(lonSign, lon));
        view.setText(Field::MyBr, dms(latSign, lat));
        if (remoteEmpty) {
            view.setText(Field::FremdLoc, QStringLiteral("AA00AA"));
            view.setText(Field::FremdLg, QStringLiteral("-179° 59' 59,999\""));
            view.setText(Field::FremdBr, QStringLiteral("-89° 59' 59,999\""));
        }
    }
    d_.calculate();
}

} // namespace pw
