/*
 * Holds the demo's data in in-memory lists and converts it to and from a single JSON object.
 * Tenants, users, tokens and ledger entries each have a writer and a reader that must agree on
 * their keys, while the rows of the named tables are kept as JSON throughout. Credit changes go
 * through deduct, credit, reserve and release, which update the tenant first and then append a
 * ledger row with the resulting figure. Lookups scan the lists and return pointers into them.
 */
#include "DemoState.h"

#include <QJsonArray>

#include <algorithm>

namespace kalvento::demo {

// Converts to UTC before formatting, so 15:00 at UTC+3 is written as 12:00:00.000Z. An invalid
// time gives a null string.
QString isoTime(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

namespace {

// Counterpart of timeValue: null, a missing key or text that does not parse all give an invalid
// time, without an error.
QDateTime readTime(const QJsonValue& value)
{
    return value.isString() ? QDateTime::fromString(value.toString(), Qt::ISODateWithMs) : QDateTime();
}

// Writes an unset time as JSON null, so that readTime returns it as unset.
QJsonValue timeValue(const QDateTime& time)
{
    return time.isValid() ? QJsonValue(isoTime(time)) : QJsonValue(QJsonValue::Null);
}

// Goes through double, so whole numbers are exact up to 2^53 (9007199254740992). A missing or
// non-numeric value gives 0, and a fraction is cut off: 12.9 becomes 12.
qint64 readInt(const QJsonObject& o, const char* key)
{
    return qint64(o.value(QLatin1String(key)).toDouble());
}

// Keys must match those in tenantFrom. One renamed on a single side raises no error; the field
// just reads back as 0, false or empty.
QJsonObject tenantJson(const Tenant& t)
{
    return {{"id", t.id},
            {"name", t.name},
            {"slug", t.slug},
            {"status", t.status},
            {"is_reseller", t.isReseller},
            {"parent_id", t.parentId},
            {"balance", t.balance},
            {"reserved", t.reserved},
            {"lifetime_topup", t.lifetimeTopup}};
}

Tenant tenantFrom(const QJsonObject& o)
{
    Tenant t;
    t.id = readInt(o, "id");
    t.name = o.value("name").toString();
    t.slug = o.value("slug").toString();
    t.status = o.value("status").toString();
    t.isReseller = o.value("is_reseller").toBool();
    t.parentId = readInt(o, "parent_id");
    t.balance = readInt(o, "balance");
    t.reserved = readInt(o, "reserved");
    t.lifetimeTopup = readInt(o, "lifetime_topup");
    return t;
}

// Includes the password hash and salt, the TOTP secret and the recovery code hashes, because the
// saved state needs them. Do not use it to build a reply to a client.
QJsonObject userJson(const User& u)
{
    return {{"id", u.id},
            {"tenant_id", u.tenantId},
            {"name", u.name},
            {"email", u.email},
            {"role", u.role},
            {"two_factor_enabled", u.twoFactorEnabled},
            {"two_factor_setup_required", u.twoFactorSetupRequired},
            {"totp_secret", u.totpSecret},
            {"totp_last_step", u.totpLastStep},
            {"recovery_code_hashes", QJsonArray::fromStringList(u.recoveryCodeHashes)},
            {"kvkk_consent_at", timeValue(u.kvkkConsentAt)},
            {"password_salt", u.passwordSalt},
            {"password_hash", u.passwordHash}};
}

User userFrom(const QJsonObject& o)
{
    User u;
    u.id = readInt(o, "id");
    u.tenantId = readInt(o, "tenant_id");
    u.name = o.value("name").toString();
    u.email = o.value("email").toString();
    u.role = o.value("role").toString();
    u.twoFactorEnabled = o.value("two_factor_enabled").toBool();
    u.twoFactorSetupRequired = o.value("two_factor_setup_required").toBool();
    u.totpSecret = o.value("totp_secret").toString();
    u.totpLastStep = readInt(o, "totp_last_step");
    // A missing list reads as an empty array and leaves the user without recovery codes; order and
    // duplicates are kept as stored.
    for (const QJsonValue& v : o.value("recovery_code_hashes").toArray())
        u.recoveryCodeHashes.append(v.toString());
    u.kvkkConsentAt = readTime(o.value("kvkk_consent_at"));
    u.passwordSalt = o.value("password_salt").toString();
    u.passwordHash = o.value("password_hash").toString();
    return u;
}

QJsonObject tokenJson(const TokenRecord& t)
{
    return {{"token_hash", t.tokenHash},
            {"user_id", t.userId},
            {"device_name", t.deviceName},
            {"created_at", timeValue(t.createdAt)},
            {"expires_at", timeValue(t.expiresAt)}};
}

// A record without a readable expiry is still returned, with expiresAt invalid; nothing here
// rejects it.
TokenRecord tokenFrom(const QJsonObject& o)
{
    TokenRecord t;
    t.tokenHash = o.value("token_hash").toString();
    t.userId = readInt(o, "user_id");
    t.deviceName = o.value("device_name").toString();
    t.createdAt = readTime(o.value("created_at"));
    t.expiresAt = readTime(o.value("expires_at"));
    return t;
}

// Reads what LedgerEntry::toJson writes. balance_after is taken as stored and is not checked
// against the deltas.
LedgerEntry ledgerFrom(const QJsonObject& o)
{
    LedgerEntry e;
    e.id = readInt(o, "id");
    e.tenantId = readInt(o, "tenant_id");
    e.reason = o.value("reason").toString();
    e.delta = readInt(o, "delta");
    e.balanceAfter = readInt(o, "balance_after");
    e.createdAt = readTime(o.value("created_at"));
    e.note = o.value("note").toString();
    return e;
}

// Keeps the list order, so entries are in the same sequence after saving and loading. `convert`
// must return something a QJsonValue can be made from.
template <typename T, typename F> QJsonArray toArray(const QList<T>& items, F convert)
{
    QJsonArray array;
    for (const T& item : items)
        array.append(convert(item));
    return array;
}

} // namespace

QJsonObject LedgerEntry::toJson() const
{
    return {{"id", id},       {"tenant_id", tenantId},         {"reason", reason},
            {"delta", delta}, {"balance_after", balanceAfter}, {"created_at", timeValue(createdAt)},
            {"note", note}};
}

// Returns the first match, or null if there is none. The pointer leads into the list, so do not
// keep it across an append or removal, which can move the elements.
Tenant* DemoState::tenant(qint64 id)
{
    for (Tenant& t : tenants)
        if (t.id == id)
            return &t;
    return nullptr;
}

// The same rules as for tenant(): null when not found, and the pointer is good until the list
// changes.
User* DemoState::user(qint64 id)
{
    for (User& u : users)
        if (u.id == id)
            return &u;
    return nullptr;
}

// Ignores case and trims the input, but not the stored value, so an e-mail stored with outer
// spaces is not found. An empty input matches a user whose e-mail is empty.
User* DemoState::userByEmail(const QString& email)
{
    const QString wanted = email.trimmed();
    for (User& u : users)
        if (u.email.compare(wanted, Qt::CaseInsensitive) == 0)
            return &u;
    return nullptr;
}

// Returns copies, so changing them leaves the state as it was. An unknown table gives an empty
// list, and a row without tenant_id counts as belonging to tenant 0.
QList<QJsonObject> DemoState::tenantRows(const QString& table, qint64 tenantId) const
{
    QList<QJsonObject> rows;
    for (const QJsonObject& row : tables.value(table))
        if (qint64(row.value("tenant_id").toDouble()) == tenantId)
            rows.append(row);
    // Highest id first: 4, 9, 7 becomes 9, 7, 4. std::sort is not stable, so rows with equal ids
    // may come in either order.
    std::sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value("id").toDouble() > b.value("id").toDouble();
    });
    return rows;
}

