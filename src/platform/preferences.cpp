#include "platform/preferences.h"

#include <QFile>
#include <QSettings>

namespace zorvi {

namespace {

// One value of an INI file as QSettings writes and reads a text: double quotes group (and are
// dropped), a backslash escapes the next character, an unquoted ";" starts a comment, and
// white space around the value does not count. A comma is kept as it is.
QString unescapeIniText(QStringView raw)
{
    QString text;
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u';' && !quoted) {
            break;
        } else if (c == u'\\' && i + 1 < raw.size()) {
            const QChar next = raw.at(++i);
            switch (next.unicode()) {
            case 'a': text += u'\a'; break;
            case 'b': text += u'\b'; break;
            case 'f': text += u'\f'; break;
            case 'n': text += u'\n'; break;
            case 'r': text += u'\r'; break;
            case 't': text += u'\t'; break;
            case 'v': text += u'\v'; break;
            case 'x': {
                qsizetype end = i + 1;
                while (end < raw.size() && end < i + 5 && isxdigit(raw.at(end).toLatin1()))
                    ++end;
                text += QChar(char16_t(raw.sliced(i + 1, end - i - 1).toUInt(nullptr, 16)));
                i = end - 1;
                break;
            }
            default: text += next; break;
            }
        } else {
            text += c;
        }
    }
    // A text that begins with "@" is written with a second "@" (a single one marks a typed value).
    if (text.startsWith(QLatin1StringView("@@")))
        text.remove(0, 1);
    return text;
}

// The value of `key` in the general section of an INI file, as the text written there.
std::optional<QString> iniText(const QString &fileName, const QString &key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    bool general = true;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed.startsWith(u'[')) {
            general = trimmed.compare(QLatin1StringView("[General]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        if (!general || equals < 0 || trimmed.first(equals).trimmed() != key)
            continue;
        return unescapeIniText(trimmed.sliced(equals + 1).trimmed());
    }
    return std::nullopt;
}

// Whether the store is an INI file (the native format everywhere but on Windows and Apple systems).
bool keepsIniFile(const QSettings &settings)
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return settings.format() == QSettings::IniFormat;
#else
    return settings.format() == QSettings::IniFormat || settings.format() == QSettings::NativeFormat;
#endif
}

} // namespace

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

std::optional<QString> SettingsPreferences::readText(const QString &key) const
{
    const auto value = read(key);
    if (!value)
        return std::nullopt;
    // An INI file edited by hand can hold a text with commas unquoted ("12,34"), which QSettings
    // reads as a list (and QVariant turns into ""): the text is the line as it was written.
    if (value->typeId() == QMetaType::QStringList && keepsIniFile(*m_settings))
        return iniText(m_settings->fileName(), key).value_or(value->toStringList().join(u','));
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

QString SettingsPreferences::location() const
{
    return m_settings->fileName();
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
