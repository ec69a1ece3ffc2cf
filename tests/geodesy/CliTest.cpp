// peilwerk-cli as scripts see it: standard output, standard error and exit status.
#include "QStringPrinter.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A start that fails leaves exitCode at -1 and a crash sets -2. Neither is a status the tests
// expect, so both make a test fail instead of passing for an answer of the program.
struct Result {
    int exitCode = -1;
    QString out, err;
};

// Runs the program once to its end. `input` becomes its whole standard input, and `environment`
// holds NAME=value entries that are added to the inherited ones.
Result RunCli(const QStringList& args, const QByteArray& input = {},
              const QStringList& environment = {})
{
    QProcess p;
    if (!environment.isEmpty()) {
        QStringList env = QProcess::systemEnvironment();
        // Appended last, so that an entry such as LC_ALL replaces an inherited value of the same
        // name.
        env << environment;
        p.setEnvironment(env);
    }
    p.start(QStringLiteral(PEILWERK_CLI), args);
    if (!p.waitForStarted(10000))
        return {};
    p.write(input);
    // Gives the program its end of input once the bytes are written. A batch run that reads to the
    // end would otherwise wait until the time limit.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    Result r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    // The messages hold characters such as ±, ° and ß, so both streams are decoded as UTF-8 before
    // they are compared.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Splitting at each single blank means that an argument cannot contain one, and that two blanks in
// a row would pass an empty argument.
struct Case {
    const char* args;  // split at blanks
    int exitCode;
    const char* out;   // exact standard output
    const char* err;   // text that standard error contains; "" for an empty stderr
};

// Uses EXPECT throughout, so one wrong row does not hide the rows after it; the arguments name the
// row in the failure text.
void Check(const Case& c)
{
    const Result r = RunCli(QString::fromUtf8(c.args).split(QLatin1Char(' ')));
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
    EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args;
    // Any text contains the empty one, so this case needs its own test, or stray messages would go
    // unnoticed.
    if (*c.err == '\0')
        EXPECT_TRUE(r.err.isEmpty()) << c.args << ": " << r.err.toStdString();
    else
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << c.args << ": " << r.err.toStdString();
}

TEST(PeilwerkCli, LocatorAndDecode)
{
    // Status 1 is a value that was understood but refused, status 2 a faulty call; both leave
    // standard output empty. `locator` takes longitude before latitude, and `decode` prints them
    // in that order. Without --long the coordinates are first cut to hundredths: -0.005 becomes 0
    // and falls east of Greenwich in JO01AM, while --long keeps it west, in IO91XM90JA.
    const Case cases[] = {
        {"locator 13.4 52.5", 0, "JO62QM\n", ""},
        {"locator --long 13.4 52.5", 0, "JO62QM80AA\n", ""},
        {"locator -0.005 51.5", 0, "JO01AM\n", ""},
        {"locator -0.005 51.5 --long", 0, "IO91XM90JA\n", ""},
        {"locator 180 52.5", 1, "", " Falsche Gradeingabe !\t180 ( max ±179,9999999°\" ) "},
        {"locator 13.4 -90", 1, "", " Falsche Gradeingabe !\t-90 ( max ±89,9999999°\" ) "},
        {"locator 13,4 52.5", 2, "", "keine Zahl"},
        {"locator 13.4", 2, "", "Hilfe: peilwerk-cli --help"},
        {"locator --short 13.4 52.5", 2, "", "unbekannte Option: --short"},
        {"decode JO62QM", 0, "13.3750000000 52.5208333333\n", ""},
        {"decode jo62qm80", 0, "13.4000000000 52.5000000000\n", ""},
        {"decode JO62QM8", 0, "13.4000000000 52.5000000000\n", ""},
        {"decode JJ00AA00AA", 0, "0.0000000000 0.0000000000\n", ""},
        {"decode ek12d", 0, "8.3666666667 50.7708333333\n", ""},
        {"decode ZL05J", 0, "-1.1000000000 51.9375000000\n", ""},
        {"decode JS62QM", 1, "", " Falscher Locator !\tJS62QM"},
        {"decode JO62QM0Z", 1, "", " Falscher Locator !\tJO62QM0Z"},
        {"decode EK12I", 1, "", " KF falsch !\tEK12I"},
        {"decode E312A", 1, "", " Falscher Locator !\tE312A"},
        {"decode JO62", 1, "", " Falsche Eingabe !\tJO62"},
        {"decode JO62QM80AAX", 1, "", " Falsche Eingabe !\tJO62QM80AAX"},
        {"decode", 2, "", "decode erwartet"},
    };
    for (const auto& c : cases)
        Check(c);
}

TEST(PeilwerkCli, Qrb)
{
    // Coordinate pairs here are latitude first, the reverse of `locator`. The output is kilometres
    // and degrees, with "-" for the bearing close to the antipode. A locator stands for its
    // decoded point, so JO62QM and 52.520833333,13.375 count as the same place. A radius of 1e308
    // is a number and fails only in the calculation, with status 1, whereas abc and 0 are faulty
    // calls with status 2.
    const Case cases[] = {
        // The default radius is the window's default entry, 6367.6539915 km.
        {"qrb JO62QM JN58TD", 0, "501.780355 195.001665\n", ""},
        {"qrb --radius 6371.00079 52.5,13.4 48.1,11.6", 0, "505.643089 195.342310\n", ""},
        {"qrb -33.9,18.4 IO91WM", 0, "9664.157495 348.581550\n", ""},
        {"qrb --radius=6384 0,0 0,179.99", 0, "20054.813282 -\n", ""},
        {"qrb JO62QM 52.520833333,13.375", 1, "", " Bitte Bandmaß benutzen ! \tEntfernung: < 1 m"},
        {"qrb JO62QM 91,13.4", 1, "", " Falsche Gradeingabe !\t91 ( max ±89,9999999°\" ) "},
        {"qrb JS62QM JN58TD", 1, "", " Falscher Locator !\tJS62QM"},
        {"qrb --radius 1e308 JO62QM JN58TD", 1, "", " Rechenüberlauf !"},
        {"qrb JO62QM", 2, "", "qrb erwartet VON NACH"},
        {"qrb JO62QM 52.5,x", 2, "", "BREITE,LÄNGE"},
        {"qrb --radius abc JO62QM JN58TD", 2, "", "kein Erdradius"},
        {"qrb --radius 0 JO62QM JN58TD", 2, "", "kein Erdradius"},
        {"qrb --radius", 2, "", "--radius erwartet KM"},
    };
    for (const auto& c : cases)
        Check(c);
}

TEST(PeilwerkCli, BatchKeepsOneResultLinePerInputLine)
{
    const QByteArray input = "JO62QM JN58TD\n"
                             "\n"
                             "JS62QM JN58TD\r\n"
                             "  52.5,13.4\t48.1,11.6  \n"
                             "foo\n"
                             "JO62QM JO62QM\n";
    const Result r = RunCli({QStringLiteral("qrb"), QStringLiteral("--batch"),
                             QStringLiteral("--radius"), QStringLiteral("6371.00079")},
                            input);
    // A single refused line is not fatal: the later lines are still worked out, and the status
    // tells that something was refused.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QStringLiteral("502.044087 195.001665\n\n\n505.643089 195.342310\n\n\n"));
    const QStringList err = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Must be an ASSERT, because the next lines index into the list.
    ASSERT_EQ(err.size(), 3) << r.err.toStdString();
    EXPECT_EQ(err[0], QStringLiteral("Zeile 3\t Falscher Locator !\tJS62QM"));
    EXPECT_EQ(err[1], QStringLiteral("Zeile 5\t Falsche Eingabe !\tfoo"));
    EXPECT_EQ(err[2], QStringLiteral("Zeile 6\t Bitte Bandmaß benutzen ! \tEntfernung: < 1 m"));

    // With no line refused the status is 0. The default radius applies in batch mode too, and the
    // two kinds of locator may be mixed in one line.
    const Result ok = RunCli({QStringLiteral("qrb"), QStringLiteral("--batch")},
                             "JO62QM JN58TD\nEK80A JO62QM80AA\n");
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(ok.out.startsWith(QStringLiteral("501.780355 195.001665\n")));
    EXPECT_TRUE(ok.err.isEmpty());
}

// A German user's environment still gets decimal points, which is what scripts read.
TEST(PeilwerkCli, NumbersCarryAPointInAnyLocale)
{
    // LC_ALL outranks LANG, so setting LANG alone would have no effect where the caller has LC_ALL
    // set.
    const QStringList german = {QStringLiteral("LANG=de_DE.UTF-8"),
                                QStringLiteral("LC_ALL=de_DE.UTF-8")};
    // The comma already separates latitude from longitude in the argument, so a decimal comma
    // could not be told apart from it.
    const Result r = RunCli({QStringLiteral("qrb"), QStringLiteral("52.5,13.4"),
                             QStringLiteral("JN58TD")},
                            {}, german);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("499.986992 195.276862\n"));
    const Result d = RunCli({QStringLiteral("decode"), QStringLiteral("JO62QM")}, {}, german);
    EXPECT_EQ(d.out, QStringLiteral("13.3750000000 52.5208333333\n"));
}

TEST(PeilwerkCli, HelpAndUsage)
{
    const Result help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // Only these fragments are fixed, the rest of the help may be reworded. The number is the
    // default radius that the distances without --radius rely on.
    for (const char* part : {"locator [--long]", "decode LOCATOR", "qrb [--radius KM] VON NACH",
                             "qrb --batch", "6367.6539915"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(part))) << part;
    // No command at all and an unknown command are both faulty calls, unlike a request for help.
    EXPECT_EQ(RunCli({}).exitCode, 2);
    EXPECT_EQ(RunCli({QStringLiteral("peilen")}).exitCode, 2);
}

} // namespace
