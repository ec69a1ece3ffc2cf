// The capture over the real serial service and clock, with a pseudo-terminal as receiver.
#include "gps/GpsCapture.h"
#include "platform/QtSerialPort.h"
#include "platform/SystemClock.h"
#include "settings/AppSettings.h"

#include "PtyPair.h"
#include "support/FakeMainView.h"
#include "support/FakeMessages.h"
#include "support/FakeStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {

constexpr double CharsPerSecond = 480; // 4800 baud

struct RealCapture : ::testing::Test {
    PtyPair pty;
    FakeStore store;
    QtSerialPort port{store};
    SystemClock clock;
    FakeMessages messages;
    FakeMainView view;
    RuntimeValues values;
    GpsCapture capture{port, clock, messages, view, values};
    QString collected;
    QElapsedTimer elapsed;

    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        store.set(QStringLiteral("Com7"), pty.slavePath(), QStringLiteral("Ports"));
    }
    QString read(const QString& settings = QStringLiteral("4800,N,8,1"))
    {
        elapsed.start();
        return capture.ReadGpsSentence(7, settings, collected);
    }
    static QByteArray Capture(const char* name)
    {
        QFile f(QStringLiteral(PEILWERK_TEST_DATA "/nmea/") + QString::fromLatin1(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(RealCapture, SentenceAtTheLineRate)
{
    const QByteArray data = Capture("globalsat-nd1005-sirf3.nmea");
    pty.feed(data, CharsPerSecond);
    const QString sentence = read();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\$GP(GGA|RMC|GLL),.*\*[0-9A-F]{2}\r\n$)"))
                    .match(sentence).hasMatch())
        << sentence.toStdString();
    EXPECT_TRUE(data.contains(sentence.toLatin1()));
    EXPECT_LT(elapsed.elapsed(), 3000);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(RealCapture, SilentReceiver)
{
    // 115200 baud: 1.018 s, ended at a whole-second reading.
    EXPECT_EQ(read(QStringLiteral("115200,N,8,1")), QStringLiteral("!Zur Zeit kein GPS-Empfang"));
    EXPECT_GE(elapsed.elapsed(), 900);
    EXPECT_LT(elapsed.elapsed(), 2500);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(RealCapture, ReceiverUnpluggedInTheMiddle)
{
    // Half a sentence, then the device is gone.
    pty.write("$GPGGA,110518.000,5709.8067,N,0020");
    std::thread unplug([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pty.closeMaster();
    });
    EXPECT_EQ(read(), QStringLiteral("!Falsche Daten empfangen: ") + pty.slavePath()
                          + QStringLiteral(" nicht mehr vorhanden (Empfänger abgezogen?)"));
    unplug.join();
    EXPECT_LT(elapsed.elapsed(), 2000);
}

TEST_F(RealCapture, BaudRateThatIsNoNumber)
{
    EXPECT_EQ(read(QStringLiteral("Bit,N,8,1")), QStringLiteral("Ungültiger Eigenschaftswert!"));
    EXPECT_EQ(read(QStringLiteral("0,N,8,1")), QStringLiteral("Ungültiger Eigenschaftswert!"));
    EXPECT_FALSE(port.isOpen());
}

} // namespace
