#pragma once
// The GPS wiring of the main window: the tick of Timer1, the GPS activation steps, the log
// toggle mnuProtokoll, the altitude command mnuGPS_Höhe and Ctrl+A for the height report.
// It owns the GPS receiver (capture, poll state, log, histogram) for the window's life and presents
// what the receiver returns through its GpsPollApplier.
#include "gps/GpsReceiver.h"
#include "platform/Clock.h"
#include "platform/FileService.h"
#include "platform/GpsdConnection.h"
#include "platform/SerialPort.h"
#include "ui/GpsPollApplier.h"

#include <QObject>
#include <memory>

namespace pw {

class FrmMain;

// lbInfo's note when GPS time could not set the clock, and the tool tip that explains it.
#ifdef Q_OS_WIN
inline const QString ClockNotSetNote =
    QStringLiteral("Uhr nicht gestellt: Recht „Systemzeit ändern“ fehlt");
inline const QString ClockNotSetHint = QStringLiteral(
    "GPS-Zeit konnte die Uhr nicht stellen: dazu braucht Peilwerk das Recht „Systemzeit "
    "ändern“. Ein laufender Zeitdienst (Windows-Zeitdienst) würde sie ohnehin "
    "zurückstellen.");
#else
inline const QString ClockNotSetNote =
    QStringLiteral("Uhr nicht gestellt: CAP_SYS_TIME fehlt; Zeitdienst stellt zurück");
inline const QString ClockNotSetHint = QStringLiteral(
    "GPS-Zeit konnte die Uhr nicht stellen: dazu braucht Peilwerk die Berechtigung "
    "CAP_SYS_TIME. Ein laufender Zeitdienst (systemd-timesyncd, chrony) würde sie ohnehin "
    "zurückstellen; besser lässt man ihn den Empfänger nutzen (siehe Anleitung).");
#endif

class FrmMainGps final : public QObject {
    Q_OBJECT
public:
    // The platform services of the receiver; ConnectGps makes the real ones.
    struct Services {
        std::unique_ptr<SerialPort> port;
        std::unique_ptr<Clock> clock;
        std::unique_ptr<FileService> files;
        std::unique_ptr<GpsdConnection> gpsd; // none: a gpsd poll fails as unreachable
    };

    // Connects to the window's hooks; the object is a child of the window.
    // It dies with the window and so never unhooks itself.
    FrmMainGps(FrmMain& window, Services services);

    // Timer1: one locked poll, unless a message box is open or a poll already runs.
    void TimerTick();
    // Activate with GPS on: a locked poll, then the activation log point.
    void GpsActivation();
    // LockInputs and one PollGps with the program's port and settings; false when dropped
    // because a poll already runs or a message box is open. The options dialog uses it too.
    bool LockedPoll();
    // The GPS log entry for the locator tbMyLoc shows (WriteGpsLog).
    void WriteGpsLog();
    void ToggleLog();
    void ShowAltitude();
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // Once per switch-on of reception: the clock could not be set from GPS time.
    void ShowClockNotSet();

    bool polling() const { return polling_; }
    SerialPort& port() { return *services_.port; } // MSComm1, shared with the port probe
    GpsdConnection* gpsd() { return services_.gpsd.get(); }
    GpsReceiver& receiver() { return receiver_; }
    AltitudeHistogram& altitudes() { return receiver_.altitudes(); }
    GpsLog& log() { return receiver_.log(); }
    GpsPoller& poller() { return receiver_.poller(); }

private:
    FrmMain& window_;
    Services services_;
    GpsReceiver receiver_;
    GpsPollApplier applier_;
    bool polling_ = false;
};

// Creates the GPS wiring with the real serial port, clock and files.
FrmMainGps& ConnectGps(FrmMain& window);
// The window's GPS wiring, or nullptr before ConnectGps.
FrmMainGps* GpsOf(FrmMain& window);

} // namespace pw
