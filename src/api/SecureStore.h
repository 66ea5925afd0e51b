#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace kalvento {

// A failure of the credential store itself (locked, missing or refusing keyring).
class SecureStoreError : public std::runtime_error {
public:
    explicit SecureStoreError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Texts stored by key in the platform's credential store. Failures throw SecureStoreError.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // Removing a key that is not stored is not a failure.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

} // namespace kalvento
