// The desktop's default application for a document, and the help command over it for real:
// a test program registered for PDF files through temporary XDG folders.
#include "platform/QtProcessLauncher.h"
#include "platform/XdgAssociatedProgram.h"
#include "settings/ProgramTexts.h"
#include "support/FakeMessages.h"
#include "HelpFakes.h"
#include "ui/HelpRoutines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace pw {
namespace {

const QString Pdf = QStringLiteral("application/pdf");

void writeFile(const QString& path, const QByteArray& text, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

class XdgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        folders.config = {path("config-home"), path("config-system")};
        folders.applications = {path("data-home/applications"), path("data-system/applications")};
        folders.desktops = {QStringLiteral("kde")};
        for (const char* name : {"okular", "evince", "xpdf", "gimp"}) {
            const QString program = path("bin/") + QString::fromLatin1(name);
            writeFile(program, "#!/bin/sh\n", true);
        }
    }
    QString path(const char* relative) const { return root.filePath(QString::fromLatin1(relative)); }
    QString program(const char* name) const { return path("bin/") + QString::fromLatin1(name); }
    void entry(const QString& applications, const QString& id, const QByteArray& body)
    {
        writeFile(QDir(applications).filePath(id), "[Desktop Entry]\nType=Application\n" + body);
    }
    void simpleEntry(const QString& applications, const char* name)
    {
        entry(applications, QString::fromLatin1(name) + QStringLiteral(".desktop"),
              "Exec=" + program(name).toUtf8() + " %U\n");
    }
    QString lookup() const { return XdgAssociatedProgram::programForMimeType(Pdf, folders); }

    QTemporaryDir root;
    XdgAssociatedProgram::Folders folders;
};

TEST_F(XdgTest, DefaultsWinInTheirOrderOfImportance)
{
    for (const char* name : {"okular", "evince", "xpdf"})
        simpleEntry(folders.applications[1], name);
    writeFile(folders.applications[1] + QStringLiteral("/mimeinfo.cache"),
              "[MIME Cache]\napplication/pdf=xpdf.desktop;\n");
    EXPECT_EQ(lookup(), program("xpdf")) << "the applications' own claims as the last resort";

    writeFile(folders.config[1] + QStringLiteral("/mimeapps.list"),
              "[Default Applications]\napplication/pdf=evince.desktop\n");
    EXPECT_EQ(lookup(), program("evince")) << "a system default beats the cache";

    writeFile(folders.config[0] + QStringLiteral("/mimeapps.list"),
              "[Default Applications]\napplication/pdf=missing.desktop;okular.desktop;\n");
    EXPECT_EQ(lookup(), program("okular")) << "the user's default, skipping an uninstalled id";

    writeFile(folders.config[0] + QStringLiteral("/kde-mimeapps.list"),
              "[Default Applications]\napplication/pdf=xpdf.desktop\n");
    EXPECT_EQ(lookup(), program("xpdf")) << "the desktop's own list comes first";
}

TEST_F(XdgTest, WithoutDefaultAddedAssociationsThenTheCacheMinusRemovedOnes)
{
    for (const char* name : {"okular", "evince", "gimp"})
        simpleEntry(folders.applications[0], name);
    writeFile(folders.applications[0] + QStringLiteral("/mimeinfo.cache"),
              "[MIME Cache]\napplication/pdf=gimp.desktop;evince.desktop;\n");
    writeFile(folders.config[0] + QStringLiteral("/mimeapps.list"),
              "[Removed Associations]\napplication/pdf=gimp.desktop;\n");
    EXPECT_EQ(lookup(), program("evince"));

    writeFile(folders.config[0] + QStringLiteral("/mimeapps.list"),
              "[Added Associations]\napplication/pdf=okular.desktop;\n"
              "[Removed Associations]\napplication/pdf=gimp.desktop;\n");
    EXPECT_EQ(lookup(), program("okular"));
}

