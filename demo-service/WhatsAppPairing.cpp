/*
 * Simulates linking a phone through a changing QR code, with one session per tenant. No timer
 * runs: status, connected, scan and ban first call advance, which derives from the start time and
 * the time passed in whether a code is due or has expired. Callers must therefore take these times
 * from the same clock they used for start.
 */
#include "WhatsAppPairing.h"

#include "QrPng.h"

#include <QRandomGenerator>

namespace kalvento::demo {

namespace {
// Gives the number of the code due, or -1 while preparing. At 2 s it is 0, at 22 s it is 1, and at
// 122 s it reaches 6, which advance treats as expired. The sign is tested first because integer
// division rounds toward zero and would turn the preparing time into 0.
int rotationAt(const QDateTime& startedAt, const QDateTime& now)
{
    const qint64 shownFor = startedAt.msecsTo(now) - WhatsAppPairing::preparingMs;
    return shownFor < 0 ? -1 : int(shownFor / WhatsAppPairing::rotationMs);
}

QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}
} // namespace

void WhatsAppPairing::start(qint64 tenantId, const QDateTime& now)
{
    Session session;
    session.status = QStringLiteral("pending");
    session.startedAt = now;
    session.nonce = QString::number(QRandomGenerator::global()->generate64(), 36);
    // Replaces any earlier session of the tenant, whatever its status, so an old error, phone
    // number or picture does not carry over.
    m_sessions.insert(tenantId, session);
}

void WhatsAppPairing::stop(qint64 tenantId)
{
    auto it = m_sessions.find(tenantId);
    if (it == m_sessions.end())
        return;
    // The entry stays in the hash, so status keeps reporting a disconnected session instead of
    // null.
    it->status = QStringLiteral("disconnected");
    it->shownDataUrl.clear();
}

void WhatsAppPairing::advance(Session& session, const QDateTime& now)
{
    // Only waiting sessions follow the clock; a connected one does not time out, and a banned or
    // disconnected one stays so until the next start.
    if (session.status != QLatin1String("pending") && session.status != QLatin1String("qr_ready"))
        return;
    const int rotation = rotationAt(session.startedAt, now);
    // Tested first because a session nobody asked about can pass straight from pending to expired.
    if (rotation >= rotationsBeforeExpiry) {
        session.status = QStringLiteral("disconnected");
        session.lastErrorKey = QStringLiteral("qr_expired");
        session.shownDataUrl.clear();
    } else if (rotation >= 0) {
        session.status = QStringLiteral("qr_ready");
    }
}

QString WhatsAppPairing::dataUrlFor(Session& session, const QDateTime& now)
{
    const int rotation = rotationAt(session.startedAt, now);
    // The picture is drawn once per rotation and reused for repeated polls. status calls this only
    // for qr_ready, when the rotation is at least 0, so the initial -1 forces the first drawing.
    if (rotation != session.shownRotation) {
        // What a phone would read: the session and the code's turn, nothing secret.
        session.shownRotation = rotation;
        session.shownDataUrl =
            qrCodeDataUrl(QStringLiteral("kalvento-demo-pairing:%1:%2").arg(session.nonce).arg(rotation));
    }
    return session.shownDataUrl;
}

QJsonObject WhatsAppPairing::status(qint64 tenantId, const QDateTime& now)
{
    auto it = m_sessions.find(tenantId);
    if (it == m_sessions.end())
        return {{"session", QJsonValue()}};
    advance(*it, now);
    const bool showsCode = it->status == QLatin1String("qr_ready");
    return {
        {"session", QJsonObject{{"status", it->status},
                                {"qr_data_url", showsCode ? QJsonValue(dataUrlFor(*it, now)) : QJsonValue()},
                                {"phone_number", textOrNull(it->phoneNumber)},
                                {"last_error_key", textOrNull(it->lastErrorKey)}}}};
}

bool WhatsAppPairing::connected(qint64 tenantId, const QDateTime& now)
{
    auto it = m_sessions.find(tenantId);
    if (it == m_sessions.end())
        return false;
    advance(*it, now);
    return it->status == QLatin1String("connected");
}

int WhatsAppPairing::scan(const QString& phoneNumber, const QDateTime& now)
{
    int count = 0;
    for (Session& session : m_sessions) {
        // Without this a code that ran out unnoticed could still be scanned, and one that became
        // due since the last poll would be missed.
        advance(session, now);
        if (session.status != QLatin1String("qr_ready"))
            continue;
        session.status = QStringLiteral("connected");
        session.phoneNumber = phoneNumber;
        session.lastErrorKey.clear();
        session.shownDataUrl.clear();
        ++count;
    }
    return count;
}

int WhatsAppPairing::ban(const QString& errorKey, const QDateTime& now)
{
    int count = 0;
    for (Session& session : m_sessions) {
        advance(session, now);
        if (session.status == QLatin1String("disconnected") || session.status == QLatin1String("banned"))
            continue;
        session.status = QStringLiteral("banned");
        session.lastErrorKey = errorKey;
        session.shownDataUrl.clear();
        ++count;
    }
    return count;
}

} // namespace kalvento::demo
