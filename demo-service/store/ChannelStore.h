#pragma once

#include "Database.h"

#include <QString>

#include <optional>

namespace kalvento::demo {

// A tenant's WhatsApp and Telegram set-up and the credit of each channel. Tokens are kept only as
// their hash: the service answers whether one is stored, never the token.
struct ChannelSettings {
    QString waPhoneNumberId;
    QString waBusinessAccountId;
    bool waHasToken = false;
    QString tgDefaultChatId;
    bool tgHasToken = false;
    qint64 waCredits = 0;
    qint64 tgCredits = 0;
};

class ChannelStore {
public:
    // A tenant starts with this much credit on each channel and nothing set up.
    static constexpr qint64 startingWhatsAppCredits = 250;
    static constexpr qint64 startingTelegramCredits = 120;

    explicit ChannelStore(Database& db) : m_db(db) {}

    ChannelSettings settings(qint64 tenantId);
    // A token is replaced only when one is given.
    void saveWhatsApp(qint64 tenantId, const QString& phoneNumberId, const QString& businessAccountId,
                      const std::optional<QString>& tokenHash);
    void saveTelegram(qint64 tenantId, const std::optional<QString>& tokenHash, const QString& defaultChatId);

    // Takes one credit of the channel ("whatsapp" or "telegram") and records the message; none when
    // the channel has no credit left. Returns the message's id and the credit left.
    struct Sent {
        qint64 messageId;
        qint64 creditsAfter;
    };
    std::optional<Sent> send(qint64 tenantId, const QString& channel, const QString& kind,
                             const QString& recipient, const QDateTime& at);
    // How many messages a tenant sent on a channel.
    qint64 messageCount(qint64 tenantId, const QString& channel);

private:
    void ensureRow(qint64 tenantId);

    Database& m_db;
};

} // namespace kalvento::demo
