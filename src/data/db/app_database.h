#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QThread>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace SQLite {
class Database;
}

namespace zorvi {

// The single SQLite connection of the process. All statements run on one worker thread, one job
// at a time, in the order they were submitted. A transaction is one job: it holds the connection
// until it commits or rolls back.
//
// After every committed change the database announces which tables changed (tablesChanged, on
// the thread that owns this object). Changes rolled back are dropped; an update that changed no
// row announces nothing.
class AppDatabase : public QObject {
    Q_OBJECT

public:
    static constexpr int schemaVersion = 3;
    static constexpr const char *fileName = "zorvi_aac.sqlite";

    // The file is opened lazily, on the first job. A statement waits up to `busyTimeout` for a
    // lock held by another connection.
    explicit AppDatabase(QString filePath, QObject *parent = nullptr,
                         std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000));
    ~AppDatabase() override;

    // "zorvi_aac.sqlite" in the user's documents folder (the folder is created when missing).
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }

    // Runs `job(connection)` on the worker; the future carries its result or its exception.
    template <class F>
    auto run(F job) -> QFuture<std::invoke_result_t<F, SQLite::Database &>>
    {
        return submit(std::move(job), false);
    }

    // Like run, between BEGIN IMMEDIATE and COMMIT (the write lock is taken first); any exception
    // rolls everything back.
    template <class F>
    auto transaction(F job) -> QFuture<std::invoke_result_t<F, SQLite::Database &>>
    {
        return submit(std::move(job), true);
    }

Q_SIGNALS:
    void tablesChanged(const QSet<QString> &tables);

private:
    template <class F>
    auto submit(F job, bool inTransaction) -> QFuture<std::invoke_result_t<F, SQLite::Database &>>
    {
        using R = std::invoke_result_t<F, SQLite::Database &>;
        auto promise = std::make_shared<QPromise<R>>();
        auto future = promise->future();
        promise->start();
        post([this, promise, job = std::move(job), inTransaction]() mutable {
            try {
                SQLite::Database &db = connection();
                if constexpr (std::is_void_v<R>) {
                    runGuarded(db, inTransaction, [&] { job(db); });
                } else {
                    std::optional<R> result;
                    runGuarded(db, inTransaction, [&] { result.emplace(job(db)); });
                    promise->addResult(std::move(*result));
                }
            } catch (...) {
                promise->setException(std::current_exception());
            }
            // Announced before the result, so that whoever awaits the job finds the views
            // already told.
            publishChanges();
            promise->finish();
        });
        return future;
    }

    void post(std::function<void()> work);
    // Opens the file, creates or upgrades the schema; runs on the worker.
    SQLite::Database &connection();
    void runGuarded(SQLite::Database &db, bool inTransaction, const std::function<void()> &body);
    void publishChanges();

    static void onUpdate(void *self, int op, const char *dbName, const char *table, long long rowid);
    static void onRollback(void *self);

    QString m_filePath;
    std::chrono::milliseconds m_busyTimeout;
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread
    std::unique_ptr<SQLite::Database> m_db;
    std::exception_ptr m_openError; // a failed open, except one that found the file locked
    QSet<QString> m_pendingChanges; // worker only
};

} // namespace zorvi
