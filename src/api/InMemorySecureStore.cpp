/*
 * Keeps texts in a hash: writing an existing key replaces its value, reading a missing one gives
 * nullopt, and removing a missing one does nothing.
 */
#include "InMemorySecureStore.h"

namespace kalvento {

QCoro::Task<std::optional<QString>> InMemorySecureStore::read(QString key)
{
    const auto found = _values.constFind(key);
    if (found == _values.constEnd())
        co_return std::nullopt;
    co_return *found;
}

QCoro::Task<void> InMemorySecureStore::write(QString key, QString value)
{
    _values.insert(key, value);
    co_return;
}

QCoro::Task<void> InMemorySecureStore::remove(QString key)
{
    _values.remove(key);
    co_return;
}

} // namespace kalvento
