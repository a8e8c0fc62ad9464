#pragma once

#include "data/db/app_database.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QEventLoop>
#include <exception>
#include <optional>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <functional>
#include <memory>

namespace zorvi::test {

// Runs a coroutine or a future to its end on the event loop and returns its result; an
// exception it ended with is rethrown here.
namespace detail {

struct Outcome {
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
};

template <class T>
QCoro::Task<void> runTo(QCoro::Task<T> task, Outcome *outcome, std::optional<T> *result)
{
    try {
        result->emplace(co_await task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    outcome->loop.quit();
}

inline QCoro::Task<void> runTo(QCoro::Task<void> task, Outcome *outcome, std::optional<bool> *)
{
    try {
        co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    outcome->loop.quit();
}

template <class T>
QCoro::Task<T> asTask(QFuture<T> future)
{
    if constexpr (std::is_void_v<T>)
        co_await future;
    else
        co_return co_await future;
}

} // namespace detail

template <class T>
T await(QCoro::Task<T> &&task)
{
    detail::Outcome outcome;
    std::conditional_t<std::is_void_v<T>, std::optional<bool>, std::optional<T>> result;
    auto runner = detail::runTo(std::move(task), &outcome, &result);
    if (!outcome.done)
        outcome.loop.exec();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

template <class T>
T await(QFuture<T> future)
{
    return await(detail::asTask(future));
}

// Whether `f` throws.
inline bool throws(const std::function<void()> &f)
{
    try {
        f();
    } catch (...) {
        return true;
    }
    return false;
}

// The text of the exception `f` throws, or "" when it throws none.
inline QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A database file in a temporary folder.
struct TempDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("zorvi_aac.sqlite"));
    std::unique_ptr<AppDatabase> db = std::make_unique<AppDatabase>(path);

    AppDatabase &operator*() { return *db; }
    AppDatabase *operator->() { return db.get(); }

    qint64 count(const char *table)
    {
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        auto job = db->run([sql](SQLite::Database &c) { return c.execAndGet(sql).getInt64(); });
        return await(job);
    }
};

} // namespace zorvi::test
