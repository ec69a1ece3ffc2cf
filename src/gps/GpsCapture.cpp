#include "gps/GpsCapture.h"

#include "calculation/MainView.h"
#include "numbertexts/NumberRules.h"
#include "platform/Clock.h"
#include "gps/GpsdProtocol.h"
#include "platform/GpsdConnection.h"
#include "platform/MessageService.h"
#include "platform/SerialPort.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"

#include <QScopeGuard>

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

} // namespace

QString GpsCapture::ReadGpsSentence(int16_t portNumber, const QString& settingsText,
                                    QString& collectedText, Talkers talkers)
{
    view_.setInfoText(QString());
    otherTalker_.clear();

    if (portNumber == values_.busyPortNumber) {
        const MsgResult answer = messages_.show(
            QStringLiteral("Schnittstelle wird schon verwendet ( Mouse ? )") + LineBreak
                + QStringLiteral("Trotzdem versuchen ?"),
            QStringLiteral(" Achtung"), MsgButtons::OkCancel, MsgIcon::Exclamation);
        if (answer == MsgResult::Cancel)
            return CaptureOtherPort;
    }

    // Port number, then settings text; an error other than 8005 ends the call with its text.
    // A port number without a device is a failed poll like a port that does not open: its
    // text, which names the device and why, begins with "!".
    const auto failed = [](const SerialError& e) {
        return e.failed() && e.number != serial_errors::PortAlreadyOpen;
    };
    if (const SerialError e = port_.setPortNumber(portNumber); failed(e))
        return QLatin1Char('!') + e.description;
    if (const SerialError e = port_.setSettings(settingsText); failed(e))
        return e.description + QLatin1Char('!');
    return Collect(port_, settingsText, collectedText, talkers);
}

QString GpsCapture::ReadGpsdSentence(const QString& address, QString& collectedText, Talkers talkers)
{
    view_.setInfoText(QString());
    otherTalker_.clear();
    if (!gpsd_)
        return QLatin1Char('!') + GpsdUnreachableText(address);
    gpsd_->setAddress(address);
    return Collect(*gpsd_, GpsdSettingsText, collectedText, talkers);
}

QString GpsCapture::Collect(SentenceSource& source, const QString& settingsText,
                            QString& collectedText, Talkers talkers)
{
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

    // A source that cannot be opened is a failed poll like a silent one: its text, which names
    // the device (or gpsd's address) and why, begins with "!".
    const auto unreachable = [&result, &failed](const SerialError& e) {
        if (!failed(e))
            return false;
        result = QLatin1Char('!') + e.description;
        return true;
    };
    // Why a port that opening passed over (8005) stays closed: another program holds it.
    QString heldBy;

    // Read length 0, text mode and no handshaking are how the port always works.
    const SerialError opened = source.open();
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
    // A receiver that also sends $GP fixes needs no other system: no hint then.
    bool gpSeen = false;
    const auto noteTalkers = qScopeGuard([&] {
        if (gpSeen)
            otherTalker_.clear();
    });
    for (;;) {
        if (!source.isOpen()) {
            if (const QString lost = source.lostText(); !lost.isEmpty()) {
                result = QLatin1Char('!') + lost;
            } else {
                // "Falsche Daten empfangen", and why the port is closed when that is known.
                const QString why = source.lostReason().isEmpty() ? heldBy : source.lostReason();
                if (!why.isEmpty())
                    result = CaptureBadData + QStringLiteral(": ") + why;
            }
            return decide();
        }

        if (source.bytesWaiting() > ReadThreshold) {
            // Latin-1 keeps every byte one character, NUL and 8-bit garbage included.
            const QString read = QString::fromLatin1(source.readAll());
            if (talkers == Talkers::GpOnly) {
                if (otherTalker_.isEmpty())
                    otherTalker_ = OtherSystemTalker(read);
                gpSeen = gpSeen || FirstWantedSentence(read, Talkers::GpOnly) >= 0;
            }
            if (!read.isEmpty() && HoldsTalker(read, talkers)) {
                collected += read;
                if (collected.size() > MaxCollectedChars)
                    collected = collected.right(MaxCollectedChars);
                const qsizetype start = FirstWantedSentence(collected, talkers);
                if (start >= 0) {
                    const qsizetype end = SentenceEnd(collected, start, talkers);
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
            failed(source.close());
            return decide();
        }
        source.waitForData(WaitSliceMs);
    }

    // Success. A failing close still replaces the sentence by its error text.
    collectedText = HoldsRmc(collected, talkers) ? collected : QString();
    failed(source.close());
    return decide();
}

} // namespace pw
