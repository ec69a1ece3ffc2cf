// The capture through a real gpsd: Debian's daemon on a pseudo-terminal fed at 9600 baud with
// a u-blox NEO-M8N capture, which names its fixes $GN.
#include "gps/GpsCapture.h"
#include "platform/QtGpsdConnection.h"
#include "platform/QtSerialPort.h"
#include "platform/SystemClock.h"
#include "settings/AppSettings.h"

#include "GpsdDaemon.h"
#include "support/FakeMainView.h"
#include "support/FakeMessages.h"
#include "support/FakeStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <thread>

using namespace pw;
using namespace pw::test;

namespace {

constexpr double CharsPerSecond = 960; // 9600 baud

QByteArray Capture(const char* name)
{
    QFile f(QStringLiteral(PEILWERK_TEST_DATA "/nmea/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct GpsdCapture : ::testing::Test {
    PtyPair pty;
    GpsdDaemon gpsd;
    FakeStore store;
    QtSerialPort port{store};
    QtGpsdConnection connection;
    SystemClock clock;
    FakeMessages messages;
    FakeMainView view;
    RuntimeValues values;
    GpsCapture capture{port, clock, messages, view, values, &connection};
    QString collected;

    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        if (GpsdDaemon::Program().isEmpty())
            GTEST_SKIP() << "gpsd is not installed (Debian package gpsd)";
        pty.feed(Capture("ublox-neo-m8n-bn880.nmea"), CharsPerSecond);
        ASSERT_TRUE(gpsd.start(pty));
    }
};

TEST_F(GpsdCapture, SentencesComeThroughWithTheSameRules)
{
    // Every talker: the first wanted $GN sentence, complete, nothing of gpsd's JSON in it.
    QString sentence = capture.ReadGpsdSentence(gpsd.address(), collected, Talkers::All);
    EXPECT_TRUE(sentence.startsWith(QStringLiteral("$GN"))) << sentence.toStdString();
    EXPECT_TRUE(sentence.endsWith(QStringLiteral("\r\n"))) << sentence.toStdString();
    EXPECT_FALSE(collected.contains(QLatin1Char('{')));
    EXPECT_FALSE(connection.isOpen()); // closed at the end of the poll

    // Only $GP: gpsd passes the receiver's $GN fixes on, none is taken, and the talker is named.
    QElapsedTimer elapsed;
    elapsed.start();
    sentence = capture.ReadGpsdSentence(gpsd.address(), collected, Talkers::GpOnly);
    EXPECT_EQ(sentence, QStringLiteral("!Zur Zeit kein GPS-Empfang"));
    EXPECT_EQ(capture.otherSystemTalker(), QStringLiteral("$GN"));
    // Satellite views move the deadline as on the port: the wait ends within the time-out.
    EXPECT_LT(elapsed.elapsed(), 6000);
}

TEST_F(GpsdCapture, ProbeNamesTheDevice)
{
    connection.setAddress(gpsd.address());
    const GpsdStatus status = connection.probe(3000);
    EXPECT_TRUE(status.answered);
    EXPECT_FALSE(status.release.isEmpty());
    ASSERT_EQ(status.devices.size(), 1);
    EXPECT_EQ(status.devices[0].path, pty.slavePath());
}

TEST_F(GpsdCapture, StoppedDaemonIsAFailedPollNamingTheAddress)
{
    const QString unreachable = QStringLiteral("!gpsd unter ") + gpsd.address() + QStringLiteral(" nicht erreichbar");
    // Killed in the middle of a capture: the receiver has gone silent, so the poll waits.
    pty.stopFeed();
    const qint64 pid = gpsd.pid();
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        gpsd.killFromAnywhere(pid);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(capture.ReadGpsdSentence(gpsd.address(), collected, Talkers::All), unreachable);
    killer.join();
    EXPECT_LT(elapsed.elapsed(), 2500); // ends when gpsd goes, not at the time-out
    gpsd.stop();

    // Not running at all: refused at once.
    elapsed.start();
    EXPECT_EQ(capture.ReadGpsdSentence(gpsd.address(), collected, Talkers::All), unreachable);
    EXPECT_LT(elapsed.elapsed(), 1000);
    connection.setAddress(gpsd.address());
    EXPECT_FALSE(connection.probe(1000).answered);

    // An address that is none.
    EXPECT_EQ(capture.ReadGpsdSentence(QStringLiteral("localhost:99999"), collected, Talkers::All),
              QStringLiteral("!gpsd unter localhost:99999 nicht erreichbar"));
}

} // namespace
