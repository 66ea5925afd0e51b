/*
 * Takes a request to send a text message, now or later, and turns it into a stored message and a
 * credit booking. readSendRequest() checks the whole JSON first, then send() compares the cost
 * with the available credit, inserts the message, books the credit, writes the audit entry and
 * replies. Both refusals come before the insert, so a refused request leaves neither a message nor
 * a booking. An immediate send and a scheduled one differ in status, due time and kind of booking.
 */
#include "Audit.h"
#include "Delivery.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"
#include "Recipients.h"
#include "SmsParts.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace kalvento::demo {
namespace {

constexpr int maxListedRecipientErrors = 5;
constexpr qint64 maxScheduleDays = 730;

// An invalid scheduledAt means an immediate send, and an empty originator means that none was
// given.
struct SendRequest {
    QStringList recipients;
    QString body;
    QString originator;
    QDateTime scheduledAt;
    SmsMetrics metrics;
};

// Goes on after an error so that the client gets all of them at once. errors must not be null and
// must be empty on entry, since the result is decided by whether it holds anything at the end.
std::optional<SendRequest> readSendRequest(const RouteContext& ctx, const QDateTime& now, QJsonObject* errors)
{
    SendRequest r;
    const Lang lang = ctx.lang;
    // Appends to the field's list, so a second message for the same field does not replace the
    // first.
    auto fail = [errors](const QString& field, const QString& message) {
        QJsonArray list = errors->value(field).toArray();
        list.append(message);
        errors->insert(field, list);
    };

    // A list of numbers, or one text split by the composer's own rule.
    const QJsonValue recipients = ctx.json.value("recipients");
    if (recipients.isArray()) {
        int listed = 0;
        const QJsonArray array = recipients.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString number = array[i].toString().trimmed();
            // listed grows only for invalid numbers, as && stops at a valid one. With seven
            // invalid numbers the first five are reported, each under its own index, such as
            // "recipients.3" for the fourth item.
            if (!isValidRecipient(number) && listed++ < maxListedRecipientErrors)
                fail(QStringLiteral("recipients.%1").arg(i),
                     demoText(lang, "recipientInvalid").arg(number.left(20)));
            // Invalid and repeated numbers stay in the list, so indexes match the request and a
            // number sent twice is also counted twice in the cost.
            r.recipients.append(number);
        }
    } else if (recipients.isString()) {
        r.recipients = parseRecipients(recipients.toString());
        int listed = 0;
        for (qsizetype i = 0; i < r.recipients.size(); ++i)
            if (!isValidRecipient(r.recipients[i]) && listed++ < maxListedRecipientErrors)
                fail(QStringLiteral("recipients.%1").arg(i),
                     demoText(lang, "recipientInvalid").arg(r.recipients[i].left(20)));
    }
    // Also catches a missing field and a value that is neither an array nor a string, as both
    // leave the list empty.
    if (r.recipients.isEmpty())
        fail("recipients", demoText(lang, "recipientsRequired"));
    else if (r.recipients.size() > SmsLimits::maxRecipients)
        fail("recipients", demoText(lang, "recipientsTooMany").arg(SmsLimits::maxRecipients));

    const QJsonValue body = ctx.json.value("body");
    r.body = body.toString();
    r.metrics = measureSms(r.body);
    if (!body.isString() || r.body.trimmed().isEmpty())
        fail("body", demoText(lang, "bodyRequired"));
    else if (r.metrics.tooLong)
        fail("body", demoText(lang, "bodyTooLong").arg(SmsLimits::maxParts).arg(r.metrics.parts));

    const QJsonValue originator = ctx.json.value("originator");
    // Null and missing both mean that no sender was chosen. An empty text is refused, because the
    // pattern wants at least one character.
    if (!originator.isUndefined() && !originator.isNull()) {
        static const QRegularExpression sender(QStringLiteral("^[A-Za-z0-9 .-]{1,11}$"));
        r.originator = originator.toString().trimmed();
        if (!originator.isString() || !sender.match(r.originator).hasMatch())
            fail("originator", demoText(lang, "originatorInvalid"));
    }

