/*
 * Keeps secrets in a plain map behind coroutine calls. Every operation holds the store, yields
 * once, checks its failure flag and then touches the map.
 */
#include "MemorySecureStore.h"

#include <QCoroTimer>

namespace kalvento::test {

using namespace std::chrono_literals;

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key)
{
    // Locked before the first suspension, because the members are used after it; null if no
    // shared_ptr owns the store.
    const auto keepAlive = weak_from_this().lock();
    co_await QCoro::sleepFor(0ms);
    if (failReads)
        throw SecureStoreError(QStringLiteral("memory store: read refused"));
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<void> MemorySecureStore::write(QString key, QString value)
{
    const auto keepAlive = weak_from_this().lock();
    co_await QCoro::sleepFor(0ms);
    if (failWrites)
        throw SecureStoreError(QStringLiteral("memory store: write refused"));
    // Refused writes throw above and are not counted.
    ++writeCount;
    values.insert(key, value);
}

QCoro::Task<void> MemorySecureStore::remove(QString key)
{
    const auto keepAlive = weak_from_this().lock();
    co_await QCoro::sleepFor(0ms);
    if (failRemoves)
        throw SecureStoreError(QStringLiteral("memory store: remove refused"));
    // Counts removals of absent keys too.
    ++removeCount;
    values.remove(key);
}

} // namespace kalvento::test
