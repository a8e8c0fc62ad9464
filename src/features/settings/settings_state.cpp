/*
 * Holds the settings sheet's actions. Each setter builds a one-field SettingsUpdate or
 * AccessibilityUpdate, keeps numbers within their slider range and step, and sends it through the
 * active profile's notifier via report, which turns a thrown error into writeFailed. Voice lists
 * are cached per language code and filled by a coroutine that fetches raw voices from the TTS
 * service and ranks them on a worker thread. LanguageListModel maps a search text onto indexes
 * into the language catalogue.
 */
#include "features/settings/settings_state.h"

#include "core/languages.h"
#include "l10n/app_localizations.h"
#include "profile/active_profile.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace zorvi {

QStringList VoiceList::names() const
{
    QStringList result;
    result.reserve(m_voices.size());
    for (const auto &voice : m_voices)
        result << voice.name;
    return result;
}

// setVoices and setError each replace the other's state, so a list is either Ready with voices and
// no error, or Error with no voices.
void VoiceList::setVoices(QList<TtsVoice> voices)
{
    m_status = Ready;
    m_voices = std::move(voices);
    m_error.clear();
    Q_EMIT changed();
}

void VoiceList::setError(const QString &error)
{
    m_status = Error;
    m_voices.clear();
    m_error = error;
    Q_EMIT changed();
}

