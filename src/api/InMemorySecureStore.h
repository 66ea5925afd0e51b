#pragma once

#include "SecureStore.h"

#include <QHash>

namespace kalvento {

// Keeps the texts in this process only: nothing is written anywhere, and they are gone when the
// program ends. For a desktop without a keyring, when the user chose a session for this run only.
class InMemorySecureStore final : public SecureStore {
public:
    explicit InMemorySecureStore(QHash<QString, QString> initial = {}) : _values(std::move(initial)) {}

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    QHash<QString, QString> _values;
};

} // namespace kalvento