// Only records: it does not change the tenant, and `after` is stored as given, so callers update
// the tenant before they work it out.
void DemoState::addLedger(Tenant& tenant, const QString& reason, qint64 delta, qint64 after,
                          const QString& note, const QDateTime& at)
{
    LedgerEntry e;
    e.id = nextId();
    e.tenantId = tenant.id;
    e.reason = reason;
    e.delta = delta;
    e.balanceAfter = after;
    e.createdAt = at;
    e.note = note;
    ledger.append(e);
}

// `amount` is given as a positive number: 30 taken from 100 leaves 70 and a row with delta -30.
// The available credit is not tested and `reserved` is not touched, so the caller checks funds
// first and releases any hold separately.
void DemoState::deduct(Tenant& tenant, qint64 amount, const QString& reason, const QString& note,
                       const QDateTime& at)
{
    tenant.balance -= amount;
    addLedger(tenant, reason, -amount, tenant.balance, note, at);
}

void DemoState::credit(Tenant& tenant, qint64 amount, const QString& reason, const QString& note,
                       const QDateTime& at)
{
    tenant.balance += amount;
    // Other reasons raise the balance alone. A topup of 50 on a balance of 20 gives 70 and adds 50
    // to lifetimeTopup as well.
    if (reason == QLatin1String("topup") || reason == QLatin1String("refund"))
        tenant.lifetimeTopup += amount;
    addLedger(tenant, reason, amount, tenant.balance, note, at);
}

