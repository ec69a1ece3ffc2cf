#pragma once
// The GPS log "GPS_Protokoll.txt": one line of date, GPS time and own locator each time both
// the locator and the GPS time have changed.
#include <QString>

namespace pw {

class MainView;
class Clock;
class FileService;
struct AppSettings;

// A relative name: the log lies in the current directory.
inline const QString GpsLogFileName = QStringLiteral("GPS_Protokoll.txt");

class GpsLog {
public:
    GpsLog(MainView& view, const AppSettings& settings, const Clock& clock, FileService& files)
        : view_(view), settings_(settings), clock_(clock), files_(files)
    {
    }

    void WriteGpsLog();

    const QString& lastLogTime() const { return lastLogTime_; }
    const QString& lastLogLocator() const { return lastLogLocator_; }

    // The line for one entry, CR LF included.
    static QString LogLine(const QString& date, const QString& gpsTime, const QString& locator);

private:
    MainView& view_;
    const AppSettings& settings_;
    const Clock& clock_;
    FileService& files_;
    QString lastLogTime_;
    QString lastLogLocator_;
    bool failureShown_ = false; // a failing log is reported once until it works again
};

} // namespace pw
