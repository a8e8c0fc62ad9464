/*
 * Backs the keyboard screen. The word helpers find the word being typed and the one before it, or
 * splice a chosen suggestion into the text. KeyboardService ties together the active profile,
 * prediction, speech and the usage log. Its invokables start coroutines (load, speak, attend)
 * without waiting for them, so a view call returns at once and a failure only ends that one
 * operation. Each coroutine checks a QPointer after it waits, because the service may be gone by
 * then.
 */
#include "features/keyboard/keyboard_service.h"

#include "data/db/app_database.h"
#include "data/db/companions.h"
#include "features/keyboard/prediction_service.h"
#include "features/talker/tts_service.h"
#include "l10n/app_localizations.h"
#include "profile/active_profile.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QPointer>
#include <SQLiteCpp/Database.h>

namespace zorvi {

namespace {

// The word that ends at `end` (white space before `end` skipped); `end` moves to its start.
QString wordBefore(const QString &text, qsizetype &end)
{
    // Example: for "hello world  " with end 13, trailing spaces move end to 11, then to 6; the
    // function returns "world" and leaves end at 6.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const qsizetype last = end;
    while (end > 0 && !text.at(end - 1).isSpace())
        --end;
    return text.mid(end, last - end);
}

QStringList splitWords(const QString &text)
{
    QStringList words;
    qsizetype start = -1;
    // Running to i == size acts as a final space, so the last word is also flushed. Example: "a
    // b\n" gives ["a", "b"].
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text.at(i).isSpace();
        if (space && start >= 0) {
            words << text.mid(start, i - start);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

// Runs an operation started by a view to its end; its failure ends it and nothing more.
QCoro::Task<void> detached(QCoro::Task<void> operation)
{
    // Only std::exception is caught here; the failed operation just ends.
    try {
        co_await std::move(operation);
    } catch (const std::exception &) {
    }
}

} // namespace

WordContext wordContext(const QString &text)
{
    qsizetype end = text.size();
    const QString last = wordBefore(text, end);
    if (!text.isEmpty() && text.back() != QLatin1Char(' '))
        return {wordBefore(text, end), last};
    return {last, {}};
}

QString withSuggestion(const QString &text, const QString &word)
{
    if (text.isEmpty() || text.back().isSpace())
        return text + word + QLatin1Char(' ');
    // Example: "go hom" with "home" becomes "go home ", and "go " becomes "go home ".
    qsizetype start = text.size();
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    return text.left(start) + word + QLatin1Char(' ');
}

KeyboardService::KeyboardService(AppDatabase &db, ActiveProfileNotifier &profile, PredictionService &prediction,
                                 TtsService &tts, AppLocalizations &l10n, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_profile(profile)
    , m_prediction(prediction)
    , m_tts(tts)
    , m_l10n(l10n)
{
}

QCoro::Task<void> KeyboardService::load()
{
    QPointer<KeyboardService> self(this);
    QPointer<ActiveProfileNotifier> profile(&m_profile);
    // The loop waits through every change signal while the profile is loading, and it ends early
    // if the profile object is destroyed.
    while (profile && profile->status() == ActiveProfileNotifier::Loading)
        co_await qCoro(profile.data(), &ActiveProfileNotifier::changed);
    // With no profile, or if either object is gone, predictionReady is not emitted.
    if (!self || !profile || !profile->hasValue())
        co_return;
    try {
        co_await m_prediction.ensureLoaded(profile->value()->id);
    } catch (const std::exception &) {
        // Typing goes on without suggestions; the next opening reads again.
    }
    if (self)
        Q_EMIT self->predictionReady();
}

void KeyboardService::prepare()
{
    // The task is not awaited; load catches prediction errors itself.
    load();
}

QStringList KeyboardService::suggestionsFor(const QString &text) const
{
    const WordContext context = wordContext(text);
    // An empty previous word is passed as nullopt, not as an empty string.
    return m_prediction.suggest(context.current,
                                context.previous.isEmpty() ? std::nullopt : std::optional<QString>(context.previous));
}

QCoro::Task<void> KeyboardService::speak(Profile profile, QString text)
{
    QPointer<KeyboardService> self(this);
    // The destructor of Finished emits speakFinished on every way out of the coroutine: a blank
    // text, the service gone, incognito, after the last word, or an exception.
    struct Finished {
        QPointer<KeyboardService> service;
        ~Finished()
        {
            if (service)
                Q_EMIT service->speakFinished();
        }
    } finished{self};

    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        co_return;
    // The settings come from the Profile copied at the call, so changing the profile while
    // speaking does not affect this text.
    co_await m_tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    if (!self)
        co_return;
    m_tts.speak(trimmed);
    // An incognito profile speaks but learns and logs nothing.
    if (profile.incognito)
        co_return;
    // One row per word, each written before the next: a failure keeps the rows before it.
    const QStringList words = splitWords(trimmed);
    for (qsizetype i = 0; i < words.size(); ++i) {
        m_prediction.learn(i > 0 ? std::optional<QString>(words.at(i - 1)) : std::nullopt, words.at(i));
        UsageLogsCompanion log;
        log.profileId = profile.id;
        log.word = words.at(i);
        // The log row is copied into the job, which runs on the database worker.
        auto insertJob = m_db.run([log](SQLite::Database &c) { insert(c, log); });
        co_await insertJob;
        if (!self)
            co_return;
    }
}

void KeyboardService::speakText(const QString &text)
{
    // Checking before starting avoids a coroutine for a blank text or when no profile is active;
    // in that case speakFinished is not emitted.
    if (!m_profile.hasValue() || text.trimmed().isEmpty())
        return;
    detached(speak(*m_profile.value(), text));
}

QCoro::Task<void> KeyboardService::attend(Profile profile)
{
    QPointer<KeyboardService> self(this);
    co_await m_tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    if (self)
        m_tts.speak(m_l10n.attentionText());
}

void KeyboardService::attention()
{
    // Without an active profile, nothing is spoken.
    if (m_profile.hasValue())
        detached(attend(*m_profile.value()));
}

} // namespace zorvi
