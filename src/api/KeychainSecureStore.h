#pragma once

#include "SecureStore.h"

namespace kalvento {

// The desktop keyring through QtKeychain (Secret Service on Linux). Never falls back to plain text:
// without a keyring every operation throws.
class KeychainSecureStore final : public SecureStore {
public:
    explicit KeychainSecureStore(QString serviceName = QStringLiteral("Kalvento"));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    QString _serviceName;
};

} // namespace kalvento
