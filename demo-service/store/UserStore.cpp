/*
 * Finds and creates users and keeps the state of their second factor and consent. Both lookups
 * share one column list and one reader, and every address is turned into its key before it is
 * stored or searched. Recovery codes and TOTP steps are each spent by a single conditional
 * statement, whose count of changed rows tells whether the attempt succeeded.
 */
#include "UserStore.h"

namespace kalvento::demo {
QString UserStore::emailKey(const QString& email)
{
    return email.trimmed().toCaseFolded();
}

// Steps to the first row itself, so callers pass a query they have not advanced; its columns must
// be in the order read here.
std::optional<User> UserStore::read(Sql& row)
{
    if (!row.next())
        return std::nullopt;
    User u;
    u.id = row.integer(0);
    u.tenantId = row.integer(1);
    u.name = row.text(2);
    u.email = row.text(3);
    u.role = row.text(4);
    u.twoFactorEnabled = row.flag(5);
    u.twoFactorSetupRequired = row.flag(6);
    u.totpLastStep = row.integer(7);
    u.kvkkConsentAt = row.time(8);
    u.passwordSalt = row.text(9);
    u.passwordHash = row.text(10);
    return u;
}

std::optional<User> UserStore::find(qint64 id)
{
    Sql row(m_db,
            "SELECT id, tenant_id, name, email, role, two_factor_enabled, two_factor_setup_required,"
            " totp_last_step, kvkk_consent_at, password_salt, password_hash FROM users WHERE id = ?",
            {id});
    return read(row);
}

std::optional<User> UserStore::findByEmail(const QString& email)
{
    Sql row(m_db,
            "SELECT id, tenant_id, name, email, role, two_factor_enabled, two_factor_setup_required,"
            " totp_last_step, kvkk_consent_at, password_salt, password_hash FROM users WHERE email_key = ?",
            {emailKey(email)});
    return read(row);
}

qint64 UserStore::insert(const User& u)
{
    // The address is kept as typed for display and again as its key, which findByEmail searches. A
    // tenantId of 0 or less is stored as NULL.
    Sql insert(m_db,
               "INSERT INTO users (tenant_id, name, email, email_key, role, two_factor_enabled,"
               " two_factor_setup_required, totp_last_step, kvkk_consent_at, password_salt, password_hash)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {u.tenantId > 0 ? QVariant(u.tenantId) : QVariant(), u.name, u.email, emailKey(u.email),
                u.role, u.twoFactorEnabled ? 1 : 0, u.twoFactorSetupRequired ? 1 : 0, u.totpLastStep,
                timeValue(u.kvkkConsentAt), u.passwordSalt, u.passwordHash});
    return insert.lastInsertId();
}

void UserStore::addRecoveryCode(qint64 userId, const QString& codeHash)
{
    Sql(m_db, "INSERT OR IGNORE INTO recovery_codes (user_id, code_hash) VALUES (?, ?)", {userId, codeHash});
}

bool UserStore::useRecoveryCode(qint64 userId, const QString& codeHash)
{
    // Deleting the code is also the check: when two requests bring the same code, only one of them
    // removes the row and gets true.
    Sql used(m_db, "DELETE FROM recovery_codes WHERE user_id = ? AND code_hash = ?", {userId, codeHash});
    return used.rowsAffected() == 1;
}

bool UserStore::useTotpStep(qint64 userId, qint64 step)
{
    // The step must be greater than the last one used: after step 100, both 100 and 99 change no
    // row and give false, while 101 is accepted. Test and write are one statement, so a code
    // cannot be accepted twice by parallel requests.
    Sql used(m_db, "UPDATE users SET totp_last_step = ? WHERE id = ? AND totp_last_step < ?",
             {step, userId, step});
    return used.rowsAffected() == 1;
}

void UserStore::setKvkkConsent(qint64 userId, const QDateTime& at)
{
    Sql(m_db, "UPDATE users SET kvkk_consent_at = ? WHERE id = ?", {timeValue(at), userId});
}

} // namespace kalvento::demo
