/*
 * Keeps the active profile's phrase list in step with the database and writes changes to it. A
 * live query on the phrases table is rebuilt when the active profile's id changes, and it fills
 * the list model after each successful read. The status and error string combine the profile
 * notifier's state with the query's. Adding and deleting run as coroutines on the database worker,
 * and report turns a thrown std::exception into writeFailed. Speaking sets the text-to-speech
 * voice from the profile before it speaks.
 */
#include "features/phrases/phrases.h"

#include "core/ids.h"
#include "data/db/app_database.h"
#include "data/db/companions.h"
#include "features/talker/tts_service.h"
#include "profile/active_profile.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QPointer>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace zorvi {

PhrasesState::PhrasesState(AppDatabase &db, ActiveProfileNotifier &profile, TtsService &tts, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_profile(profile)
    , m_tts(tts)
{
    connect(&m_profile, &ActiveProfileNotifier::changed, this, &PhrasesState::followProfile);
    followProfile();
}

PhrasesState::~PhrasesState() = default;

void PhrasesState::followProfile()
{
    const QString profileId = m_profile.hasValue() ? m_profile.value()->id : QString();
    // If the id is unchanged and a query already exists, or there is still no profile, the query
    // is kept and only the status is signalled again.
    if (profileId == m_profileId && (m_query || profileId.isEmpty())) {
        Q_EMIT statusChanged(); // loading or failed: the status follows the profile's
        return;
    }
    m_profileId = profileId;
    // Destroying the old query also drops the connection below, so rows of the previous profile
    // can no longer reach the model.
    m_query.reset();
    if (profileId.isEmpty()) {
        m_model.setRows({});
        Q_EMIT statusChanged();
        return;
    }
    // Equal sort orders keep the order of adding (the rowid grows with every insert).
    m_query = std::make_unique<LiveQuery<Phrase>>(
        &m_db, QSet<QString>{QStringLiteral("phrases")}, [profileId](SQLite::Database &c) {
            SQLite::Statement q(c, std::string("SELECT ") + Phrase::columns
                                       + " FROM phrases WHERE profile_id = ? ORDER BY sort_order ASC, rowid ASC");
            q.bind(1, profileId.toStdString());
            QList<Phrase> rows;
            while (q.executeStep())
                rows << Phrase::fromRow(q);
            return rows;
        });
    connect(m_query.get(), &LiveQueryBase::changed, this, [this] {
        if (m_query->status() == LiveQueryBase::Ready)
            m_model.setRows(m_query->rows()); // a failed read keeps the last list
        Q_EMIT statusChanged();
    });
    Q_EMIT statusChanged();
}

PhrasesState::Status PhrasesState::status() const
{
    // A profile error wins over whatever the query reports.
    if (m_profile.status() == ActiveProfileNotifier::Error)
        return Error;
    // Without a query, meaning no profile id, the status stays Loading rather than Ready.
    if (!m_query || m_query->status() == LiveQueryBase::Loading)
        return Loading;
    return m_query->status() == LiveQueryBase::Error ? Error : Ready;
}

QString PhrasesState::errorString() const
{
    if (m_profile.status() == ActiveProfileNotifier::Error)
        return m_profile.errorString();
    return m_query ? m_query->errorString() : QString();
}

QCoro::Task<void> PhrasesState::add(QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        co_return;
    // The notifier may be destroyed while this coroutine waits, so it is held through a QPointer.
    // The loop runs because changed can fire while the status is still Loading.
    QPointer<ActiveProfileNotifier> profile(&m_profile);
    while (profile && profile->status() == ActiveProfileNotifier::Loading)
        co_await qCoro(profile.data(), &ActiveProfileNotifier::changed);
    if (!profile || !profile->hasValue())
        throw std::runtime_error(profile ? profile->errorString().toStdString() : std::string("No active profile"));
    const QString profileId = profile->value()->id;
    // The new phrase's sort order is the number of phrases the profile has.
    auto job = m_db.run([profileId, text](SQLite::Database &c) {
        SQLite::Statement count(c, "SELECT COUNT(*) FROM phrases WHERE profile_id = ?");
        count.bind(1, profileId.toStdString());
        count.executeStep();
        PhrasesCompanion row;
        row.id = newRowId();
        row.profileId = profileId;
        row.textContent = text;
        // For example, with phrases at orders 0, 1 and 2, the new phrase gets 3. After deleting
        // the phrase at 1, the next one gets 2 and shares that order with an existing phrase.
        row.sortOrder = count.getColumn(0).getInt64();
        insert(c, row);
    });
    co_await job;
}

QCoro::Task<void> PhrasesState::remove(QString phraseId)
{
    auto job = m_db.run([phraseId](SQLite::Database &c) {
        SQLite::Statement del(c, "DELETE FROM phrases WHERE id = ?");
        del.bind(1, phraseId.toStdString());
        del.exec();
    });
    co_await job;
}

QCoro::Task<void> PhrasesState::speak(QString text)
{
    if (!m_profile.hasValue())
        co_return;
    const Profile profile = *m_profile.value();
    QPointer<PhrasesState> self(this);
    co_await m_tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    // The state object may be destroyed while configure is awaited, so it is checked before m_tts
    // is touched.
    if (self)
        m_tts.speak(text);
}

QCoro::Task<void> PhrasesState::report(QCoro::Task<void> write)
{
    QPointer<PhrasesState> self(this);
    QString error;
    try {
        co_await std::move(write);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // Only std::exception is caught, and an empty what() text emits nothing.
    if (self && !error.isEmpty())
        Q_EMIT self->writeFailed(error);
}

void PhrasesState::addPhrase(const QString &text)
{
    // The returned task is not kept, so a failure is seen only through writeFailed.
    report(add(text));
}

void PhrasesState::deletePhrase(const QString &phraseId)
{
    report(remove(phraseId));
}

void PhrasesState::speakPhrase(const QString &text)
{
    // Speech that fails is not reported, as on the board.
    [](QCoro::Task<void> task) -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (const std::exception &) {
        }
    }(speak(text));
}

} // namespace zorvi
