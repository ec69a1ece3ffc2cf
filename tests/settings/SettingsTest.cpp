// LoadSettings and SaveSettings over an in-memory store: defaults, conversions and the stored
// texts the program never writes itself.
#include "settings/Settings.h"

#include "support/FakeStore.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pw {
namespace {

using test::FakeStore;

struct Loaded {
    AppSettings settings;
    RuntimeValues values;
};

Loaded Load(const FakeStore& store)
{
    Loaded l;
    // Values left from before must not survive a load.
    l.settings.GPSInterval = -7;
    l.settings.ComPort = QStringLiteral("stale");
    l.values.GpsDataSeen = true;
    LoadSettings(store, l.settings, l.values);
    return l;
}

FakeStore StoreWith(const QString& key, const QString& value)
{
    FakeStore store;
    store.set(key, value);
    return store;
}

TEST(LoadSettings, EmptyStoreGivesTheDefaults)
{
    const Loaded l = Load(FakeStore{});
    EXPECT_EQ(l.settings.GPSStatus, QStringLiteral("GPS aus"));
    EXPECT_FALSE(l.settings.GradDezimal);
    EXPECT_FALSE(l.settings.GPSZeit);
    EXPECT_FALSE(l.settings.Loc10st);
    EXPECT_FALSE(l.settings.Protokoll);
    EXPECT_EQ(l.settings.GPSInterval, 30);
    EXPECT_EQ(l.settings.ComSettings, QStringLiteral("4800,N,8,1"));
    EXPECT_EQ(l.settings.ComPort, QStringLiteral("Com1"));
    EXPECT_EQ(l.values.ComPortNumber, 1);
    EXPECT_EQ(l.settings.MyHomeLoc, QString());
    EXPECT_EQ(l.settings.Radius, 2);
    EXPECT_FALSE(l.values.GpsDataSeen);
    EXPECT_EQ(l.values.BusyComPort, 0);
}

TEST(LoadSettings, TextKeysAreTakenAsStored)
{
    FakeStore store;
    store.set(QStringLiteral("GPS"), QStringLiteral("GPS an"));
    store.set(QStringLiteral("MyHomeLoc"), QStringLiteral("JO62QM"));
    store.set(QStringLiteral("Bit-Sek"), QStringLiteral("9600"));
    store.set(QStringLiteral("Com"), QStringLiteral("COM3"));
    const Loaded l = Load(store);
    EXPECT_EQ(l.settings.GPSStatus, QStringLiteral("GPS an"));
    EXPECT_EQ(l.settings.MyHomeLoc, QStringLiteral("JO62QM"));
    EXPECT_EQ(l.settings.ComSettings, QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(l.settings.ComPort, QStringLiteral("COM3"));
    EXPECT_EQ(l.values.ComPortNumber, 3);
}

// An existing empty value is not a missing key.
TEST(LoadSettings, EmptyValuesAreNotMissingKeys)
{
    FakeStore store;
    store.set(QStringLiteral("Bit-Sek"), QString());
    store.set(QStringLiteral("GPS"), QString());
    const Loaded l = Load(store);
    EXPECT_EQ(l.settings.ComSettings, QStringLiteral(",N,8,1"));
    EXPECT_EQ(l.settings.GPSStatus, QString());
}

struct IntervalCase {
    const char* text;
    int32_t seconds;
};

TEST(LoadSettings, PollIntervalIsRoundedAndCapped)
{
    const IntervalCase cases[] = {
        {"30", 30},     {"65", 65},   {"66", 65},      {"120", 65},   {"99999999999", 65},
        {"1e300", 65},  {"0", 0},     {"", 0},         {"abc", 0},    {"12.5", 12},
        {"12,5", 12},   {"13.5", 14}, {" 7 s", 7},     {"-0.4", 0},
        // Negative counts are never written; they fall back to the default.
        {"-5", 30},     {"-1e300", 30},
    };
    for (const auto& c : cases) {
        const Loaded l = Load(StoreWith(QStringLiteral("GPS-Interval"), QString::fromUtf8(c.text)));
        EXPECT_EQ(l.settings.GPSInterval, c.seconds) << "GPS-Interval " << c.text;
    }
}

struct BoolCase {
    const char* text;
    bool value;
};

TEST(LoadSettings, BooleansReadTrueAndFalseInAnyCaseElseTheDefault)
{
    const BoolCase cases[] = {
        {"True", true},   {"False", false}, {"true", true},  {"FALSE", false},
        {"tRUE", true},   {"", false},      {"1", false},    {"-1", false},
        {"yes", false},   {" True", false}, {"Truex", false},
    };
    const char* keys[] = {"Grad_Dezimal", "GPS-Zeit", "Loc10st", "Protokoll"};
    for (const char* key : keys) {
        for (const auto& c : cases) {
            const Loaded l = Load(StoreWith(QString::fromUtf8(key), QString::fromUtf8(c.text)));
            const bool got = QByteArray(key) == "Grad_Dezimal" ? l.settings.GradDezimal
                             : QByteArray(key) == "GPS-Zeit"   ? l.settings.GPSZeit
                             : QByteArray(key) == "Loc10st"    ? l.settings.Loc10st
                                                               : l.settings.Protokoll;
            EXPECT_EQ(got, c.value) << key << " = \"" << c.text << '"';
        }
    }
}

struct PortCase {
    const char* text;
    const char* port;
    int16_t number;
};

TEST(LoadSettings, PortNumberFollowsTheFirstThreeCharacters)
{
    const PortCase cases[] = {
        {"Com1", "Com1", 1},   {"Com12", "Com12", 12},  {"COM3", "COM3", 3},
        {"Com", "Com", 0},     {"XYZ7", "XYZ7", 7},     {"Com 4", "Com 4", 4},
        {"Com2.5", "Com2.5", 2}, {"Com-3", "Com-3", -3},
        // A number beyond 16 bits stays out of reach of every real port instead of wrapping.
        {"Com65537", "Com65537", 32767},
        // Too short to carry a number: the default port.
        {"Co", "Com1", 1},     {"", "Com1", 1},
    };
    for (const auto& c : cases) {
        const Loaded l = Load(StoreWith(QStringLiteral("Com"), QString::fromUtf8(c.text)));
        EXPECT_EQ(l.settings.ComPort, QString::fromUtf8(c.port)) << "Com " << c.text;
        EXPECT_EQ(l.values.ComPortNumber, c.number) << "Com " << c.text;
    }
}

struct RadiusCase {
    const char* text;
    int16_t index;
};

TEST(LoadSettings, RadiusIsAListIndexFromMinusOneToEleven)
{
    const RadiusCase cases[] = {
        {"0", 0},  {"11", 11}, {"-1", -1}, {"5", 5},  {" 7 ", 7},
        // Not an index of the list: the default entry.
        {"12", 2}, {"-2", 2},  {"", 2},    {"abc", 2}, {"3.0", 2}, {"1,5", 2}, {"70000", 2},
    };
    for (const auto& c : cases) {
        const Loaded l = Load(StoreWith(QStringLiteral("Radius"), QString::fromUtf8(c.text)));
        EXPECT_EQ(l.settings.Radius, c.index) << "Radius " << c.text;
    }
}

struct TwipsCase {
    const char* text;
    double twips;
};

TEST(ReadWindowTwips, RegionalNumberElseThousand)
{
    const TwipsCase cases[] = {
        {"1234,5", 1234.5}, {"0", 0},      {"-300", -300}, {" 2000 ", 2000},
        {"abc", 1000},      {"", 1000},    {"12ab", 1000}, {"1e40", 1000},
        {"inf", 1000},      {"nan", 1000},
    };
    for (const auto& c : cases) {
        const FakeStore store = StoreWith(QStringLiteral("MainTop"), QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(ReadWindowTwips(store, QStringLiteral("MainTop")), c.twips)
            << "MainTop " << c.text;
    }
    EXPECT_DOUBLE_EQ(ReadWindowTwips(FakeStore{}, QStringLiteral("MainLeft")), 1000);
}

AppSettings Sample()
{
    AppSettings s;
    s.GPSStatus = QStringLiteral("GPS an");
    s.GradDezimal = true;
    s.GPSZeit = false;
    s.GPSInterval = 12;
    s.Loc10st = true;
    s.ComSettings = QStringLiteral("9600,N,8,1");
    s.ComPort = QStringLiteral("Com12");
    s.Protokoll = true;
    s.MyHomeLoc = QStringLiteral("JO62QM");
    return s;
}

TEST(SaveSettings, WritesEveryKeyInItsTextForm)
{
    FakeStore store;
    SaveSettings(store, Sample(), 4, false, 1234.5, 900);
    EXPECT_EQ(store.get(QStringLiteral("GPS")), QStringLiteral("GPS an"));
    EXPECT_EQ(store.get(QStringLiteral("Grad_Dezimal")), QStringLiteral("True"));
    EXPECT_EQ(store.get(QStringLiteral("GPS-Zeit")), QStringLiteral("False"));
    EXPECT_EQ(store.get(QStringLiteral("GPS-Interval")), QStringLiteral("12"));
    EXPECT_EQ(store.get(QStringLiteral("Bit-Sek")), QStringLiteral("9600"));
    EXPECT_EQ(store.get(QStringLiteral("Com")), QStringLiteral("Com12"));
    EXPECT_EQ(store.get(QStringLiteral("Protokoll")), QStringLiteral("True"));
    EXPECT_EQ(store.get(QStringLiteral("Loc10st")), QStringLiteral("True"));
    EXPECT_EQ(store.get(QStringLiteral("Radius")), QStringLiteral("4"));
    EXPECT_EQ(store.get(QStringLiteral("MainLeft")), QStringLiteral("1234,5"));
    EXPECT_EQ(store.get(QStringLiteral("MainTop")), QStringLiteral("900"));
    // The home locator is written by the options dialog, never here.
    EXPECT_FALSE(store.has(QStringLiteral("MyHomeLoc")));
}

TEST(SaveSettings, EdgeValuesRoundTrip)
{
    AppSettings s = Sample();
    s.GPSInterval = 0;
    s.ComSettings = QStringLiteral(",N,8,1");
    FakeStore store;
    SaveSettings(store, s, -1, false, 1000, 1000);
    EXPECT_EQ(store.get(QStringLiteral("GPS-Interval")), QString());
    EXPECT_EQ(store.get(QStringLiteral("Bit-Sek")), QString());
    EXPECT_EQ(store.get(QStringLiteral("Radius")), QStringLiteral("-1"));

    store.set(QStringLiteral("MyHomeLoc"), s.MyHomeLoc);
    const Loaded l = Load(store);
    EXPECT_EQ(l.settings.GPSInterval, 0);
    EXPECT_EQ(l.settings.ComSettings, QStringLiteral(",N,8,1"));
    EXPECT_EQ(l.settings.Radius, -1);
    EXPECT_EQ(l.settings.GPSStatus, s.GPSStatus);
    EXPECT_EQ(l.settings.GradDezimal, s.GradDezimal);
    EXPECT_EQ(l.settings.GPSZeit, s.GPSZeit);
    EXPECT_EQ(l.settings.Loc10st, s.Loc10st);
    EXPECT_EQ(l.settings.Protokoll, s.Protokoll);
    EXPECT_EQ(l.settings.ComPort, s.ComPort);
    EXPECT_EQ(l.values.ComPortNumber, 12);
}

TEST(SaveSettings, WindowEdgesReadBackInSinglePrecision)
{
    const double edges[] = {1000, -1234.5, 0.25, 15360, 123456.7, 1e8};
    for (const double edge : edges) {
        FakeStore store;
        SaveSettings(store, Sample(), 2, false, edge, -edge);
        EXPECT_FLOAT_EQ(static_cast<float>(ReadWindowTwips(store, QStringLiteral("MainLeft"))),
                        static_cast<float>(edge))
            << store.get(QStringLiteral("MainLeft")).toStdString();
        EXPECT_FLOAT_EQ(static_cast<float>(ReadWindowTwips(store, QStringLiteral("MainTop"))),
                        static_cast<float>(-edge));
    }
}

TEST(SaveSettings, MinimisedWindowLeavesTheEdgesAlone)
{
    FakeStore store;
    store.set(QStringLiteral("MainLeft"), QStringLiteral("111"));
    store.set(QStringLiteral("MainTop"), QStringLiteral("222"));
    SaveSettings(store, Sample(), 2, true, 5000, 6000);
    EXPECT_EQ(store.get(QStringLiteral("MainLeft")), QStringLiteral("111"));
    EXPECT_EQ(store.get(QStringLiteral("MainTop")), QStringLiteral("222"));
    EXPECT_EQ(store.get(QStringLiteral("Radius")), QStringLiteral("2"));
}

TEST(SaveSettings, AFailingKeyDoesNotStopTheOthers)
{
    FakeStore store;
    store.failingKeys = {QStringLiteral("Settings/GPS"), QStringLiteral("Settings/Bit-Sek"),
                         QStringLiteral("Settings/MainLeft")};
    SaveSettings(store, Sample(), 3, false, 700, 800);
    EXPECT_FALSE(store.has(QStringLiteral("GPS")));
    EXPECT_FALSE(store.has(QStringLiteral("Bit-Sek")));
    EXPECT_FALSE(store.has(QStringLiteral("MainLeft")));
    EXPECT_EQ(store.get(QStringLiteral("Grad_Dezimal")), QStringLiteral("True"));
    EXPECT_EQ(store.get(QStringLiteral("Com")), QStringLiteral("Com12"));
    EXPECT_EQ(store.get(QStringLiteral("Radius")), QStringLiteral("3"));
    EXPECT_EQ(store.get(QStringLiteral("MainTop")), QStringLiteral("800"));
}

// The regional separator goes into the store; a point-locale machine reads its own texts back.
TEST(SaveSettings, WindowEdgesUseTheRegionalSeparator)
{
    const QLocale german;
    QLocale::setDefault(QLocale::c());
    FakeStore store;
    SaveSettings(store, Sample(), 2, false, 1234.5, 10);
    const QString written = store.get(QStringLiteral("MainLeft"));
    const double readBack = ReadWindowTwips(store, QStringLiteral("MainLeft"));
    QLocale::setDefault(german);
    EXPECT_EQ(written, QStringLiteral("1234.5"));
    EXPECT_DOUBLE_EQ(readBack, 1234.5);
}

// Whatever a hand-edited or damaged store holds, loading gives values the program can use.
TEST(LoadSettings, AnyStoredTextGivesUsableValues)
{
    QString control;
    for (char16_t c = 0; c < 32; ++c)
        control += QChar(c);
    QString eightBit;
    for (int c = 128; c < 256; ++c)
        eightBit += QChar(static_cast<char16_t>(c));
    const QString texts[] = {
        QString(),
        control,
        eightBit,
        QString(100000, QLatin1Char('9')),
        QStringLiteral("-") + QString(5000, QLatin1Char('9')),
        QStringLiteral("1e99999999999999999999"),
        QStringLiteral("-1e-99999"),
        QString(QChar(0xD800)),  // a lone surrogate
        QStringLiteral("\u00B0'\",;=[]"),
    };
    const char* keys[] = {"GPS",     "Grad_Dezimal", "GPS-Zeit",  "GPS-Interval", "Loc10st",
                          "Bit-Sek", "Com",          "Protokoll", "MyHomeLoc",    "Radius",
                          "MainLeft", "MainTop"};
    for (const QString& text : texts) {
        FakeStore store;
        for (const char* key : keys)
            store.set(QString::fromUtf8(key), text);
        const Loaded l = Load(store);
        EXPECT_GE(l.settings.GPSInterval, 0);
        EXPECT_LE(l.settings.GPSInterval, 65);
        EXPECT_GE(l.settings.Radius, -1);
        EXPECT_LE(l.settings.Radius, 11);
        EXPECT_GE(l.settings.ComPort.size(), 3);
        EXPECT_TRUE(l.settings.ComSettings.endsWith(QStringLiteral(",N,8,1")));
        EXPECT_TRUE(std::isfinite(ReadWindowTwips(store, QStringLiteral("MainLeft"))));
    }
}

} // namespace
} // namespace pw
