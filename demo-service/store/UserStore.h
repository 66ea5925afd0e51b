#pragma once

#include "Database.h"
#include "Records.h"

#include <optional>

namespace kalvento::demo {

class UserStore {
public:
    explicit UserStore(Database& db) : m_db(db) {}

    // The form in which e-mail addresses are compared: every place that keys on an address uses it,
    // so no spelling finds the user while escaping a count kept under another.
    static QString emailKey(const QString& email);

    std::optional<User> find(qint64 id);
    // E-mail addresses compare without case.
    std::optional<User> findByEmail(const QString& email);
    qint64 insert(const User& user); // the new id; `user.id` is ignored

    // Recovery codes are kept as hashes; each one works once.
    void addRecoveryCode(qint64 userId, const QString& codeHash);
    bool useRecoveryCode(qint64 userId, const QString& codeHash);
    // Records the two-factor step of an accepted code; false when that step or a later one was used.
    bool useTotpStep(qint64 userId, qint64 step);
    void setKvkkConsent(qint64 userId, const QDateTime& at);

private:
    std::optional<User> read(Sql& row);

    Database& m_db;
};

} // namespace kalvento::demo
