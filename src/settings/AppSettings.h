#pragma once
// The program-wide settings record and the values that derive from it.
#include <QString>
#include <cstdint>

namespace pw {

struct AppSettings {
    QString GPSStatus = QStringLiteral("GPS aus"); // exactly "GPS an" or "GPS aus", compared as text
    bool GradDezimal = false;                      // decimal degrees instead of degrees/min/sec
    bool GPSZeit = false;                          // GPS time sets minutes and seconds of the clock
    int32_t GPSInterval = 30;                      // seconds between two polls
    bool Loc10st = false;                          // 10-character locators
    QString ComSettings = QStringLiteral("4800,N,8,1");
    QString ComPort = QStringLiteral("Com1");
    bool Protokoll = false;                        // write the GPS log
    QString MyHomeLoc;                             // home locator, upper case
    int16_t Radius = 2;                            // index into the earth-radius list, -1 none
    bool AlleSysteme = false;                      // GGA/RMC/GLL of every talker, not only $GP
    QString GPSQuelle = QStringLiteral("Schnittstelle"); // "Schnittstelle" or "gpsd"
    QString Gpsd = QStringLiteral("localhost:2947");     // gpsd's "HOST:PORT"
    QString Rotor;                                 // rotctld's "HOST:PORT"; empty: no rotator
    double RotorElevation = 0;                     // degrees, sent with every bearing
};

// The two values of GPSQuelle.
inline const QString SourceSerial = QStringLiteral("Schnittstelle");
inline const QString SourceGpsd = QStringLiteral("gpsd");

// Where the receiver is, as the status bar names it: the port ("Com1"), or "gpsd".
inline QString ReceiverName(const AppSettings& s)
{
    return s.GPSQuelle == SourceGpsd ? SourceGpsd : s.ComPort;
}

// Program-wide values beside the settings; never stored.
struct RuntimeValues {
    int16_t ComPortNumber = 0;  // from the digits after "Com"
    int16_t BusyComPort = 0;    // last port the port probe found in use; never reset
    bool GpsDataSeen = false;   // a usable GPS sentence arrived since reception went on
    uint32_t ReceptionStarts = 0; // times the options switched GPS reception on; a poll that
                                  // sees a new count starts afresh
};

} // namespace pw
