#include "platform/XdgAssociatedProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTextStream>

namespace pw {

namespace {

using IniGroup = QMap<QString, QString>;
using IniFile = QMap<QString, IniGroup>;

// mimeapps.list, mimeinfo.cache and desktop entries share one plain key-file syntax. QSettings
// cannot read it: it takes the "/" of a MIME type as a group separator.
IniFile readKeyFile(const QString& path)
{
    IniFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!result[group].contains(key))  // the first of repeated keys counts
            result[group].insert(key, line.mid(eq + 1).trimmed());
    }
    return result;
}

QStringList idList(const QString& value)
{
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A desktop id names a file below an applications folder; a "-" in the id may stand for a
// sub-folder ("kde4-okular.desktop" is kde4/okular.desktop).
QString findDesktopFile(const QString& id, const QStringList& applications)
{
    for (const QString& dir : applications) {
        QString relative = id;
        for (;;) {
            const QString path = QDir(dir).filePath(relative);
            if (QFileInfo(path).isFile())
                return path;
            const qsizetype dash = relative.indexOf(QLatin1Char('-'));
            if (dash < 0)
                break;
            relative[dash] = QLatin1Char('/');
        }
    }
    return {};
}

// The first word of an Exec line: quoted with double quotes (backslash escapes inside) or up to
// the first blank. The key-file escapes \s and \\ are undone first.
QString execProgram(const QString& exec)
{
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar next = exec[i + 1];
            if (next == QLatin1Char('s')) {
                value += QLatin1Char(' ');
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                value += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        value += exec[i];
    }
    value = value.trimmed();
    QString word;
    if (value.startsWith(QLatin1Char('"'))) {
        for (qsizetype i = 1; i < value.size(); ++i) {
            if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
                word += value[++i];
            } else if (value[i] == QLatin1Char('"')) {
                return word;
            } else {
                word += value[i];
            }
        }
        return {};  // no closing quote
    }
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    return blank < 0 ? value : value.left(blank);
}

QStringList pathList(const QByteArray& variable, const QString& fallback)
{
    const QString value = QString::fromLocal8Bit(qgetenv(variable.constData()));
    QStringList list = (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return list;
}

QString homeFolder(const QByteArray& variable, const QString& below)
{
    const QString value = QString::fromLocal8Bit(qgetenv(variable.constData()));
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::home().filePath(below);
}

} // namespace

XdgAssociatedProgram::Folders XdgAssociatedProgram::environmentFolders()
{
    Folders f;
    f.config << homeFolder("XDG_CONFIG_HOME", QStringLiteral(".config"))
             << pathList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    QStringList data;
    data << homeFolder("XDG_DATA_HOME", QStringLiteral(".local/share"))
         << pathList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& d : data)
        f.applications << QDir(d).filePath(QStringLiteral("applications"));
    for (const QString& desktop : pathList("XDG_CURRENT_DESKTOP", QString()))
        f.desktops << desktop.toLower();
    return f;
}

QString XdgAssociatedProgram::programOfEntry(const QString& desktopFile)
{
    const IniGroup entry = readKeyFile(desktopFile).value(QStringLiteral("Desktop Entry"));
    if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return {};
    const QString program = execProgram(entry.value(QStringLiteral("Exec")));
    if (program.isEmpty())
        return {};
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

QString XdgAssociatedProgram::programForMimeType(const QString& mimeType, const Folders& folders)
{
    // The mimeapps.list files in their order of importance: per desktop before the common one,
    // the user's configuration, the system's, then the same in the data folders.
    QStringList lists;
    auto addLists = [&](const QString& dir) {
        for (const QString& desktop : folders.desktops)
            lists << QDir(dir).filePath(desktop + QStringLiteral("-mimeapps.list"));
        lists << QDir(dir).filePath(QStringLiteral("mimeapps.list"));
    };
    for (const QString& dir : folders.config)
        addLists(dir);
    for (const QString& dir : folders.applications)
        addLists(dir);

    auto usable = [&](const QString& id) -> QString {
        const QString file = findDesktopFile(id, folders.applications);
        return file.isEmpty() ? QString() : programOfEntry(file);
    };

    QList<IniFile> parsed;
    for (const QString& list : lists)
        parsed << readKeyFile(list);

    for (const IniFile& file : parsed) {
        for (const QString& id : idList(file.value(QStringLiteral("Default Applications")).value(mimeType))) {
            const QString program = usable(id);
            if (!program.isEmpty())
                return program;
        }
    }

    // No usable default: the associations added by the user, then those that the installed
    // applications declare (mimeinfo.cache), except any the user removed.
    QStringList removed;
    for (const IniFile& file : parsed)
        removed << idList(file.value(QStringLiteral("Removed Associations")).value(mimeType));
    QStringList candidates;
    for (const IniFile& file : parsed)
        candidates << idList(file.value(QStringLiteral("Added Associations")).value(mimeType));
    for (const QString& dir : folders.applications) {
        const IniFile cache = readKeyFile(QDir(dir).filePath(QStringLiteral("mimeinfo.cache")));
        candidates << idList(cache.value(QStringLiteral("MIME Cache")).value(mimeType));
    }
    for (const QString& id : candidates) {
        if (removed.contains(id))
            continue;
        const QString program = usable(id);
        if (!program.isEmpty())
            return program;
    }
    return {};
}

QString XdgAssociatedProgram::programFor(const QString& document) const
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(document);
    if (!type.isValid())
        return {};
    const Folders folders = folders_ ? *folders_ : environmentFolders();
    QStringList names{type.name()};
    names << type.aliases();
    for (const QString& name : names) {
        const QString program = programForMimeType(name, folders);
        if (!program.isEmpty())
            return program;
    }
    return {};
}

} // namespace pw
