#include "gps/GpsLog.h"

#include "calculation/MainView.h"
#include "gps/PrintZones.h"
#include "gps/RegionalDate.h"
#include "platform/Clock.h"
#include "platform/FileService.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"

#include <QDir>

namespace pw {

QString GpsLog::LogLine(const QString& date, const QString& gpsTime, const QString& locator)
{
    return PrintZoneLine({date, gpsTime, locator}) + QStringLiteral("\r\n");
}

void GpsLog::WriteGpsLog()
{
    const QString date = ShortDateText(clock_.now().date());
    const QString gpsTime = view_.statusPanel(2);
    const QString locator = view_.text(Field::MyLoc);
    if (locator == lastLogLocator_ || gpsTime == lastLogTime_)
        return;

    // No poll may start while the file is written.
    if (settings_.gpsStatus == GpsStatus::On)
        view_.setTimerEnabled(false);
    const bool written = files_.append(GpsLogFileName, LogLine(date, gpsTime, locator).toLocal8Bit());
    if (written)
        view_.processEvents();
    // Also after a failure: the receiver keeps being read.
    if (settings_.gpsStatus == GpsStatus::On)
        view_.setTimerEnabled(true);
    if (!written) {
        if (!failureShown_)
            view_.setInfoText(QStringLiteral("GPS-Protokoll ")
                              + QDir::toNativeSeparators(QDir::current().absoluteFilePath(GpsLogFileName))
                              + QStringLiteral(" kann nicht geschrieben werden"));
        failureShown_ = true;
        return;
    }
    failureShown_ = false;
    lastLogTime_ = gpsTime;
    lastLogLocator_ = locator;
}

} // namespace pw
