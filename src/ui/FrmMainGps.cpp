/*
 * Connects the main window's timer, activation, log, altitude and key events to the GPS receiver
 * and its applier, through callbacks handed over in the constructor. Timer ticks and activation
 * both poll through LockedPoll, which drops a poll rather than letting two nest. The applier works
 * on the window's settings and fields, so the methods here mainly decide whether a step may run
 * now.
 */
#include "ui/FrmMainGps.h"

#include "platform/MessageService.h"
#include "platform/QtGpsdConnection.h"
#include "platform/QtSerialPort.h"
#include "platform/RealFileService.h"
#include "platform/SystemClock.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"
#include "ui/FrmMain.h"

#include <QAction>
#include <QLabel>

namespace pw {

// The receiver takes references into services_, so the header must declare services_ before
// receiver_, and receiver_ before applier_. Port, clock and files are dereferenced here and must
// not be null; gpsd may be.
FrmMainGps::FrmMainGps(FrmMain& window, Services services)
    : QObject(&window),
      window_(window),
      services_(std::move(services)),
      receiver_(*services_.port, *services_.clock, *services_.files, services_.gpsd.get()),
      applier_(receiver_, window, window.messages(), window.settings(), window.values(),
               [&window] { window.calculate(); })
{
    setObjectName(QStringLiteral("FrmMainGps"));
    window.setGpsLogHook([this] { WriteGpsLog(); });
    window.setTimerTick([this] { TimerTick(); });
    window.setGpsActivation([this] { GpsActivation(); });
    window.setKeyUpHook([this](int key, Qt::KeyboardModifiers m) { KeyUp(key, m); });
    window.connectCommand(FrmMain::Command::GpsLog, [this] { ToggleLog(); });
    window.connectCommand(FrmMain::Command::GpsAltitude, [this] { ShowAltitude(); });
}

bool FrmMainGps::LockedPoll()
{
    // Timers fire inside a message box's event loop and wherever the poll processes events; no
    // poll may start there.
    if (polling_ || window_.messages().isShowing())
        return false;
    // The flag goes up before any events can run, so a tick arriving inside Poll returns false at
    // the check above.
    polling_ = true;
    window_.lockInputs();
    const PollResult report = applier_.Poll();
    polling_ = false;
    if (report.clockNotSet)
        ShowClockNotSet();
    return true;
}

void FrmMainGps::ShowClockNotSet()
{
    // The GPS line is narrow: the right that is missing and the time service in it, the whole
    // story in its tool tip and in the manual.
    window_.setInfoText(ClockNotSetNote);
    if (auto* info = window_.findChild<QLabel*>(QStringLiteral("lbInfo")))
        info->setToolTip(ClockNotSetHint);
}

void FrmMainGps::TimerTick()
{
    if (window_.settings().gpsStatus == GpsStatus::On)
        LockedPoll();
}

void FrmMainGps::GpsActivation()
{
    if (!LockedPoll())
        return;
    // Events run before the settings are read, so a GPS status changed by them or by the poll
    // decides whether a log entry is written.
    window_.processEvents();
    const AppSettings& s = window_.settings();
    if (s.gpsStatus == GpsStatus::On && s.writeGpsLog)
        WriteGpsLog();
}

void FrmMainGps::WriteGpsLog()
{
    applier_.WriteLog(window_.text(Field::MyLoc));
}

void FrmMainGps::ToggleLog()
{
    // The item is checkable: Qt has already moved its check mark.
    if (QAction* item = window_.action(FrmMain::Command::GpsLog))
        window_.settings().writeGpsLog = item->isChecked();
}

void FrmMainGps::ShowAltitude()
{
    if (window_.settings().gpsStatus != GpsStatus::On) {
        window_.messages().show(QStringLiteral("Kein GPS aktiv!        "), QStringLiteral(" GPS-Höhe "),
                                MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    applier_.Show(AltitudeMessage(receiver_.altitudes()));
}

// The keypad bit is masked out before the comparison. Ctrl plus keypad still matches, while
// Ctrl+Shift leaves two bits and fails.
void FrmMainGps::KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+A exactly: no Shift, no Alt.
    if (key == Qt::Key_A && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier
        && window_.settings().gpsStatus == GpsStatus::On)
        applier_.WriteHeightReport(
            {window_.text(Field::MyLoc), window_.text(Field::MyLg), window_.text(Field::MyBr)});
}

FrmMainGps& ConnectGps(FrmMain& window)
{
    FrmMainGps::Services services;
    services.port = std::make_unique<QtSerialPort>(window.store());
    services.clock = std::make_unique<SystemClock>();
    services.files = std::make_unique<RealFileService>();
    services.gpsd = std::make_unique<QtGpsdConnection>();
    // The window is the QObject parent and deletes the object, so callers must not delete through
    // the reference.
    return *new FrmMainGps(window, std::move(services));
}

FrmMainGps* GpsOf(FrmMain& window)
{
    return window.findChild<FrmMainGps*>(QStringLiteral("FrmMainGps"), Qt::FindDirectChildrenOnly);
}

} // namespace pw
