#include "features/sync/session_store.h"

#include <QCoroSignal>
#include <chrono>
#include <memory>
#include <qt6keychain/keychain.h>

namespace zorvi {

namespace {

// Starts the job and waits for it. Null when it does not finish within the store's time: the job
// is then left to delete itself whenever it ends, since the store may still call back into it.
template <class JobT>
QCoro::Task<std::unique_ptr<JobT>> finish(std::unique_ptr<JobT> job)
{
    job->setAutoDelete(false);
    // Never a plain-text copy of the secret when the store is missing.
    job->setInsecureFallback(false);
    auto finished = qCoro(static_cast<QKeychain::Job *>(job.get()), &QKeychain::Job::finished,
                          std::chrono::milliseconds(SessionStore::timeoutMs));
    job->start();
    const auto result = co_await finished;
    if (!result.has_value()) {
        job.release()->setAutoDelete(true);
        co_return std::unique_ptr<JobT>();
    }
    co_return job;
}

} // namespace

SessionStore::SessionStore(QString service, QString key)
    : m_service(std::move(service))
    , m_key(std::move(key))
{
}

QCoro::Task<std::optional<QByteArray>> SessionStore::load()
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(m_key);
    auto running = finish(std::move(job));
    const auto done = co_await running;
    if (!done || done->error() != QKeychain::NoError)
        co_return std::nullopt;
    const QByteArray data = done->binaryData();
    co_return data;
}

QCoro::Task<bool> SessionStore::save(QByteArray session)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setKey(m_key);
    job->setBinaryData(session);
    auto running = finish(std::move(job));
    const auto done = co_await running;
    co_return done && done->error() == QKeychain::NoError;
}

QCoro::Task<bool> SessionStore::remove()
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(m_key);
    auto running = finish(std::move(job));
    const auto done = co_await running;
    co_return done && (done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound);
}

} // namespace zorvi
