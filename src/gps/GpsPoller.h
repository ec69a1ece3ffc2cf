#pragma once
// One GPS poll cycle: capture a sentence, count failed polls, show altitude, speed and course,
// put the UTC time into the status bar, correct the clock, and write the own position.
#include <QString>
#include <cstdint>
#include <functional>

namespace pw {

class GpsCapture;
class SerialPort;
class Clock;
class MessageService;
class MainView;
class AltitudeHistogram;
struct AppSettings;
struct RuntimeValues;
struct NmeaFix;
class NmeaFields;

// What a poll found that the window presents beyond the texts the poll wrote.
struct GpsPollReport {
    // GPS time was due to correct the clock and the clock could not be set; reported once
    // after each switch-on of reception.
    bool clockNotSet = false;
};

struct GpsPollerDeps {
    GpsCapture& capture;
    SerialPort& port;
    Clock& clock;
    MessageService& messages;
    MainView& view;
    std::function<void()> calculate;  // the window's calculation, after a new position
    AltitudeHistogram& altitudes;
    AppSettings& settings;
    RuntimeValues& values;
};

// The lbInfo hint for a receiver whose position sentences carry another talker ("$GN").
QString OtherSystemHint(const QString& talker);

class GpsPoller {
public:
    // Failed polls tolerated before reception is switched off.
    static constexpr int16_t FailLimit = 3;
    static constexpr int16_t FailLimitAfterData = 6;
    // Within this many degrees of the equator or the prime meridian a position counts as none.
    static constexpr double MinDegrees = 0.0000001;
    // The clock is corrected when it is this many seconds off or more.
    static constexpr double MinClockError = 0.5;
    // Added to the GPS seconds for the time the correction takes.
    static constexpr double ClockLead = 0.2;

    explicit GpsPoller(const GpsPollerDeps& deps) : d_(deps) {}

    // The caller has locked the inputs; the cycle ends with UnlockInputs.
    GpsPollReport PollGps(int16_t portNumber, const QString& settingsText);

    int16_t failCount() const { return failCount_; }

private:
    void PollFailed(const QString& message);
    // Returns the speed line: "" keeps lbKurs, " " empties it.
    QString MotionLine(const NmeaFields& rmc) const;
    // False when the clock was due a correction and could not be set.
    bool TimeStep(const QString& timeText);
    // False when the clock was due a correction and could not be set.
    bool CorrectClock(const QString& gpsSeconds, const QString& gpsMinutes);
    void PositionStep(const NmeaFix& fix);

    GpsPollerDeps d_;
    int16_t failCount_ = 0; // GpsFailCount
    uint32_t receptionStartsSeen_ = 0;
    bool clockNotSetReported_ = false;
    bool otherSystemHintShown_ = false; // the "$GN" hint, once per switch-on
};

} // namespace pw
