/*
 * Keeps a live, oldest-first list of profiles from the profiles table and runs the profile
 * operations as coroutines. Each task method does its steps in order (seed, back up, read or
 * export, then switch the active profile or share the result) and throws on the first failure.
 * Each view method hands its task to report, which turns any error into a log line and a done(ok)
 * callback. Nothing is shared between operations except the references passed in at construction.
 */
#include "features/settings/profiles_state.h"

#include "data/repositories/backup_service.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/share.h"
#include "profile/active_profile.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <SQLiteCpp/Statement.h>

namespace zorvi {

ProfilesState::ProfilesState(AppDatabase &db, ActiveProfileNotifier &activeProfile, ShareFacility &share, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_activeProfile(activeProfile)
    , m_share(share)
{
    // The query re-runs when the profiles table changes. rowid breaks ties between profiles with
    // the same created_at, so equal timestamps keep their insertion order.
    m_query = std::make_unique<LiveQuery<Profile>>(&m_db, QSet<QString>{QStringLiteral("profiles")}, [](SQLite::Database &c) {
        SQLite::Statement q(c, std::string("SELECT ") + Profile::columns + " FROM profiles ORDER BY created_at ASC, rowid ASC");
        QList<Profile> rows;
        while (q.executeStep())
            rows << Profile::fromRow(q);
        return rows;
    });
    // statusChanged is emitted on every change, so a move to Loading or Error reaches views even
    // though the rows stay as they were.
    connect(m_query.get(), &LiveQueryBase::changed, this, [this] {
        if (m_query->status() == LiveQueryBase::Ready)
            m_model.setRows(m_query->rows()); // a failed read keeps the last list
        Q_EMIT statusChanged();
    });
}

ProfilesState::~ProfilesState() = default;

ProfilesState::Status ProfilesState::status() const
{
    // Any query status other than Loading and Error counts as Ready.
    switch (m_query->status()) {
    case LiveQueryBase::Loading:
        return Loading;
    case LiveQueryBase::Error:
        return Error;
    default:
        return Ready;
    }
}

QString ProfilesState::errorString() const
{
    return m_query->errorString();
}

QString ProfilesState::boardFileName(const QString &profileName)
{
    return QStringLiteral("zorvi_") + BackupService::safeFileName(profileName) + QStringLiteral(".obz");
}

QString ProfilesState::localPath(const QUrl &file)
{
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

QCoro::Task<QString> ProfilesState::create(QString name, QString languageCode)
{
    // The references and the trimmed name are taken before the first co_await. A blank name throws
    // before anything is written, and report turns that into done(false).
    ActiveProfileNotifier &active = m_activeProfile;
    AppDatabase &db = m_db;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw std::invalid_argument("A profile needs a name");
    VocabSeeder seeder(db); // lives in this frame while its task runs
    auto seeding = seeder.createSeededProfile(languageCode, trimmed);
    const QString id = co_await std::move(seeding);
    // The switch happens only after seeding has returned an id; if seeding throws, the active
    // profile is left untouched.
    auto switching = active.switchTo(id);
    co_await std::move(switching);
    co_return id;
}

QCoro::Task<void> ProfilesState::exportBackup(QString profileId, QString profileName)
{
    BackupService backup(m_db, &m_share);
    auto sharing = backup.exportAndShare(std::move(profileId), std::move(profileName));
    co_await std::move(sharing);
}

QCoro::Task<QString> ProfilesState::importBackup(QString filePath)
{
    ActiveProfileNotifier &active = m_activeProfile;
    BackupService backup(m_db);
    auto importing = backup.importProfile(std::move(filePath));
    const QString id = co_await std::move(importing);
    auto switching = active.switchTo(id);
    co_await std::move(switching);
    co_return id;
}

QCoro::Task<void> ProfilesState::exportObz(QString profileId, QString profileName)
{
    ShareFacility &share = m_share;
    ObfService obf(m_db); // lives in this frame while its task runs
    auto exporting = obf.exportProfileAsObz(std::move(profileId));
    const QByteArray bytes = co_await std::move(exporting);
    auto sharing = share.share(SharedFile{bytes, QStringLiteral("application/zip"), boardFileName(profileName)});
    co_await std::move(sharing);
}

QCoro::Task<QString> ProfilesState::importObf(QString filePath, QString languageCode)
{
    ActiveProfileNotifier &active = m_activeProfile;
    AppDatabase &db = m_db;
    struct Read {
        QByteArray bytes;
        QString error;
    };
    // Read off the UI thread; a file larger than any archive the import would unpack is refused
    // before it is read.
    auto reading = QtConcurrent::run([filePath] {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            return Read{{}, QStringLiteral("Cannot read %1: %2").arg(filePath, file.errorString())};
        if (file.size() > obfMaxArchiveBytes)
            return Read{{}, QStringLiteral("%1 is too large for a board file").arg(filePath)};
        return Read{file.readAll(), {}};
    });
    // Read errors come back from the worker as data and are rethrown here as ObfError. An open
    // failure or an oversized file therefore fails the task just like an import error.
    const Read read = co_await reading;
    if (!read.error.isEmpty())
        throw ObfError(read.error.toStdString());
    ObfService obf(db);
    auto importing = obf.importObfOrObz(read.bytes, QFileInfo(filePath).fileName(), languageCode);
    const QString id = co_await std::move(importing);
    auto switching = active.switchTo(id);
    co_await std::move(switching);
    co_return id;
}

template <class T>
QCoro::Task<void> ProfilesState::report(QCoro::Task<T> task, QJSValue done)
{
    // The task may finish after this object is gone. The QPointer then suppresses the callback,
    // while done itself lives on in the coroutine frame as a by-value copy.
    QPointer<ProfilesState> self(this);
    bool ok = true;
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        ok = false;
        qInfo("zorvi: %s", e.what());
    }
    if (self && done.isCallable())
        done.call({ok});
}

void ProfilesState::createProfile(const QString &name, const QString &languageCode, const QJSValue &done)
{
    // A blank name answers done(false) at once, without starting a coroutine.
    if (name.trimmed().isEmpty()) { // nothing to do, nothing to say
        if (done.isCallable())
            QJSValue(done).call({false});
        return;
    }
    // The returned task is not kept: the coroutine runs on its own, and done is its only result.
    report(create(name, languageCode), done);
}

void ProfilesState::exportProfile(const QString &profileId, const QString &profileName, const QJSValue &done)
{
    report(exportBackup(profileId, profileName), done);
}

void ProfilesState::importProfile(const QUrl &file, const QJSValue &done)
{
    report(importBackup(localPath(file)), done);
}

void ProfilesState::exportBoard(const QString &profileId, const QString &profileName, const QJSValue &done)
{
    report(exportObz(profileId, profileName), done);
}

void ProfilesState::importBoard(const QUrl &file, const QString &languageCode, const QJSValue &done)
{
    report(importObf(localPath(file), languageCode), done);
}

} // namespace zorvi
