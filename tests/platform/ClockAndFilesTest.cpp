#include "platform/RealFileService.h"
#include "platform/SystemClock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pw;

namespace {

TEST(SystemClock, WholeSecondsOfLocalTime)
{
    SystemClock clock;
    const QDateTime now = clock.now();
    EXPECT_EQ(now.time().msec(), 0);
    EXPECT_LE(std::abs(now.secsTo(QDateTime::currentDateTime())), 1);
    EXPECT_EQ(clock.utcOffsetSeconds(), QDateTime::currentDateTime().offsetFromUtc());
}

TEST(SystemClock, TimeOfDayCarriesSixtySeconds)
{
    const QDateTime base(QDate(2024, 12, 31), QTime(14, 35, 17));
    EXPECT_EQ(SystemClock::TimeOfDayOn(base, 14, 35, 19), QDateTime(QDate(2024, 12, 31), QTime(14, 35, 19)));
    EXPECT_EQ(SystemClock::TimeOfDayOn(base, 14, 35, 60), QDateTime(QDate(2024, 12, 31), QTime(14, 36, 0)));
    EXPECT_EQ(SystemClock::TimeOfDayOn(base, 23, 59, 60), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)));
    // Out of range values never reach the system clock.
    SystemClock clock;
    EXPECT_FALSE(clock.setLocalTimeOfDay(24, 0, 0));
    EXPECT_FALSE(clock.setLocalTimeOfDay(12, 60, 0));
}

TEST(RealFileService, AppendAndReplace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RealFileService files;
    const QString path = dir.filePath(QStringLiteral("GPS_Protokoll.txt"));
    EXPECT_FALSE(files.exists(path));
    EXPECT_TRUE(files.append(path, "a\r\n"));
    EXPECT_TRUE(files.append(path, "b\r\n"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\r\nb\r\n"));
    f.close();
    EXPECT_TRUE(files.replace(path, "c"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("c"));

    const QString nowhere = dir.filePath(QStringLiteral("missing/HoeheAusw.txt"));
    EXPECT_FALSE(files.append(nowhere, "x"));
    EXPECT_FALSE(files.replace(nowhere, "x"));
}

TEST(RealFileService, ProgramFolders)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString share = prefix.filePath(QStringLiteral("share/peilwerk"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // A bin folder without the shared documents is just the program's folder.
    EXPECT_EQ(RealFileService(bin).programFolder(), bin);
    ASSERT_TRUE(QDir().mkpath(share));
    EXPECT_EQ(RealFileService(bin).programFolder(), share);
    EXPECT_EQ(RealFileService(bin).writableProgramFolder(), share);
    const QString build = prefix.filePath(QStringLiteral("build/app"));
    EXPECT_EQ(RealFileService(build).programFolder(), build);

    // A folder that cannot take files (here one that cannot exist) falls back to the
    // per-user data folder.
    QFile plain(prefix.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const RealFileService blocked(prefix.filePath(QStringLiteral("plain/bin2")));
    EXPECT_EQ(blocked.writableProgramFolder(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace
