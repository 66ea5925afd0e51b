#include "KeychainSecureStore.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace kalvento {

namespace {
// The job is this coroutine's until it has read the result. A job that deleted itself could go before
// its queued "finished" reached the waiting coroutine (a window that renders deletes deferred objects
// early), and that call would then wait for ever.
struct LaterDelete {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};
template <typename JobType> using JobPtr = std::unique_ptr<JobType, LaterDelete>;

template <typename JobType> JobPtr<JobType> prepareJob(const QString& serviceName, const QString& key)
{
    JobPtr<JobType> job(new JobType(serviceName));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it.
QCoro::Task<void> run(QKeychain::Job* job)
{
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
}
} // namespace

KeychainSecureStore::KeychainSecureStore(QString serviceName) : _serviceName(std::move(serviceName)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    auto job = prepareJob<QKeychain::ReadPasswordJob>(_serviceName, key);
    co_await run(job.get());
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(job->errorString());
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value)
{
    auto job = prepareJob<QKeychain::WritePasswordJob>(_serviceName, key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(job->errorString());
}

QCoro::Task<void> KeychainSecureStore::remove(QString key)
{
    auto job = prepareJob<QKeychain::DeletePasswordJob>(_serviceName, key);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw SecureStoreError(job->errorString());
}

} // namespace kalvento
