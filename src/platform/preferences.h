#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

class QSettings;

namespace zorvi {

// Values that belong to the installation rather than to a profile. A key never written reads as
// nothing. Writes are kept across restarts and seen by every later read in the process.
class Preferences {
public:
    static constexpr const char *onboardingDone = "zorvi_onboarding_done";
    static constexpr const char *launchCount = "zorvi_launch_count";
    static constexpr const char *editPin = "zorvi_edit_pin";

    virtual ~Preferences() = default;

    // False when the store could not be opened or read; reads then find nothing.
    virtual bool isOpen() const { return true; }

    std::optional<bool> readBool(const QString &key) const;
    std::optional<qint64> readInt(const QString &key) const;
    // The text as it was stored, whatever characters it holds.
    virtual std::optional<QString> readText(const QString &key) const;
    void writeBool(const QString &key, bool value) { write(key, value); }
    void writeInt(const QString &key, qint64 value) { write(key, value); }
    void writeText(const QString &key, const QString &value) { write(key, value); }
    virtual void remove(const QString &key) = 0;

protected:
    virtual std::optional<QVariant> read(const QString &key) const = 0;
    virtual void write(const QString &key, const QVariant &value) = 0;
};

// The platform's per-user store (registry on Windows, an INI file on Linux).
class SettingsPreferences final : public Preferences {
public:
    SettingsPreferences();
    // A store in an INI file of its own.
    explicit SettingsPreferences(const QString &iniFile);
    ~SettingsPreferences() override;
    bool isOpen() const override;
    std::optional<QString> readText(const QString &key) const override;
    void remove(const QString &key) override;
    // Where the store keeps its values (an INI file on Linux, a registry path on Windows).
    QString location() const;

protected:
    std::optional<QVariant> read(const QString &key) const override;
    void write(const QString &key, const QVariant &value) override;

private:
    std::unique_ptr<QSettings> m_settings;
};

// A store that lives only in memory, for tests.
class MemoryPreferences final : public Preferences {
public:
    void remove(const QString &key) override { m_values.remove(key); }

protected:
    std::optional<QVariant> read(const QString &key) const override;
    void write(const QString &key, const QVariant &value) override { m_values.insert(key, value); }

private:
    QVariantMap m_values;
};

} // namespace zorvi
