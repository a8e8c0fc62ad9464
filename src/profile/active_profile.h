#pragma once

#include "data/db/companions.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace zorvi {

class AppDatabase;

struct SettingsUpdate {
    std::optional<QString> languageCode;
    std::optional<bool> speakEachWord;
    std::optional<bool> showLabels;
    std::optional<double> speechRate;
    std::optional<double> pitch;
    std::optional<QString> voiceName;
};

struct AccessibilityUpdate {
    std::optional<bool> scanningEnabled;
    std::optional<qint64> scanIntervalMs;
    std::optional<bool> auditoryCues;
    std::optional<qint64> acceptDelayMs;
    std::optional<bool> incognito;
};

// Work that the active profile hands on: the start-up maintenance of an existing profile
// (automatic backup, then the board refresher; neither awaited) and the relabelling of the
// starter board after a change of language (awaited). Left empty, nothing runs.
struct ProfileMaintenance {
    std::function<void(const Profile &)> atStartup;
    std::function<QCoro::Task<void>(QString profileId, QString languageCode)> refreshBoard;
};

// The active profile: loading, a Profile, or the error that prevented one. Every start begins
// with the oldest profile; a first run seeds one in the system's language.
class ActiveProfileNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(zorvi::Profile value READ valueOrEmpty NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    ActiveProfileNotifier(AppDatabase &db, QString systemLanguage, ProfileMaintenance maintenance,
                          QObject *parent = nullptr);

    Status status() const { return m_status; }
    bool hasValue() const { return m_value.has_value(); }
    const std::optional<Profile> &value() const { return m_value; }
    Profile valueOrEmpty() const { return m_value.value_or(Profile{}); }
    QString errorString() const { return m_error; }

    // Computes the first value. Run once, when the provider is first read.
    QCoro::Task<void> build();
    // Makes the profile with `profileId` active; fails, leaving the value alone, when it is gone.
    QCoro::Task<void> switchTo(QString profileId);
    QCoro::Task<void> updateSettings(SettingsUpdate update);
    QCoro::Task<void> updateAccessibility(AccessibilityUpdate update);

    // For views: fire and forget.
    Q_INVOKABLE void switchToProfile(const QString &profileId);
    // After a failed first load (the database file held by another process, say): loads again.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();

private:
    // Writes the given columns of the active profile, then publishes it read back.
    QCoro::Task<void> writeAndPublish(ProfilesCompanion row, std::optional<QString> newLanguage);
    void setValue(const Profile &profile);
    void setError(const QString &error);

    AppDatabase &m_db;
    QString m_systemLanguage;
    ProfileMaintenance m_maintenance;
    Status m_status = Loading;
    std::optional<Profile> m_value;
    QString m_error;
};

} // namespace zorvi
