#pragma once

#include <memory>

#include "SecureStore.h"

#include <QMap>

namespace kalvento::test {

// A secure store in memory, with switchable failures. Each operation first yields to the event loop,
// as the real keyring does, so that concurrent callers interleave.
// Each operation keeps the store alive until it ends, so a test that drops its fixture while a call
// is still waiting on the store does not leave that call reading freed memory.
class MemorySecureStore final : public SecureStore, public std::enable_shared_from_this<MemorySecureStore> {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // The stored values, for setting up and checking a test.
    QMap<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;
    bool failRemoves = false;
    int writeCount = 0;
    int removeCount = 0;
};

} // namespace kalvento::test
