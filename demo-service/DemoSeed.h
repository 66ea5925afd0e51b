#pragma once

#include "DemoState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kalvento::demo {

struct SeedSecrets {
    QString password;
    QString totpSecret;
    QStringList recoveryCodes;
};

// The demo tenants, users, contacts, message history and ledger. The same every time except for
// the times, which lie in the days before `now`, and the password salts.
DemoState seedState(const SeedSecrets& secrets, const QDateTime& now);

} // namespace kalvento::demo
