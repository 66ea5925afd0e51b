#pragma once

#include <QString>

namespace kalvento::demo {

// Passwords are kept as a salted SHA-256 hash: enough for demo data, not for real accounts.
QString newSalt();
QString hashPassword(const QString& salt, const QString& password);
bool passwordMatches(const QString& salt, const QString& hash, const QString& password);

// Bearer tokens, challenge and consent tokens: 256 random bits from the system generator.
QString newSecretToken();

// How tokens and recovery codes are stored and looked up.
QString secretHash(const QString& secret);

// Recovery codes compare without case, blanks and dashes.
QString normalizedRecoveryCode(const QString& code);

} // namespace kalvento::demo
