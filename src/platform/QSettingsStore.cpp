#include "platform/QSettingsStore.h"

#include <QStringList>

namespace pw {

namespace {

const QString storeName = QStringLiteral("Peilwerk");

QString Path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QSettingsStore::QSettingsStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, storeName, storeName)
{
    // A file that cannot be replaced atomically is not written at all rather than in place.
    settings_.setAtomicSyncRequired(true);
}

std::optional<QString> QSettingsStore::read(const QString& section, const QString& key) const
{
    const QVariant value = settings_.value(Path(section, key));
    if (!value.isValid())
        return std::nullopt;
    // A hand-edited INI value with unquoted commas comes back as a list; keep its text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool QSettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    // Kept in memory either way; an unwritable file is reported now and again by sync().
    settings_.setValue(Path(section, key), value);
    return settings_.isWritable();
}

bool QSettingsStore::sync()
{
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

} // namespace pw
