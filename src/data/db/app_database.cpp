#include "data/db/app_database.h"

#include "data/db/migrations.h"

#include <QDir>
#include <QStandardPaths>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <mutex>
#include <sqlite3.h>

namespace zorvi {

namespace {

// SQLite's folder for temporary files, set once per process before the first open.
void setTemporaryFolderOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QByteArray folder = QDir::tempPath().toUtf8();
        sqlite3_temp_directory = sqlite3_mprintf("%s", folder.constData());
    });
}

// Deleting with no WHERE clause would bypass the update hook (SQLite's truncate optimisation);
// an authorizer that ignores the table-wide delete makes SQLite delete row by row instead.
int authorizer(void *, int action, const char *, const char *, const char *, const char *)
{
    return action == SQLITE_DELETE ? SQLITE_IGNORE : SQLITE_OK;
}

} // namespace

AppDatabase::AppDatabase(QString filePath, QObject *parent, std::chrono::milliseconds busyTimeout)
    : QObject(parent)
    , m_filePath(std::move(filePath))
    , m_busyTimeout(busyTimeout)
{
    m_thread.setObjectName(QStringLiteral("zorvi-db"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

AppDatabase::~AppDatabase()
{
    // The last job: every job submitted before it has finished by then.
    post([this] {
        m_db.reset();
        QThread::currentThread()->quit();
    });
    m_thread.wait();
}

QString AppDatabase::defaultFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(QString::fromLatin1(fileName));
}

void AppDatabase::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_worker, std::move(work), Qt::QueuedConnection);
}

SQLite::Database &AppDatabase::connection()
{
    if (m_db)
        return *m_db;
    if (m_openError)
        std::rethrow_exception(m_openError);
    try {
        setTemporaryFolderOnce();
        auto db = std::make_unique<SQLite::Database>(
            m_filePath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX);
        db->setBusyTimeout(int(m_busyTimeout.count()));
        // SQLite's default page cache (2 MiB) is smaller than one large import: once it is full,
        // every spill syncs the journal to the disk and writes pages it will write again. The
        // cache grows only as far as it is used; 16 MiB holds an import of 10 000 buttons several times.
        db->exec("PRAGMA cache_size = -16384");
        migrate(*db);
        sqlite3 *handle = db->getHandle();
        sqlite3_update_hook(handle, &AppDatabase::onUpdate, this);
        sqlite3_rollback_hook(handle, &AppDatabase::onRollback, this);
        sqlite3_set_authorizer(handle, &authorizer, nullptr);
        m_db = std::move(db);
    } catch (const SQLite::Exception &e) {
        // A file held by another process (a backup tool, a sync client) longer than the busy
        // timeout is tried again by the next job; any other failure stays.
        const int code = e.getErrorCode() & 0xff;
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED)
            m_openError = std::current_exception();
        throw;
    } catch (...) {
        m_openError = std::current_exception();
        throw;
    }
    return *m_db;
}

void AppDatabase::runGuarded(SQLite::Database &db, bool inTransaction, const std::function<void()> &body)
{
    if (!inTransaction) {
        body();
        return;
    }
    // BEGIN IMMEDIATE: the write lock is taken (or waited for) first, so that a check and the
    // write that depends on it see the same file, also with another process on it.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE); // rolls back on an exception
    body();
    transaction.commit();
}

void AppDatabase::publishChanges()
{
    if (!m_db || m_pendingChanges.isEmpty())
        return;
    if (!sqlite3_get_autocommit(m_db->getHandle()))
        return; // a transaction left open by a raw statement: wait for its end
    QSet<QString> changed;
    changed.swap(m_pendingChanges);
    QMetaObject::invokeMethod(
        this, [this, changed] { Q_EMIT tablesChanged(changed); }, Qt::QueuedConnection);
}

void AppDatabase::onUpdate(void *self, int, const char *, const char *table, long long)
{
    static_cast<AppDatabase *>(self)->m_pendingChanges.insert(QString::fromUtf8(table));
}

void AppDatabase::onRollback(void *self)
{
    static_cast<AppDatabase *>(self)->m_pendingChanges.clear();
}

} // namespace zorvi
