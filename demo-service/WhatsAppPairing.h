#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace kalvento::demo {

// Stands in for linking a WhatsApp account as a device: after a start the session prepares for two
// seconds, then shows a QR code that changes every 20 seconds and expires after two minutes. Nobody
// can scan the code here, so a control call plays the phone: it connects every session waiting for a
// scan, or bans the connected ones. Sessions live in memory, one per tenant.
class WhatsAppPairing {
public:
    static constexpr qint64 preparingMs = 2000;
    static constexpr qint64 rotationMs = 20000;
    static constexpr int rotationsBeforeExpiry = 6;

    void start(qint64 tenantId, const QDateTime& now);
    void stop(qint64 tenantId);
    // The `data` of the status call: {"session": object or null}.
    QJsonObject status(qint64 tenantId, const QDateTime& now);
    bool connected(qint64 tenantId, const QDateTime& now);

    // The phone scanned: every session showing a code becomes connected. Returns how many did.
    int scan(const QString& phoneNumber, const QDateTime& now);
    // Every connected or waiting session is banned with the error key. Returns how many were.
    int ban(const QString& errorKey, const QDateTime& now);

private:
    struct Session {
        QString status; // pending, qr_ready, connected, disconnected, banned
        QDateTime startedAt;
        QString nonce;
        QString phoneNumber;
        QString lastErrorKey;
        int shownRotation = -1;
        QString shownDataUrl;
    };
    // Moves a session along with the clock: preparing -> code -> expired.
    void advance(Session& session, const QDateTime& now);
    QString dataUrlFor(Session& session, const QDateTime& now);

    QHash<qint64, Session> m_sessions;
};

} // namespace kalvento::demo
