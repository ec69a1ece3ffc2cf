#include "gps/GpsLog.h"

#include "GpsFakes.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"
#include "support/FakeMainView.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {

struct Log : ::testing::Test {
    SimTime time;
    FakeClock clock{time};
    FakeMainView view;
    FakeFiles files;
    AppSettings settings;
    GpsLog log{view, settings, clock, files};

    Log()
    {
        settings.gpsStatus = GpsStatus::On;
        settings.writeGpsLog = true;
        view.timerOn = true;
    }
    void at(const char* time, const char* locator)
    {
        view.panels[2] = QString::fromLatin1(time);
        view.fields[Field::MyLoc] = QString::fromLatin1(locator);
        log.WriteGpsLog();
    }
    QByteArray written() const { return files.files.value(GpsLogFileName); }
};

TEST_F(Log, LineInPrintZones)
{
    EXPECT_EQ(GpsLog::LogLine(QStringLiteral("17.12.2024"), QStringLiteral("12:35:19"), QStringLiteral("JN58SC")),
              QStringLiteral("17.12.2024    12:35:19      JN58SC\r\n"));
    EXPECT_EQ(GpsLog::LogLine(QStringLiteral("1.2.24"), QStringLiteral("1:2:3"), QStringLiteral("JN58SC12AB")),
              QStringLiteral("1.2.24        1:2:3         JN58SC12AB\r\n"));
}

TEST_F(Log, WritesOnlyWhenLocatorAndTimeBothChange)
{
    at("", "");             // nothing yet: both equal the empty last values
    at("", "JN58SC");       // no time yet
    EXPECT_TRUE(written().isEmpty());
    at("12:35:19", "JN58SC");
    at("12:35:49", "JN58SC"); // same locator
    at("12:35:49", "JN58SD"); // both new: written
    at("12:36:19", "JN58SD"); // same locator as the last line
    at("12:35:49", "JN58SE"); // same time as the last line
    EXPECT_EQ(written(), QByteArray("17.12.2024    12:35:19      JN58SC\r\n"
                                    "17.12.2024    12:35:49      JN58SD\r\n"));
    EXPECT_EQ(log.lastLogTime(), QStringLiteral("12:35:49"));
    EXPECT_EQ(log.lastLogLocator(), QStringLiteral("JN58SD"));
}

TEST_F(Log, TimerIsHeldOffWhileWriting)
{
    bool timerDuringEvents = true;
    view.onProcessEvents = [&] { timerDuringEvents = view.timerOn; };
    at("12:35:19", "JN58SC");
    EXPECT_FALSE(timerDuringEvents);
    EXPECT_TRUE(view.timerOn);
    EXPECT_EQ(view.eventRounds, 1);
}

TEST_F(Log, FailureIsReportedOnceAndTheTimerRunsOn)
{
    files.failing = true;
    at("12:35:19", "JN58SC");
    EXPECT_TRUE(view.timerOn);
    EXPECT_TRUE(view.info.startsWith(QStringLiteral("GPS-Protokoll ")));
    EXPECT_TRUE(view.info.contains(GpsLogFileName));
    EXPECT_EQ(log.lastLogTime(), QString());

    view.info.clear();
    at("12:35:49", "JN58SD");
    EXPECT_EQ(view.info, QString());

    // Once it works again the line is written and a later failure is reported again.
    files.failing = false;
    at("12:36:19", "JN58SE");
    EXPECT_EQ(written(), QByteArray("17.12.2024    12:36:19      JN58SE\r\n"));
    files.failing = true;
    at("12:36:49", "JN58SF");
    EXPECT_FALSE(view.info.isEmpty());
}

} // namespace
