#include "KeychainSecureStore.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace kalvento {

namespace {
template <typename JobType> JobType* prepareJob(const QString& serviceName, const QString& key)
{
    auto* job = new JobType(serviceName);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it. The job deletes itself later, after this coroutine has read its result.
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
    auto* job = prepareJob<QKeychain::ReadPasswordJob>(_serviceName, key);
    co_await run(job);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(job->errorString());
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value)
{
    auto* job = prepareJob<QKeychain::WritePasswordJob>(_serviceName, key);
    job->setTextData(value);
    co_await run(job);
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(job->errorString());
}

QCoro::Task<void> KeychainSecureStore::remove(QString key)
{
    auto* job = prepareJob<QKeychain::DeletePasswordJob>(_serviceName, key);
    co_await run(job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw SecureStoreError(job->errorString());
}

} // namespace kalvento