TEST_F(XdgTest, ExecLinesAndEntriesThatDoNotCount)
{
    const QString spaced = path("Mein Programm/pdf viewer");
    writeFile(spaced, "#!/bin/sh\n", true);
    const QString apps = folders.applications[0];
    const struct {
        const char* what;
        QByteArray body;
        QString program;
    } cases[] = {
        {"quoted path with blanks", "Exec=\"" + spaced.toUtf8() + "\" --page 1 %f\n", spaced},
        {"hidden entry", "Hidden=true\nExec=" + program("okular").toUtf8() + "\n", QString()},
        {"no Exec", "Name=x\n", QString()},
        {"program not executable", "Exec=" + path("bin").toUtf8() + "/nothing %f\n", QString()},
        {"unclosed quote", "Exec=\"" + spaced.toUtf8() + " %f\n", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        entry(apps, QStringLiteral("case.desktop"), c.body);
        EXPECT_EQ(XdgAssociatedProgram::programOfEntry(apps + QStringLiteral("/case.desktop")),
                  c.program);
    }

    // A program named without a path is looked up on PATH.
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", path("bin").toLocal8Bit());
    entry(apps, QStringLiteral("plain.desktop"), "Exec=evince %U\n");
    const QString onPath = XdgAssociatedProgram::programOfEntry(apps + QStringLiteral("/plain.desktop"));
    qputenv("PATH", savedPath);
    EXPECT_EQ(onPath, program("evince"));
}

TEST_F(XdgTest, DashedIdsMayNameASubfolder)
{
    entry(folders.applications[1], QStringLiteral("kde4/okular.desktop"),
          "Exec=" + program("okular").toUtf8() + "\n");
    writeFile(folders.config[0] + QStringLiteral("/mimeapps.list"),
              "[Default Applications]\napplication/pdf=kde4-okular.desktop\n");
    EXPECT_EQ(lookup(), program("okular"));
}

// The help command as the user meets it: the real lookup, the real process start.
class HelpEndToEnd : public XdgTest {
protected:
    void SetUp() override
    {
        XdgTest::SetUp();
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                              "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"})
            saved.append({v, qgetenv(v)});
        qputenv("XDG_CONFIG_HOME", path("config-home").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", path("config-system").toLocal8Bit());
        qputenv("XDG_DATA_HOME", path("data-home").toLocal8Bit());
        // The MIME database itself stays the system's; its applications do not come along.
        ASSERT_TRUE(QDir().mkpath(path("mime-only")));
        QFile::link(QStringLiteral("/usr/share/mime"), path("mime-only/mime"));
        qputenv("XDG_DATA_DIRS", (path("data-system") + QLatin1Char(':') + path("mime-only")).toLocal8Bit());
        qunsetenv("XDG_CURRENT_DESKTOP");
        programFolder = path("Pro gramm");
        manual = programFolder + QStringLiteral("/Peilwerk.pdf");
        writeFile(manual, "%PDF-1.4\n%%EOF\n");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    QList<std::pair<const char*, QByteArray>> saved;
    QString programFolder, manual;
    test::FakeMessages messages;
    test::FakeRegistry registry;
    XdgAssociatedProgram associations;
    QtProcessLauncher launcher;
    HelpRoutines help{{messages, associations, launcher, registry,
                       [this] { return programFolder; }, [] {}}};
};

TEST_F(HelpEndToEnd, RegisteredTestProgramReceivesTheManual)
{
    const QString record = path("arguments.txt");
    const QString viewer = path("bin/test viewer");
    writeFile(viewer,
              "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.toUtf8() + ".tmp'\nmv '" +
                  record.toUtf8() + ".tmp' '" + record.toUtf8() + "'\n",
              true);
    entry(path("data-home/applications"), QStringLiteral("testviewer.desktop"),
          "Exec=\"" + viewer.toUtf8() + "\" %f\nMimeType=application/pdf;\n");
    writeFile(path("config-home/mimeapps.list"),
              "[Default Applications]\napplication/pdf=testviewer.desktop\n");

    help.OpenHelpFile();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).prompt.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 5000))
        << "the registered program did not run";
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("1\n") + manual + QLatin1Char('\n'));
}

TEST_F(HelpEndToEnd, NoRegisteredProgramNamesTheManual)
{
    help.OpenHelpFile();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral(" Hilfe"));
    EXPECT_TRUE(messages.shown[0].prompt.contains(LineBreak + manual + LineBreak));
}

} // namespace
} // namespace pw
