/*
 * Holds a tenant's channel set-up and credit in one channel_settings row and logs messages in
 * channel_messages. The row is created on first need: settings, both save methods and send call
 * ensureRow before touching it, since an UPDATE on a missing row would change nothing. send only
 * books a message, by taking the credit and recording it; it contacts no messaging service.
 */
#include "ChannelStore.h"

namespace kalvento::demo {

void ChannelStore::ensureRow(qint64 tenantId)
{
    // An existing row turns the insert into a no-op, so spent credit is not topped up again. This
    // depends on tenant_id being unique in the table.
    Sql(m_db, "INSERT OR IGNORE INTO channel_settings (tenant_id, wa_credits, tg_credits) VALUES (?, ?, ?)",
        {tenantId, startingWhatsAppCredits, startingTelegramCredits});
}

ChannelSettings ChannelStore::settings(qint64 tenantId)
{
    ensureRow(tenantId);
    // For the tokens, only whether a hash is stored is selected; the hash itself is not read.
    Sql row(
        m_db,
        "SELECT wa_phone_number_id, wa_business_account_id, wa_token_hash IS NOT NULL, tg_default_chat_id,"
        " tg_token_hash IS NOT NULL, wa_credits, tg_credits FROM channel_settings WHERE tenant_id = ?",
        {tenantId});
    if (!row.next())
        throw DatabaseError("channel settings row missing");
    return {row.text(0), row.text(1), row.flag(2), row.text(3), row.flag(4), row.integer(5), row.integer(6)};
}

void ChannelStore::saveWhatsApp(qint64 tenantId, const QString& phoneNumberId,
                                const QString& businessAccountId, const std::optional<QString>& tokenHash)
{
    ensureRow(tenantId);
    // Without a token NULL is bound, and COALESCE then keeps the stored hash. The two ids are
    // overwritten either way.
    Sql(m_db,
        "UPDATE channel_settings SET wa_phone_number_id = ?, wa_business_account_id = ?,"
        " wa_token_hash = COALESCE(?, wa_token_hash) WHERE tenant_id = ?",
        {phoneNumberId, businessAccountId, tokenHash ? QVariant(*tokenHash) : QVariant(), tenantId});
}

void ChannelStore::saveTelegram(qint64 tenantId, const std::optional<QString>& tokenHash,
                                const QString& defaultChatId)
{
    ensureRow(tenantId);
    Sql(m_db,
        "UPDATE channel_settings SET tg_token_hash = COALESCE(?, tg_token_hash), tg_default_chat_id = ?"
        " WHERE tenant_id = ?",
        {tokenHash ? QVariant(*tokenHash) : QVariant(), defaultChatId, tenantId});
}

std::optional<ChannelStore::Sent> ChannelStore::send(qint64 tenantId, const QString& channel,
                                                     const QString& kind, const QString& recipient,
                                                     const QDateTime& at)
{
    ensureRow(tenantId);
    const bool whatsApp = channel == QLatin1String("whatsapp");
    // Test and debit are one statement, so this cannot take the balance below zero: with 1 credit
    // left, one call takes it, and the next matches no row and returns before a message is
    // recorded. A channel other than "whatsapp" is charged to the Telegram credit.
    Sql spent(
        m_db,
        whatsApp
            ? "UPDATE channel_settings SET wa_credits = wa_credits - 1 WHERE tenant_id = ? AND wa_credits > 0"
            : "UPDATE channel_settings SET tg_credits = tg_credits - 1 WHERE tenant_id = ? AND tg_credits > "
              "0",
        {tenantId});
    if (spent.rowsAffected() == 0)
        return std::nullopt;
    // No transaction is opened here; the debit and this record stand or fall together only when
    // the caller runs send inside one.
    Sql inserted(m_db,
                 "INSERT INTO channel_messages (tenant_id, channel, kind, recipient, created_at) VALUES (?, "
                 "?, ?, ?, ?)",
                 {tenantId, channel, kind, recipient, timeValue(at)});
    const qint64 id = inserted.lastInsertId();
    // Read again after the debit, so the first message out of 250 credits reports 249.
    const ChannelSettings now = settings(tenantId);
    return Sent{id, whatsApp ? now.waCredits : now.tgCredits};
}

qint64 ChannelStore::messageCount(qint64 tenantId, const QString& channel)
{
    Sql row(m_db, "SELECT COUNT(*) FROM channel_messages WHERE tenant_id = ? AND channel = ?",
            {tenantId, channel});
    return row.next() ? row.integer(0) : 0;
}

} // namespace kalvento::demo
