#pragma once
// One sampling of the receiver: open the port (or connect to gpsd), collect text until a
// $GPGGA, $GPRMC or $GPGLL sentence (with "AlleSysteme" the same of any talker) can be cut out
// of it or the time-out passes, close the port again.
#include "gps/NmeaFields.h"

#include <QString>
#include <cstdint>

namespace pw {

class SerialPort;
class SentenceSource;
class GpsdConnection;
class Clock;
class MessageService;
class MainView;
struct RuntimeValues;

inline const QString CaptureNoReception = QStringLiteral("!Zur Zeit kein GPS-Empfang");
inline const QString CaptureBadData = QStringLiteral("!Falsche Daten empfangen");
inline const QString CaptureOtherPort = QStringLiteral("Bitte andere Schnittstelle auswählen!");
inline const QString CaptureNoValidData = QStringLiteral("Keine gültigen GPS-Daten");

class GpsCapture {
public:
    // More than this many characters must wait before the port is read.
    static constexpr int ReadThreshold = 210;
    // The time-out is this many seconds divided by the square root of the baud rate
    // (0.004 days).
    static constexpr double TimeoutSecondsRoot = 345.6;
    // After a read with "$GP" but no wanted sentence name the wait ends this long after the
    // previous clock reading (0.00001 days).
    static constexpr double NoSentenceGraceSeconds = 0.864;
    // The collected text keeps at most this many characters: a pseudo-terminal or a flooding
    // receiver could otherwise fill the memory within the wait.
    static constexpr qsizetype MaxCollectedChars = 64 * 1024;
    // One slice of the blocking wait for more data, in milliseconds.
    static constexpr int WaitSliceMs = 50;

    // gpsd relays at network speed; its time-out is the one of the default line rate.
    static inline const QString GpsdSettingsText = QStringLiteral("4800,N,8,1");

    GpsCapture(SerialPort& port, Clock& clock, MessageService& messages, MainView& view,
               const RuntimeValues& values, GpsdConnection* gpsd = nullptr)
        : port_(port), clock_(clock), messages_(messages), view_(view), values_(values), gpsd_(gpsd)
    {
    }

    // Returns the sentence (from its name up to its end, SentenceEnd, line end included) or
    // one of the texts above; a result starting with "!" means no data came. collectedText is
    // written on success only: the whole collected text if it holds an RMC sentence, else "".
    QString ReadGpsSentence(int16_t portNumber, const QString& settingsText,
                            QString& collectedText, Talkers talkers = Talkers::GpOnly);

    // The same rules over the sentences gpsd at `address` ("HOST:PORT") passes on. gpsd that
    // does not answer, refuses or drops gives "!gpsd unter HOST:PORT nicht erreichbar".
    QString ReadGpsdSentence(const QString& address, QString& collectedText, Talkers talkers);

    // The talker ("$GN") of a GGA, RMC or GLL sentence of another satellite system that the
    // last call received while only "$GP" was taken and no $GP one came, else "".
    const QString& otherSystemTalker() const { return otherTalker_; }

private:
    QString Collect(SentenceSource& source, const QString& settingsText, QString& collectedText,
                    Talkers talkers);

    SerialPort& port_;
    Clock& clock_;
    MessageService& messages_;
    MainView& view_;
    const RuntimeValues& values_;
    GpsdConnection* gpsd_;
    QString otherTalker_;
};

} // namespace pw