SettingsState::SettingsState(ActiveProfileNotifier &profile, TtsService &tts, AppLocalizations &l10n, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_tts(tts)
    , m_l10n(l10n)
{
}

VoiceList *SettingsState::voices(const QString &languageCode)
{
    // A language asked for twice gets the same list and no second fetch; each list is a child of
    // this state.
    auto it = m_voices.constFind(languageCode);
    if (it != m_voices.constEnd())
        return *it;
    auto *list = new VoiceList(this);
    m_voices.insert(languageCode, list);
    // The fetch task is not kept; it fills the list when it ends.
    fetchVoices(languageCode, list);
    return list;
}

QCoro::Task<void> SettingsState::fetchVoices(QString languageCode, QPointer<VoiceList> list)
{
    try {
        // Thousands of installed voices take a while to rank: that runs off the UI thread.
        auto rawJob = m_tts.rawVoices();
        const QVariant raw = co_await std::move(rawJob);
        auto rankJob = QtConcurrent::run([raw, languageCode] { return TtsService::rankVoices(raw, languageCode); });
        QList<TtsVoice> voices = co_await rankJob;
        // The list may have been deleted during either wait; the QPointer then sends the result
        // nowhere.
        if (list)
            list->setVoices(std::move(voices));
    } catch (const std::exception &e) {
        if (list)
            list->setError(QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> SettingsState::report(QCoro::Task<void> write)
{
    // The exception is caught here, so callers awaiting write never see it. writeFailed is emitted
    // only while this state still exists.
    QPointer<SettingsState> self(this);
    QString error;
    try {
        co_await std::move(write);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (self && !error.isEmpty())
        Q_EMIT self->writeFailed(error);
}

QCoro::Task<void> SettingsState::write(SettingsUpdate update)
{
    auto job = report(m_profile.updateSettings(std::move(update)));
    co_await std::move(job);
}

QCoro::Task<void> SettingsState::write(AccessibilityUpdate update)
{
    auto job = report(m_profile.updateAccessibility(std::move(update)));
    co_await std::move(job);
}

QCoro::Task<void> SettingsState::chooseVoice(QString voiceName)
{
    QPointer<SettingsState> self(this);
    QString error;
    try {
        SettingsUpdate update;
        update.voiceName = voiceName;
        // The voice is written first. Only on success is the profile reread and the TTS engine
        // configured from it, so the sample uses the stored language, voice, pitch and rate
        // together. A failure in either the write or the configure step becomes writeFailed.
        auto writeJob = m_profile.updateSettings(update);
        co_await std::move(writeJob);
        if (!self)
            co_return;
        // The user hears the voice now in force say the application's title.
        if (m_profile.hasValue()) {
            const Profile profile = *m_profile.value();
            auto configureJob = m_tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
            co_await std::move(configureJob);
            if (!self)
                co_return;
            m_tts.speak(m_l10n.appTitle());
        }
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (self && !error.isEmpty())
        Q_EMIT self->writeFailed(error);
}

void SettingsState::setLanguage(const QString &languageCode)
{
    SettingsUpdate u;
    u.languageCode = languageCode;
    write(u);
}

void SettingsState::setVoice(const QString &voiceName)
{
    chooseVoice(voiceName);
}

void SettingsState::setSpeakEachWord(bool value)
{
    SettingsUpdate u;
    u.speakEachWord = value;
    write(u);
}

void SettingsState::setShowLabels(bool value)
{
    SettingsUpdate u;
    u.showLabels = value;
    write(u);
}

void SettingsState::setSpeechRate(double value)
{
    SettingsUpdate u;
    // E.g. 0.87 becomes 8.7, rounds to 9 and is stored as 0.9; 3.0 is clamped to 1.0 first.
    u.speechRate = std::round(clamp(value, 0.2, 1.0) * 10) / 10; // steps of 0.1
    write(u);
}

void SettingsState::setPitch(double value)
{
    SettingsUpdate u;
    // E.g. 1.2 becomes 4.8, rounds to 5 and is stored as 1.25; 1.1 gives 4.4, rounds to 4 and is
    // stored as 1.0.
    u.pitch = std::round(clamp(value, 0.5, 2.0) * 4) / 4; // steps of 0.25
    write(u);
}

void SettingsState::setScanningEnabled(bool value)
{
    AccessibilityUpdate u;
    u.scanningEnabled = value;
    write(u);
}

void SettingsState::setScanIntervalMs(double value)
{
    AccessibilityUpdate u;
    // Whole milliseconds from 500 to 4000, e.g. 4500 is stored as 4000 and 812.6 as 813.
    u.scanIntervalMs = std::llround(clamp(value, 500, 4000));
    write(u);
}

void SettingsState::setAuditoryCues(bool value)
{
    AccessibilityUpdate u;
    u.auditoryCues = value;
    write(u);
}

void SettingsState::setAcceptDelayMs(double value)
{
    AccessibilityUpdate u;
    // Whole milliseconds from 0 to 1000, e.g. -3 is stored as 0.
    u.acceptDelayMs = std::llround(clamp(value, 0, 1000));
    write(u);
}

void SettingsState::setIncognito(bool value)
{
    AccessibilityUpdate u;
    u.incognito = value;
    write(u);
}

double SettingsState::clamp(double value, double from, double to)
{
    // A NaN value gives the lower end, because comparisons with NaN would not clamp it.
    if (std::isnan(value))
        return from;
    return std::min(std::max(value, from), to);
}

QString SettingsState::seconds(double milliseconds)
{
    // The trailing zero stays, e.g. 2000 gives 2.0.
    return QString::number(milliseconds / 1000.0, 'f', 1);
}

LanguageListModel::LanguageListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // With no filter, every catalogue entry is shown in catalogue order.
    const int size = int(appLanguages().size());
    for (int i = 0; i < size; ++i)
        m_rows << i;
}

void LanguageListModel::setFilter(const QString &filter)
{
    // An unchanged filter does no reset. Any other change rebuilds the whole index list, and
    // filterChanged also updates count.
    if (filter == m_filter)
        return;
    m_filter = filter;
    beginResetModel();
    m_rows.clear();
    const auto &languages = appLanguages();
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i).matches(filter))
            m_rows << i;
    }
    endResetModel();
    Q_EMIT filterChanged();
}

int LanguageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LanguageListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The row is an index into the filtered list, mapped to its catalogue entry through m_rows.
    const AppLanguage &language = appLanguages().at(m_rows.at(index.row()));
    switch (role) {
    case CodeRole:
        return language.code;
    case Qt::DisplayRole:
    case NativeNameRole:
        return language.nativeName;
    case EnglishNameRole:
        return language.englishName;
    case RtlRole:
        return language.isRtl;
    case UiTranslatedRole:
        return hasUiTranslation(language.code);
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    // DisplayRole has no name here, so QML reads the native name through nativeName.
    return {{CodeRole, "code"},
            {NativeNameRole, "nativeName"},
            {EnglishNameRole, "englishName"},
            {RtlRole, "isRtl"},
            {UiTranslatedRole, "hasUiTranslation"}};
}

} // namespace zorvi
