/*
 * Fills a tenant's audit log with made-up events by cycling through fixed samples, the given
 * actors and a few addresses. Each index gives the same mix on every run; only the times move with
 * the given now. The events go into the store one by one, oldest first.
 */
#include "AuditSeed.h"

#include "Audit.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kalvento::demo {

namespace {
struct Sample {
    const char* action;
    const char* entityType;
    // A null payload leaves the event's payload empty.
    const char* payload; // JSON text, or nullptr
};

const Sample samples[] = {
    {"login", auditEntity::user, R"({"device_name":"Kalvento Linux"})"},
    {"sms.sent", auditEntity::message,
     R"({"recipients_count":2,"parts":1,"originator":"KALVENTO","recipients":["905321112233","905441234567"]})"},
    {"contact.created", auditEntity::contact, R"({"name":"Elif Kaya","msisdn":"905331234567"})"},
    {"template.updated", auditEntity::smsTemplate,
     R"({"name":"Randevu hatırlatma","changes":{"is_active":true}})"},
    {"logout", auditEntity::user, nullptr},
    {"sms.sent", auditEntity::message, R"({"recipients_count":1,"parts":2,"originator":"KALVENTO"})"},
    {"contact.updated", auditEntity::contact, R"({"changes":{"email":"elif.kaya@example.com"}})"},
    {"scheduled_message.cancelled", auditEntity::message, R"({"released_credits":4})"},
    {"token.created", "App\\Models\\PersonalAccessToken", R"({"name":"CRM entegrasyonu"})"},
    {"contact.deleted", auditEntity::contact, R"({"name":"Eski Kayıt"})"},
    {"template.created", auditEntity::smsTemplate, R"({"name":"Kampanya duyurusu"})"},
    {"kvkk.consent", auditEntity::user, R"({"version":"2024-01"})"},
    {"webhook.updated", "App\\Models\\Tenant", R"({"url":"https://crm.example.com/hooks/sms"})"},
    {"sms.sent", "", R"({"recipients_count":340,"bulk":true})"},
    {"template.deleted", auditEntity::smsTemplate, nullptr},
    {"2fa.enabled", auditEntity::user, nullptr},
    {"export.downloaded", "", R"({"format":"csv"})"},
};

const char* const addresses[] = {"85.105.12.34", "88.247.101.7", "176.88.40.212", "2a02:ff0:3c1:9e4::17"};
} // namespace

void seedAuditTrail(AuditStore& audit, qint64 tenantId, const QList<AuditActor>& actors, const QDateTime& now)
{
    constexpr int count = 160;
    const qsizetype sampleCount = qsizetype(std::size(samples));
    // Spread from 75 to 2 days before now, oldest first, so ids follow time; today's events are the
    // session's own.
    for (int i = 0; i < count; ++i) {
        // The step of 7 shares no factor with the 17 samples, so 17 events in a row use each
        // sample once, in mixed order: 0, 7, 14, 4 and so on.
        const Sample& sample = samples[(i * 7) % sampleCount];
        // The list of actors must not be empty, as its size is the divisor here.
        const AuditActor& actor = actors[(i * 3) % actors.size()];
        AuditEvent event;
        event.tenantId = tenantId;
        event.userId = actor.id;
        event.userName = actor.name;
        event.action = QString::fromLatin1(sample.action);
        event.entityType = QString::fromLatin1(sample.entityType);
        if (!event.entityType.isEmpty())
            event.entityId = QString::number(1000 + i);
        event.ip = QString::fromLatin1(addresses[i % std::size(addresses)]);
        // Payloads hold Turkish letters, so they are read as UTF-8; the other sample texts are
        // plain ASCII.
        if (sample.payload)
            event.payload = QString::fromUtf8(sample.payload);
        // Each step is 73 days / 160 = 39420 seconds, just under 11 hours. Event 0 lies 75 days
        // back and event 159 about two and a half.
        event.createdAt = now.addSecs(-qint64(75 * 86400) + qint64(i) * (73 * 86400) / count);
        audit.insert(event);
    }
}

} // namespace kalvento::demo
