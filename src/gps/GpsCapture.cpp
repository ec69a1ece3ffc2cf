#include "gps/GpsCapture.h"

#include "calculation/MainView.h"
#include "geodesy/NumberRules.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "platform/SerialPort.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

// Run-time error texts of the time-out computation.
const QString DivisionByZero = QStringLiteral("Division durch Null");
const QString InvalidArgument = QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument");

// Clock readings in seconds; the clock gives whole seconds.
double Seconds(const Clock& clock)
{
    return static_cast<double>(clock.now().toSecsSinceEpoch());
}

// The earliest of the three wanted names, or -1.
qsizetype SentenceStart(const QString& text)
{
    qsizetype start = -1;
    for (const QString& name : {QStringLiteral("$GPGGA"), QStringLiteral("$GPRMC"),
                                QStringLiteral("$GPGLL")}) {
        const qsizetype at = text.indexOf(name);
        if (at >= 0 && (start < 0 || at < start))
            start = at;
    }
    return start;
}

} // namespace

QString GpsCapture::ReadGpsSentence(int16_t portNumber, const QString& settingsText,
                                    QString& collectedText)
{
    view_.setInfoText(QString());

    if (portNumber == values_.BusyComPort) {
        const MsgResult answer = messages_.show(
            QStringLiteral("Schnittstelle wird schon verwendet ( Mouse ? )") + LineBreak
                + QStringLiteral("Trotzdem versuchen ?"),
            QStringLiteral(" Achtung"), MsgButtons::OkCancel, MsgIcon::Exclamation);
        if (answer == MsgResult::Cancel)
            return CaptureOtherPort;
    }

    // Clock values as they stand when an error ends the call; before the first reading both
    // count as zero.
    double t = 0;
    double deadline = 0;
    QString result;

    // 8005 (port already open) is passed over; every other error ends the call with its text.
    const auto failed = [&result](const SerialError& e) {
        if (!e.failed() || e.number == serial_errors::PortAlreadyOpen)
            return false;
        result = e.description + QLatin1Char('!');
        return true;
    };

    const auto decide = [&]() -> QString {
        if (t <= deadline)
            return result.isEmpty() ? CaptureBadData : result;
        return result.isEmpty() ? CaptureNoReception : CaptureNoValidData;
    };

    // A port that cannot be opened is a failed poll like a silent one: its text, which names
    // the device and why, begins with "!".
    const auto unreachable = [&result, &failed](const SerialError& e) {
        if (!failed(e))
            return false;
        result = QLatin1Char('!') + e.description;
        return true;
    };
    // Why a port that opening passed over (8005) stays closed: another program holds it.
    QString heldBy;

    // Port number, settings text, then open. Read length 0, text mode and no handshaking are
    // how the port always works.
    if (unreachable(port_.setPortNumber(portNumber)) || failed(port_.setSettings(settingsText)))
        return decide();
    const SerialError opened = port_.open();
    if (unreachable(opened))
        return decide();
    if (opened.failed())
        heldBy = opened.description;
    view_.processEvents();

    // The baud rate: the settings text's leading number (the first comma ends it).
    const double baud = static_cast<double>(RoundHalfEven(LeadingNumber(settingsText)));
    if (baud == 0) {
        result = DivisionByZero + QLatin1Char('!');
        return decide();
    }
    if (baud < 0) {
        result = InvalidArgument + QLatin1Char('!');
        return decide();
    }
    const double timeout = TimeoutSecondsRoot / std::sqrt(baud);
    t = Seconds(clock_);
    deadline = t + timeout;
    // No deadline moves past the first one: a receiver that floods "$GP" text without a
    // wanted sentence would otherwise hold the wait forever.
    const double lastDeadline = deadline;

    QString collected;
    for (;;) {
        if (!port_.isOpen()) {
            // "Falsche Daten empfangen", and why the port is closed when that is known.
            const QString why = port_.lostReason().isEmpty() ? heldBy : port_.lostReason();
            if (!why.isEmpty())
                result = CaptureBadData + QStringLiteral(": ") + why;
            return decide();
        }

        if (port_.bytesWaiting() > ReadThreshold) {
            // Latin-1 keeps every byte one character, NUL and 8-bit garbage included.
            const QString read = QString::fromLatin1(port_.readAll());
            if (!read.isEmpty() && read.contains(QLatin1String("$GP"))) {
                collected += read;
                if (collected.size() > MaxCollectedChars)
                    collected = collected.right(MaxCollectedChars);
                const qsizetype start = SentenceStart(collected);
                if (start >= 0) {
                    const qsizetype end = collected.indexOf(QLatin1String("$G"), start + 1);
                    if (end >= 0) {
                        result = collected.mid(start, end - start);
                        break;
                    }
                } else {
                    deadline = std::min(t + NoSentenceGraceSeconds, lastDeadline);
                }
            }
        }

        t = Seconds(clock_);
        if (t >= deadline) {
            failed(port_.close());
            return decide();
        }
        port_.waitForData(WaitSliceMs);
    }

    // Success. A failing close still replaces the sentence by its error text.
    collectedText = collected.contains(QLatin1String("$GPRMC")) ? collected : QString();
    failed(port_.close());
    return decide();
}

} // namespace pw
