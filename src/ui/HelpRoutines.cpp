#include "ui/HelpRoutines.h"

#include "calculation/MainView.h"
#include "platform/AssociatedProgram.h"
#include "platform/MessageService.h"
#include "platform/ProcessLauncher.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"
#include "ui/FrmAbout.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace pw {

namespace {

const QString HelpFileName = QStringLiteral("Peilwerk.pdf");

// The system-information program: its full path, or the folder that holds MSINFO32.EXE.
const QString MsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString MsinfoPathValue = QStringLiteral("PATH");
const QString MsinfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString MsinfoLocationValue = QStringLiteral("MSINFO");
const QString MsinfoFileName = QStringLiteral("\\MSINFO32.EXE");

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

QString HelpRoutines::HelpFilePath() const
{
    return QDir::toNativeSeparators(QDir(s_.programFolder()).filePath(HelpFileName));
}

void HelpRoutines::OpenHelpFile()
{
    QString path = HelpFilePath();
    if (!CheckFileExists(path))
        return;
    const QString program = FindAssociatedProgram(path);
    if (!program.isEmpty() && fileExists(program)) {
        OpenWithProgram(program, path);
        return;
    }
    s_.messages.show(QStringLiteral("Acrobat Reader o.ä. nicht gefunden!") + LineBreak +
                         QStringLiteral("Hilfe finden Sie in der Datei ") + LineBreak + path +
                         LineBreak,
                     QStringLiteral(" Hilfe"), MsgButtons::Ok, MsgIcon::Stop);
}

bool HelpRoutines::CheckFileExists(const QString& path)
{
    if (fileExists(path))
        return true;
    s_.messages.show(QStringLiteral("Die Datei ") + LineBreak + path + LineBreak +
                         QStringLiteral("ist nicht vorhanden!") + LineBreak +
                         QStringLiteral("Bitte selbst nach der Datei suchen."),
                     QStringLiteral(" Datei nicht gefunden"), MsgButtons::Ok, MsgIcon::Stop);
    return false;
}

QString HelpRoutines::FindAssociatedProgram(const QString& document) const
{
    // The shell answers with the document itself when the document is a program.
    const QString program = s_.associations.programFor(document);
    return program == document ? QString() : program;
}

void HelpRoutines::OpenWithProgram(const QString& program, QString& document)
{
#ifdef Q_OS_WIN
    // The document travels inside a command line there; quoted, a path with blanks stays one
    // argument. QProcess adds the quotes to the command line itself.
    const QString argument = document;
    if (document.toLower().contains(QLatin1String(".pdf")))
        document = QLatin1Char('"') + document + QLatin1Char('"');
#else
    // An argument vector needs no quotes: the path reaches the program as it is.
    const QString argument = document;
#endif
    s_.launcher.start(program, {argument});  // a program that does not start shows nothing
    s_.processEvents();
}

bool HelpRoutines::QueryRegistryValue(RegistryRoot root, const QString& key,
                                      const QString& valueName, QString& text) const
{
    const std::optional<RegistryData> data = s_.registry.read(root, key, valueName);
    if (!data || data->bytes.isEmpty()) {
        text.clear();
        return false;
    }
    QByteArray value = data->bytes;
    if (value.endsWith('\0'))
        value.chop(1);
    switch (data->type) {
    case registry_types::String:
        text = QString::fromLocal8Bit(value);
        break;
    case registry_types::Dword: {
        // Little-endian; a dropped high NUL byte is a zero byte.
        QByteArray four = value.left(4);
        four.append(QByteArray(4 - four.size(), '\0'));
        text = QString::number(qFromLittleEndian<quint32>(four.constData()));
        break;
    }
    default:
        break;  // other types leave the text as it was
    }
    return true;
}

void HelpRoutines::LaunchSystemInfo()
{
    QString program;
    QString folder;
    if (!QueryRegistryValue(RegistryRoot::LocalMachine, MsinfoKey, MsinfoPathValue, program)) {
        const bool found = QueryRegistryValue(RegistryRoot::LocalMachine, MsinfoLocationKey,
                                              MsinfoLocationValue, folder) &&
                           fileExists(folder + MsinfoFileName);
        program = found ? folder + MsinfoFileName : QString();
    }
    if (program.isEmpty() || !s_.launcher.start(program, {})) {
        s_.messages.show(QStringLiteral("Systeminformationsprogramm zur Zeit nicht verfügbar."),
                         AppTitle, MsgButtons::Ok, MsgIcon::None);
    }
}

void ShowAbout(QWidget* owner, const AppSettings& settings, MainView& view, HelpRoutines& help)
{
    if (settings.GPSStatus == GpsOn)
        view.setTimerEnabled(false);
    {
        FrmAbout about(help, owner);
        about.exec();
    }
    view.processEvents();
    if (settings.GPSStatus == GpsOn)
        view.setTimerEnabled(true);
}

} // namespace pw
