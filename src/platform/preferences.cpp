#include "platform/preferences.h"

#include <QSettings>

namespace zorvi {

std::optional<bool> Preferences::readBool(const QString &key) const
{
    const auto value = read(key);
    if (!value)
        return std::nullopt;
    // QSettings on Linux hands booleans back as the text "true"/"false".
    if (value->typeId() == QMetaType::QString)
        return value->toString() == QLatin1StringView("true");
    return value->toBool();
}

std::optional<qint64> Preferences::readInt(const QString &key) const
{
    const auto value = read(key);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const qint64 number = value->toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<QString> Preferences::readText(const QString &key) const
{
    const auto value = read(key);
    if (!value)
        return std::nullopt;
    return value->toString();
}

SettingsPreferences::SettingsPreferences()
    : m_settings(std::make_unique<QSettings>())
{
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsPreferences::~SettingsPreferences() = default;

bool SettingsPreferences::isOpen() const
{
    return m_settings->status() == QSettings::NoError;
}

void SettingsPreferences::remove(const QString &key)
{
    m_settings->remove(key);
}

std::optional<QVariant> SettingsPreferences::read(const QString &key) const
{
    if (!m_settings->contains(key))
        return std::nullopt;
    return m_settings->value(key);
}

void SettingsPreferences::write(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
}

std::optional<QVariant> MemoryPreferences::read(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace zorvi
