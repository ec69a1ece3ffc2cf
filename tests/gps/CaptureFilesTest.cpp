// The real receiver captures of tests/data/nmea through the capture and the poll cycle.
#include "PollRig.h"
#include "geodesy/LocatorCodec.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {

// 4800 baud, 10 bits a character.
constexpr double CharsPerSecond = 480;

struct Capture {
    QString file;
    QString firstFixSentence; // "$GPGGA", "$GNRMC", ... or "" without a fix
    double lat = 0;
    double lon = 0;
};

QString DataDir()
{
    return QStringLiteral(PEILWERK_TEST_DATA "/nmea");
}

// The first-fix column of the summary table in SOURCES.md: "57.163445, -2.121370 ($GPGGA)".
QList<Capture> Captures()
{
    QFile f(DataDir() + QStringLiteral("/SOURCES.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QRegularExpression row(QStringLiteral(R"(^\| `([^`]+\.nmea)` \|(?:[^|]*\|){5} *([^|]*?) *\|)"));
    const QRegularExpression fix(QStringLiteral(R"(^(-?[0-9.]+), (-?[0-9.]+) \((\$\w+)\)$)"));
    QList<Capture> list;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (!m.hasMatch())
            continue;
        Capture c{m.captured(1), {}, 0, 0};
        const auto fm = fix.match(m.captured(2));
        if (fm.hasMatch()) {
            c.lat = fm.captured(1).toDouble();
            c.lon = fm.captured(2).toDouble();
            c.firstFixSentence = fm.captured(3);
        }
        list.append(c);
    }
    return list;
}

QByteArray Read(const QString& file)
{
    QFile f(DataDir() + QLatin1Char('/') + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

TEST(CaptureFiles, TableListsEveryCapture)
{
    const QList<Capture> captures = Captures();
    const QStringList files = QDir(DataDir()).entryList({QStringLiteral("*.nmea")});
    EXPECT_EQ(captures.size(), files.size());
    for (const Capture& c : captures)
        EXPECT_TRUE(files.contains(c.file)) << c.file.toStdString();
}

// The port opens as each wanted sentence begins; the first one with a fix must give the
// capture's first-fix position and its locator.
TEST(CaptureFiles, FirstFixPositionAndLocator)
{
    const QRegularExpression wanted(QStringLiteral(R"(\$GP(GGA|RMC|GLL))"));
    for (const Capture& c : Captures()) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray data = Read(c.file);
        const QString text = QString::fromLatin1(data);
        bool written = false;
        for (auto it = wanted.globalMatch(text); it.hasNext() && !written;) {
            const qsizetype at = it.next().capturedStart();
            PollRig rig;
            rig.port.feedStream(data.mid(at, 2048), 0, CharsPerSecond);
            rig.poll();
            if (!rig.view.writes.contains(Field::MyLg))
                continue;
            written = true;
            ASSERT_TRUE(c.firstFixSentence.startsWith(QStringLiteral("$GP")));
            EXPECT_NEAR(rig.calculator.memory().myLat, c.lat, 1e-5);
            EXPECT_NEAR(rig.calculator.memory().myLon, c.lon, 1e-5);
            EXPECT_EQ(rig.view.fields[Field::MyLoc], CoordToLocator(c.lon, c.lat, false));
        }
        EXPECT_EQ(written, c.firstFixSentence.startsWith(QStringLiteral("$GP")));
    }
}

// The whole capture at the line's rate, polled back to back as long as it lasts, with
// reception switched on again whenever three failures switch it off.
TEST(CaptureFiles, WholeCapturesRunThroughThePoll)
{
    for (const Capture& c : Captures()) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray data = Read(c.file);
        PollRig rig;
        rig.port.feedStream(data, 0, CharsPerSecond);
        const double end = static_cast<double>(data.size()) / CharsPerSecond;
        int polls = 0;
        QStringList infos;
        while (rig.time.seconds < end) {
            rig.settings.GPSStatus = GpsOn;
            rig.poll();
            infos.append(rig.view.info);
            ++polls;
            rig.time.seconds += 1; // the interval between two polls
        }
        EXPECT_GT(polls, 0);
        const bool anyWanted = data.contains("$GPGGA") || data.contains("$GPRMC") || data.contains("$GPGLL");
        if (!anyWanted) {
            // Modern multi-system receivers name their fixes $GN...: no reception.
            EXPECT_TRUE(rig.view.writes.isEmpty());
            for (const QString& info : infos)
                EXPECT_TRUE(info.isEmpty() || info.endsWith(QStringLiteral(" : Zur Zeit kein GPS-Empfang")))
                    << info.toStdString();
            for (const ShownMessage& m : rig.messages.shown)
                EXPECT_TRUE(m.prompt.contains(QStringLiteral("Zur Zeit kein GPS-Empfang")));
        }
        EXPECT_FALSE(rig.view.locked);
    }
}

} // namespace
