#include "ui/FrmMainGps.h"

#include "gps/HeightReport.h"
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

FrmMainGps::FrmMainGps(FrmMain& window, Services services)
    : QObject(&window),
      window_(window),
      services_(std::move(services)),
      capture_(*services_.port, *services_.clock, window.messages(), window, window.values(),
               services_.gpsd.get()),
      poller_({capture_, *services_.port, *services_.clock, window.messages(), window,
               [&window] { window.calculate(); }, altitudes_, window.settings(), window.values()}),
      log_(window, window.settings(), *services_.clock, *services_.files)
{
    setObjectName(QStringLiteral("FrmMainGps"));
    window.setGpsLogHook([this] { log_.WriteGpsLog(); });
    window.setTimerTick([this] { TimerTick(); });
    window.setGpsActivation([this] { GpsActivation(); });
    window.setKeyUpHook([this](int key, Qt::KeyboardModifiers m) { KeyUp(key, m); });
    window.connectCommand(FrmMain::Command::GpsLog, [this] { ToggleProtokoll(); });
    window.connectCommand(FrmMain::Command::GpsAltitude, [this] { ShowAltitude(); });
}

bool FrmMainGps::LockedPoll()
{
    // Timers fire inside a message box's event loop and wherever the poll processes events; no
    // poll may start there.
    if (polling_ || window_.messages().isShowing())
        return false;
    polling_ = true;
    window_.lockInputs();
    const GpsPollReport report =
        poller_.PollGps(window_.values().portNumber, window_.settings().serialSettings);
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
    window_.processEvents();
    const AppSettings& s = window_.settings();
    if (s.gpsStatus == GpsStatus::On && s.writeGpsLog)
        log_.WriteGpsLog();
}

void FrmMainGps::ToggleProtokoll()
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
    QString altitude, unit, satellites;
    AverageAltitude(altitudes_, altitude, unit, satellites, 1, window_.messages());
}

void FrmMainGps::KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+A exactly: no Shift, no Alt.
    if (key == Qt::Key_A && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier
        && window_.settings().gpsStatus == GpsStatus::On)
        WriteHeightReport(altitudes_, window_, *services_.clock, *services_.files, window_.messages());
}

FrmMainGps& ConnectGps(FrmMain& window)
{
    FrmMainGps::Services services;
    services.port = std::make_unique<QtSerialPort>(window.store());
    services.clock = std::make_unique<SystemClock>();
    services.files = std::make_unique<RealFileService>();
    services.gpsd = std::make_unique<QtGpsdConnection>();
    return *new FrmMainGps(window, std::move(services));
}

FrmMainGps* GpsOf(FrmMain& window)
{
    return window.findChild<FrmMainGps*>(QStringLiteral("FrmMainGps"), Qt::FindDirectChildrenOnly);
}

} // namespace pw