    const QJsonValue scheduled = ctx.json.value("scheduled_at");
    if (!scheduled.isUndefined() && !scheduled.isNull()) {
        // A time without an offset is read as local time. A time equal to now is already past,
        // while one exactly at the upper limit still passes.
        r.scheduledAt = QDateTime::fromString(scheduled.toString().trimmed(), Qt::ISODateWithMs);
        if (!scheduled.isString() || !r.scheduledAt.isValid())
            fail("scheduled_at", demoText(lang, "scheduledAtInvalid"));
        else if (r.scheduledAt <= now)
            fail("scheduled_at", demoText(lang, "scheduledAtPast"));
        else if (r.scheduledAt > now.addDays(maxScheduleDays))
            fail("scheduled_at", demoText(lang, "scheduledAtTooFar").arg(maxScheduleDays));
    }
    if (!errors->isEmpty())
        return std::nullopt;
    return r;
}

class SmsRoutes {
public:
    explicit SmsRoutes(DemoService& service) : m_service(service) {}

    HttpReply send(RouteContext& ctx)
    {
        const QDateTime now = m_service.now();
        QJsonObject errors;
        const auto request = readSendRequest(ctx, now, &errors);
        if (!request)
            return validationReply(ctx.lang, errors);

        const Tenant& tenant = *ctx.tenant;
        const qint64 needed = neededCredit(request->metrics.parts, request->recipients.size());
        // Needing exactly what is available is allowed: 50 needed with 50 available passes, 51
        // does not.
        if (needed > tenant.available()) {
            const QString detail =
                demoText(ctx.lang, "insufficientBalance").arg(tenant.available()).arg(needed);
            return problemReply(ctx.lang, Problem::InsufficientBalance,
                                {{"detail", detail}, {"available", tenant.available()}, {"needed", needed}});
        }

        const bool scheduled = request->scheduledAt.isValid();
        Message message;
        message.tenantId = tenant.id;
        message.userId = ctx.user->id;
        // The fixed name stands in when the request gave no sender, so the stored message has one
        // in either case.
        message.originator = request->originator.isEmpty() ? QStringLiteral("KALVENTO") : request->originator;
        message.body = request->body;
        message.status = scheduled ? QStringLiteral("scheduled") : QStringLiteral("queued");
        message.encoding =
            request->metrics.encoding == SmsEncoding::Gsm7 ? QStringLiteral("GSM7") : QStringLiteral("UCS2");
        message.parts = request->metrics.parts;
        message.cost = needed;
        message.gateway = QStringLiteral("demo");
        message.createdAt = now;
        message.scheduledAt = request->scheduledAt;
        // The gateway picks an immediate send up at once; a scheduled one when it fires.
        if (!scheduled)
            message.deliveryDueAt = now.addSecs(Delivery::queuedSeconds);
        for (const QString& number : request->recipients)
            message.recipients.append({number, QStringLiteral("queued"), {}, 0, {}});
        // The insert comes before the booking because the ledger note needs the new id.
        const qint64 id = m_service.store().messages().insert(message);

        // Credit is held first; an immediate send spends it at once, a scheduled one keeps it held.
        const QString note = QStringLiteral("SMS #%1").arg(id);
        CreditLedger& ledger = m_service.store().ledger();
        // The reply takes its available credit from this result, since ctx.tenant still holds the
        // figures from before the booking.
        const Credit after = scheduled ? ledger.reserve(tenant.id, needed, note, now)
                                       : ledger.deduct(tenant.id, needed, QStringLiteral("send"), note, now);
        recordAudit(m_service, ctx,
                    {"sms.sent", auditEntity::message, id,
                     QJsonObject{{"recipients_count", request->recipients.size()},
                                 {"parts", message.parts},
                                 {"credits", needed},
                                 {"originator", message.originator},
                                 {"scheduled", scheduled}}});

        return dataReply(
            {{"id", id},
             {"status", message.status},
             {"recipients_count", request->recipients.size()},
             {"parts", message.parts},
             {"encoding", message.encoding},
             {"credits", needed},
             {"scheduled_at", scheduled ? QJsonValue(isoTime(message.scheduledAt)) : QJsonValue()},
             {"available", after.available()}});
    }

private:
    DemoService& m_service;
};

} // namespace

void addSmsRoutes(Router& router, DemoService& service)
{
    // The lambda keeps this object alive for as long as the route exists; the service must outlive
    // both.
    auto routes = std::make_shared<SmsRoutes>(service);
    // The last argument marks the route as sending, which add() leaves off by default.
    router.add(
        "POST", "/v1/sms/send", Access::Panel, [routes](RouteContext& c) { return routes->send(c); }, true);
}

} // namespace kalvento::demo
