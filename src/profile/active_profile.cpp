/*
 * Holds the active profile as a state of Loading, Ready or Error, which views watch through
 * changed. build picks the oldest profile, or seeds one on an empty database. switchTo and the two
 * update methods run their queries through AppDatabase::run and publish the row read back. Each
 * coroutine keeps a QPointer to the notifier and stops after any await the object did not outlive.
 * setValue and setError are the only places the state becomes Ready or Error, and both emit
 * changed.
 */
#include "profile/active_profile.h"

#include "data/db/app_database.h"
#include "data/db/companions.h"
#include "data/repositories/vocab_seeder.h"

#include <QCoroFuture>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace zorvi {

namespace {

std::optional<Profile> selectOldest(SQLite::Database &db)
{
    // Ties on created_at fall back to rowid, so the same profile is picked when two share a
    // timestamp.
    SQLite::Statement query(db, std::string("SELECT ") + Profile::columns
                                    + " FROM profiles ORDER BY created_at ASC, rowid ASC LIMIT 1");
    if (!query.executeStep())
        return std::nullopt;
    return Profile::fromRow(query);
}

Profile selectById(SQLite::Database &db, const QString &id)
{
    SQLite::Statement query(db, std::string("SELECT ") + Profile::columns + " FROM profiles WHERE id = ?");
    query.bind(1, id.toStdString());
    // An id with no row throws, and the awaiting task fails with that message.
    if (!query.executeStep())
        throw std::runtime_error("No profile with id " + id.toStdString());
    return Profile::fromRow(query);
}

} // namespace

ActiveProfileNotifier::ActiveProfileNotifier(AppDatabase &db, QString systemLanguage,
                                             ProfileMaintenance maintenance, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_systemLanguage(std::move(systemLanguage))
    , m_maintenance(std::move(maintenance))
{
}

void ActiveProfileNotifier::setValue(const Profile &profile)
{
    m_status = Ready;
    m_value = profile;
    m_error.clear();
    Q_EMIT changed();
}

void ActiveProfileNotifier::setError(const QString &error)
{
    m_status = Error;
    m_value.reset();
    m_error = error;
    Q_EMIT changed();
}

QCoro::Task<void> ActiveProfileNotifier::build()
{
    // The notifier can be destroyed while a query runs, so members are touched only after this
    // pointer is checked.
    QPointer<ActiveProfileNotifier> self(this);
    try {
        auto oldestJob = m_db.run(&selectOldest);
        std::optional<Profile> oldest = co_await oldestJob;
        if (!self)
            co_return;
        if (!oldest) {
            // First run: a profile in the system's language, unless another process starting at
            // the same moment has just seeded one (the check is repeated under the write lock).
            VocabSeeder seeder(m_db);
            auto seedJob = seeder.seedFirstProfile(m_systemLanguage, QStringLiteral("Zorvi"));
            const QString id = co_await seedJob;
            if (!self)
                co_return;
            // The seeder yields only the id, so the full row is read back before it is published.
            auto selectJob = m_db.run([id](SQLite::Database &db) { return selectById(db, id); });
            const Profile seeded = co_await selectJob;
            if (self)
                setValue(seeded);
            co_return;
        }
        // Maintenance runs only for an existing profile, never on the first-run path, and before
        // the value is published.
        if (m_maintenance.atStartup) {
            try {
                m_maintenance.atStartup(*oldest);
            } catch (...) {
                // Background maintenance never affects the value.
            }
        }
        setValue(*oldest);
    } catch (const std::exception &e) {
        if (self)
            setError(QString::fromUtf8(e.what()));
    }
}

void ActiveProfileNotifier::retry()
{
    // Only a failed load can be retried; in Loading or Ready this returns, so a retry cannot start
    // a second build.
    if (m_status != Error)
        return;
    m_status = Loading;
    m_error.clear();
    Q_EMIT changed();
    // The returned task is not awaited; build reports its outcome through setValue or setError.
    build();
}

QCoro::Task<void> ActiveProfileNotifier::switchTo(QString profileId)
{
    QPointer<ActiveProfileNotifier> self(this);
    auto job = m_db.run([profileId](SQLite::Database &db) { return selectById(db, profileId); });
    // When the id is gone, selectById throws here and the coroutine ends before setValue, so the
    // current profile stays.
    const Profile profile = co_await job;
    if (self)
        setValue(profile);
}

void ActiveProfileNotifier::switchToProfile(const QString &profileId)
{
    // A profile that is gone leaves the value as it is; the failure ends with the task.
    switchTo(profileId);
}

QCoro::Task<void> ActiveProfileNotifier::updateSettings(SettingsUpdate update)
{
    ProfilesCompanion row;
    row.languageCode = update.languageCode;
    row.speakEachWord = update.speakEachWord;
    row.showLabels = update.showLabels;
    row.speechRate = update.speechRate;
    row.pitch = update.pitch;
    // A new language starts with the automatic voice, unless a voice is given with it.
    if (update.voiceName)
        row.voiceName = update.voiceName;
    else if (update.languageCode)
        row.voiceName = QString();
    // Only a given languageCode leads writeAndPublish to relabel the board.
    co_await writeAndPublish(row, update.languageCode);
}

QCoro::Task<void> ActiveProfileNotifier::updateAccessibility(AccessibilityUpdate update)
{
    ProfilesCompanion row;
    row.scanningEnabled = update.scanningEnabled;
    row.scanIntervalMs = update.scanIntervalMs;
    row.auditoryCues = update.auditoryCues;
    row.acceptDelayMs = update.acceptDelayMs;
    row.incognito = update.incognito;
    // No language is passed, so accessibility changes never refresh the board.
    co_await writeAndPublish(row, std::nullopt);
}

QCoro::Task<void> ActiveProfileNotifier::writeAndPublish(ProfilesCompanion row, std::optional<QString> newLanguage)
{
    if (!m_value)
        co_return; // loading or failed: nothing to change
    QPointer<ActiveProfileNotifier> self(this);
    // The id is taken before the first await, so the write, the refresh and the read all target
    // the same profile even if a switch publishes another one meanwhile.
    const QString id = m_value->id;
    auto writeJob = m_db.run([id, row](SQLite::Database &db) { updateById(db, id, row); });
    co_await writeJob;
    if (!self)
        co_return;
    // The starter board is relabelled before the new value is published.
    if (newLanguage && m_maintenance.refreshBoard) {
        co_await m_maintenance.refreshBoard(id, *newLanguage);
        if (!self)
            co_return;
    }
    // Reading the row back publishes what the database holds, including the columns this update
    // left alone.
    auto readJob = m_db.run([id](SQLite::Database &db) { return selectById(db, id); });
    const Profile profile = co_await readJob;
    if (self)
        setValue(profile);
}

} // namespace zorvi
