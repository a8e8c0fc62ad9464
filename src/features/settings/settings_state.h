#pragma once

#include "features/talker/tts_service.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class ActiveProfileNotifier;
class AppLocalizations;
struct SettingsUpdate;
struct AccessibilityUpdate;

// The installed voices of one language, best first: loading, the list, or the error that
// prevented one. Fetched once and kept for the process.
class VoiceList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers.settings.voices")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    using QObject::QObject;
    Status status() const { return m_status; }
    const QList<TtsVoice> &voices() const { return m_voices; }
    QStringList names() const;
    QString errorString() const { return m_error; }

    void setVoices(QList<TtsVoice> voices);
    void setError(const QString &error);

Q_SIGNALS:
    void changed();

private:
    Status m_status = Loading;
    QList<TtsVoice> m_voices;
    QString m_error;
};

// What the settings sheet changes: every operation writes one value of the active profile
// through its notifier. A write that fails is reported by writeFailed; the sheet then shows the
// stored value again.
class SettingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")

public:
    SettingsState(ActiveProfileNotifier &profile, TtsService &tts, AppLocalizations &l10n, QObject *parent = nullptr);

    // The voice list of a language (the sheet's voice list family), created on first use.
    Q_INVOKABLE zorvi::VoiceList *voices(const QString &languageCode);

    Q_INVOKABLE void setLanguage(const QString &languageCode);
    // Stores the voice ("" = automatic) and lets the user hear it say the application's title.
    Q_INVOKABLE void setVoice(const QString &voiceName);
    Q_INVOKABLE void setSpeakEachWord(bool value);
    Q_INVOKABLE void setShowLabels(bool value);
    Q_INVOKABLE void setSpeechRate(double value);
    Q_INVOKABLE void setPitch(double value);
    Q_INVOKABLE void setScanningEnabled(bool value);
    Q_INVOKABLE void setScanIntervalMs(double value);
    Q_INVOKABLE void setAuditoryCues(bool value);
    Q_INVOKABLE void setAcceptDelayMs(double value);
    Q_INVOKABLE void setIncognito(bool value);

    // The same as tasks, ending when the new value is published (or the write failed).
    QCoro::Task<void> write(SettingsUpdate update);
    QCoro::Task<void> write(AccessibilityUpdate update);
    QCoro::Task<void> chooseVoice(QString voiceName);

    // The slider's value for a stored one: within [from, to], the nearest end otherwise.
    Q_INVOKABLE static double clamp(double value, double from, double to);
    // "1.5" for 1500 ms: seconds with exactly one decimal.
    Q_INVOKABLE static QString seconds(double milliseconds);

Q_SIGNALS:
    // A write could not be stored; the profile keeps its value.
    void writeFailed(const QString &message);

private:
    QCoro::Task<void> fetchVoices(QString languageCode, QPointer<VoiceList> list);
    QCoro::Task<void> report(QCoro::Task<void> write);

    ActiveProfileNotifier &m_profile;
    TtsService &m_tts;
    AppLocalizations &m_l10n;
    QHash<QString, VoiceList *> m_voices;
};

// The language catalogue as a list for the language picker, filtered by a search text.
class LanguageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY filterChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, NativeNameRole, EnglishNameRole, RtlRole, UiTranslatedRole };

    explicit LanguageListModel(QObject *parent = nullptr);

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void filterChanged();

private:
    QString m_filter;
    QList<int> m_rows; // indexes into the catalogue
};

} // namespace zorvi