// A reservation holds credit without spending it, so its row reports the available credit.
void DemoState::reserve(Tenant& tenant, qint64 amount, const QString& note, const QDateTime& at)
{
    // Raised before available() is read, so that the row shows the credit left once the hold is in
    // place. The balance stays the same.
    tenant.reserved += amount;
    addLedger(tenant, QStringLiteral("reserve"), -amount, tenant.available(), note, at);
}

// Ends a hold without spending it. Where the held credit is really used up, a deduct is needed as
// well.
void DemoState::release(Tenant& tenant, qint64 amount, const QString& note, const QDateTime& at)
{
    // Capped so that `reserved` cannot drop below zero: releasing 50 while 40 is held takes off
    // 40.
    tenant.reserved -= qMin(amount, tenant.reserved);
    addLedger(tenant, QStringLiteral("release"), amount, tenant.available(), note, at);
}

QJsonObject DemoState::toJson() const
{
    QJsonObject tableJson;
    // The rows are JSON objects already, so the converter passes them through unchanged.
    for (auto it = tables.begin(); it != tables.end(); ++it)
        tableJson.insert(it.key(), toArray(it.value(), [](const QJsonObject& o) { return o; }));
    // fromJson accepts this format number and no other, so the two places must change together.
    return {{"format", 1},
            {"last_id", lastId},
            {"tenants", toArray(tenants, tenantJson)},
            {"users", toArray(users, userJson)},
            {"tokens", toArray(tokens, tokenJson)},
            {"ledger", toArray(ledger, [](const LedgerEntry& e) { return e.toJson(); })},
            {"tables", tableJson}};
}

// Builds a whole new state or returns nullopt with the reason in `error`, which must not be null.
// An existing state is not touched.
std::optional<DemoState> DemoState::fromJson(const QJsonObject& json, QString* error)
{
    // A missing format reads as 0, so an empty or unrelated object is refused here.
    if (json.value("format").toInt() != 1) {
        *error = QStringLiteral("unknown state format");
        return std::nullopt;
    }
    DemoState state;
    // Taken as stored, not worked out from the highest id among the rows.
    state.lastId = readInt(json, "last_id");
    // An element that is not an object is read as an empty one and still adds a tenant, with id 0
    // and empty fields.
    for (const QJsonValue& v : json.value("tenants").toArray())
        state.tenants.append(tenantFrom(v.toObject()));
    for (const QJsonValue& v : json.value("users").toArray())
        state.users.append(userFrom(v.toObject()));
    for (const QJsonValue& v : json.value("tokens").toArray())
        state.tokens.append(tokenFrom(v.toObject()));
    for (const QJsonValue& v : json.value("ledger").toArray())
        state.ledger.append(ledgerFrom(v.toObject()));
    const QJsonObject tableJson = json.value("tables").toObject();
    for (auto it = tableJson.begin(); it != tableJson.end(); ++it) {
        // operator[] creates the entry even if its array is empty, so a table without rows keeps
        // its name through saving and loading.
        QList<QJsonObject>& rows = state.tables[it.key()];
        for (const QJsonValue& v : it.value().toArray())
            rows.append(v.toObject());
    }
    // Tokens, ledger and tables may be empty, but a state without a tenant or without a user is
    // refused.
    if (state.tenants.isEmpty() || state.users.isEmpty()) {
        *error = QStringLiteral("state holds no tenants or users");
        return std::nullopt;
    }
    return state;
}

} // namespace kalvento::demo
