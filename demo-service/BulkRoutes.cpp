/*
 * Creates, lists, reports and cancels bulk SMS campaigns, and simulates their sending. Creating
 * one validates the form, counts the recipients, takes the credit and stores the campaign as
 * queued; no message is sent here. Sending is pure arithmetic on the clock: advance derives the
 * status and counts from the start time, called by the periodic work that addBulkCampaignWork
 * registers and by cancel. Credit is taken in full at creation, and failed or unsent recipients
 * are paid back through the ledger, so the cost per recipient must stay the same throughout.
 */
#include "Audit.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"
#include "SmsParts.h"
#include "upload/MultipartForm.h"
#include "upload/NumberFiles.h"
#include "upload/RequestGate.h"
#include "upload/WorkbookUploads.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace kalvento::demo {
namespace {

constexpr qint64 maxScheduleDays = 365;
// A campaign starts this long after it was created (or at its time) and takes this long to send.
constexpr qint64 startDelayMs = 2000;
// The duration does not depend on the size of the campaign, so a larger one sends more recipients
// per second.
constexpr qint64 sendDurationMs = 45000;
// Every 25th recipient fails, so the demo shows failures and refunds.
constexpr qint64 failEvery = 25;

// An invalid time, such as the finish of a campaign still running, becomes JSON null.
QJsonValue timeOrNull(const QDateTime& time)
{
    return time.isValid() ? QJsonValue(isoTime(time)) : QJsonValue();
}

QJsonObject campaignJson(const BulkCampaign& c)
{
    return {{"id", c.id},
            {"name", c.name},
            {"status", c.status},
            {"source_type", c.sourceType},
            {"total_recipients", c.totalRecipients},
            {"sent_count", c.sentCount},
            {"failed_count", c.failedCount},
            {"progress_percent", c.percent()},
            {"parts", c.parts},
            {"originator", c.originator},
            {"body", c.body},
            {"created_at", timeOrNull(c.createdAt)},
            {"scheduled_at", timeOrNull(c.scheduledAt)},
            {"started_at", timeOrNull(c.startedAt)},
            {"finished_at", timeOrNull(c.finishedAt)}};
}

// The progress answer is flat: its keys stand at the top level.
QJsonObject progressJson(const BulkCampaign& c)
{
    return {{"id", c.id},
            {"status", c.status},
            {"total_recipients", c.totalRecipients},
            {"sent_count", c.sentCount},
            {"failed_count", c.failedCount},
            {"progress_percent", c.percent()},
            {"is_active", c.isActive()},
            {"is_final", !c.isActive()},
            {"started_at", timeOrNull(c.startedAt)},
            {"finished_at", timeOrNull(c.finishedAt)},
            {"error_text", c.errorText}};
}

// A schedule can delay the start but not bring it forward: a campaign created at 12:00:00 and
// scheduled for 12:00:01 still starts at 12:00:02.
QDateTime startTime(const BulkCampaign& c)
{
    const QDateTime earliest = c.createdAt.addMSecs(startDelayMs);
    return c.scheduledAt.isValid() && c.scheduledAt > earliest ? c.scheduledAt : earliest;
}

// The deduction at creation carries this same note, which ties a campaign's charge and refunds
// together in the ledger.
QString refundNote(const BulkCampaign& c)
{
    return QStringLiteral("Bulk #%1").arg(c.id);
}

// Moves a campaign to where the clock says it is; harmless to run again for the same time.
void advance(BulkCampaign& c, const QDateTime& now, CreditLedger& ledger)
{
    // The start is recorded as the computed time, not as `now`, so a late call loses no progress.
    // If a campaign created at 12:00:00 is first looked at at 12:00:10, it started at 12:00:02 and
    // 8 seconds count as elapsed.
    if (c.status == u"queued") {
        if (now < startTime(c))
            return;
        c.status = QStringLiteral("processing");
        c.startedAt = startTime(c);
    }
    const qint64 elapsed = c.startedAt.msecsTo(now);
    // Adding sendDurationMs - 1 rounds the division up. With 100 recipients and 8000 ms elapsed,
    // (800000 + 44999) / 45000 gives 18. Negative elapsed time counts as zero, and the total caps
    // the result.
    const qint64 processed =
        qMin(c.totalRecipients,
             (c.totalRecipients * qMax<qint64>(0, elapsed) + sendDurationMs - 1) / sendDurationMs);
    // Both counts are worked out afresh from `processed`, not added to the old ones. The division
    // rounds down: 18 processed gives no failures, 100 gives 4 failed and 96 sent.
    c.failedCount = processed / failEvery;
    c.sentCount = processed - c.failedCount;
    if (processed < c.totalRecipients)
        return;
    c.status = c.failedCount > 0 ? QStringLiteral("partial") : QStringLiteral("completed");
    c.finishedAt = c.startedAt.addMSecs(sendDurationMs);
    // Credit is counted in message parts, so 4 failed recipients of a two-part text give back 8.
    if (c.failedCount > 0)
        ledger.credit(c.tenantId, c.failedCount * c.parts, QStringLiteral("refund"), refundNote(c), now);
}

class BulkRoutes {
public:
    explicit BulkRoutes(DemoService& service) : m_service(service) {}

    // Field errors are gathered and returned together, so the user sees them all at once. Only a
    // broken form, an oversized file or a busy workbook reader answers straight away. Nothing is
    // stored or charged until every check, including the balance, has passed.
    HttpReply create(RouteContext& ctx)
    {
        const Lang lang = ctx.lang;
        QString parseError;
        // When the request carries a prepared upload, its form is already parsed and is used as it
        // is; otherwise the body is parsed here.
        const PreparedUpload* upload = ctx.request.upload.get();
        const auto form =
            upload ? std::optional(upload->form)
                   : parseMultipart(ctx.request.body, multipartBoundary(ctx.request.header("content-type")),
                                    &parseError);
        if (!form)
            return problemReply(lang, Problem::BadRequest, {{"detail", demoText(lang, "multipartInvalid")}});

        QJsonObject errors;
        // Inserting again under the same field replaces the earlier message, so each field reports
        // one message at most.
        auto fail = [&](const QString& field, const QString& message) {
            errors.insert(field, QJsonArray{message});
        };
        // A missing part, or a file sent under a text field's name, reads as an empty string.
        auto text = [&](const char* name) {
            const FormPart* part = form->part(QLatin1String(name));
            return part && !part->isFile() ? part->text() : QString();
        };

        BulkCampaign c;
        c.tenantId = ctx.tenant->id;
        c.userId = ctx.user->id;
        // This one timestamp serves the schedule checks, the start time and the ledger entry, so
        // they cannot disagree.
        c.createdAt = m_service.now();
        c.name = text("name").trimmed();
        if (c.name.size() < 3)
            fail("name", demoText(lang, "bulkNameTooShort"));
        else if (c.name.size() > 150)
            fail("name", demoText(lang, "fieldTooLong").arg(150));
        // The body is measured and stored untrimmed, because the spaces around it are part of what
        // is sent; trimming only decides whether it is blank. The part count found here sets the
        // price and every later refund.
        c.body = text("body");
        const SmsMetrics metrics = measureSms(c.body);
        c.parts = metrics.parts;
        if (c.body.trimmed().isEmpty())
            fail("body", demoText(lang, "bodyRequired"));
        else if (metrics.tooLong)
            fail("body", demoText(lang, "bodyTooLong").arg(SmsLimits::maxParts).arg(metrics.parts));

        c.originator = QStringLiteral("KALVENTO");
        // The default sender applies only when the field is absent. A field sent empty fails the
        // pattern, which needs 1 to 11 characters.
        if (form->part("originator")) {
            static const QRegularExpression sender(QStringLiteral("^[A-Za-z0-9 .-]{1,11}$"));
            const QString originator = text("originator").trimmed();
            if (!sender.match(originator).hasMatch())
                fail("originator", demoText(lang, "originatorInvalid"));
            c.originator = originator;
        }
        // Leaving the field out means sending at once, while an empty value is an error. A time
        // exactly 365 days ahead is still accepted.
        if (form->part("scheduled_at")) {
            c.scheduledAt = QDateTime::fromString(text("scheduled_at").trimmed(), Qt::ISODateWithMs);
            if (!c.scheduledAt.isValid())
                fail("scheduled_at", demoText(lang, "scheduledAtInvalid"));
            else if (c.scheduledAt <= c.createdAt)
                fail("scheduled_at", demoText(lang, "scheduledAtPast"));
            else if (c.scheduledAt > c.createdAt.addDays(maxScheduleDays))
                fail("scheduled_at", demoText(lang, "scheduledAtTooFar").arg(maxScheduleDays));
        }

        QStringList numbers;
        c.sourceType = text("source_type");
        if (c.sourceType == u"manual") {
            numbers = numbersFromText(text("manual_recipients").toUtf8());
            // Blank input and text without a usable number get different messages.
            if (text("manual_recipients").trimmed().isEmpty())
                fail("manual_recipients", demoText(lang, "manualRecipientsRequired"));
            else if (numbers.isEmpty())
                fail("manual_recipients", demoText(lang, "fileNoNumbers"));
        } else if (c.sourceType == u"file") {
            const FormPart* file = form->part("file");
            if (!file || !file->isFile()) {
                fail("file", demoText(lang, "fileRequired"));
            } else if (file->size > maxUploadBytes) {
                return problemReply(
                    lang, Problem::PayloadTooLarge,
                    {{"detail", demoText(lang, "fileTooLarge").arg(maxUploadBytes / (1024 * 1024))},
                     {"max_bytes", maxUploadBytes}});
            } else {
                NumberFileResult read;
                // Files that are not workbooks are read here from their stored copy; the uploaded
                // name goes along as well, since the stored path need not have the same extension.
                if (!workbookKind(file->fileName)) {
                    read = readNumberFile(file->file->fileName(), file->fileName);
                } else if (upload && upload->busy) {
                    return problemReply(lang, Problem::ServiceUnavailable);
                } else {
                    // Read beforehand in the reader process; the route never waits for it.
                    read = numberFileResult(numbersFromCells(upload ? upload->workbookCells : std::nullopt));
                }
                numbers = read.numbers;
                if (read.problem == NumberFileProblem::wrongExtension)
                    fail("file", demoText(lang, "fileWrongExtension"));
                else if (read.problem == NumberFileProblem::unreadable)
                    fail("file", demoText(lang, "fileUnreadable"));
                else if (read.problem == NumberFileProblem::noNumbers)
                    fail("file", demoText(lang, "fileNoNumbers"));
            }
        } else {
            fail("source_type", demoText(lang, "sourceTypeInvalid"));
        }
        if (!errors.isEmpty())
            return validationReply(lang, errors);

        // Only the number of recipients goes into the campaign; the phone numbers themselves are
        // dropped when this call ends.
        c.totalRecipients = numbers.size();
        const qint64 needed = neededCredit(c.parts, c.totalRecipients);
        // A balance that exactly covers the need is enough.
        if (needed > ctx.tenant->available()) {
            const QString detail =
                demoText(lang, "insufficientBalance").arg(ctx.tenant->available()).arg(needed);
            return problemReply(
                lang, Problem::InsufficientBalance,
                {{"detail", detail}, {"available", ctx.tenant->available()}, {"needed", needed}});
        }
        c.status = QStringLiteral("queued");
        // The insert must come before the deduction and the audit entry, because both use the new
        // id.
        c.id = m_service.store().bulk().insert(c);
        m_service.store().ledger().deduct(c.tenantId, needed, QStringLiteral("send"), refundNote(c),
                                          c.createdAt);
        recordAudit(
            m_service, ctx,
            {"sms.sent", auditEntity::bulkCampaign, c.id,
             QJsonObject{{"name", c.name}, {"recipients_count", c.totalRecipients}, {"credits", needed}}});
        return dataReply(campaignJson(c), 201);
    }

    HttpReply list(RouteContext& ctx)
    {
        QJsonObject errors;
        const auto page = readPageRequest(ctx.request, ctx.lang, &errors);
        if (!page)
            return validationReply(ctx.lang, errors);
        const QString status = ctx.request.query.queryItemValue("status", QUrl::FullyDecoded).trimmed();
        QList<ListRow> rows;
        for (const BulkCampaign& c :
             m_service.store().bulk().page(ctx.tenant->id, status, page->before(), page->fetchLimit()))
            rows.append({c.id, campaignJson(c)});
        return pageReply(rows, *page);
    }

    HttpReply get(RouteContext& ctx)
    {
        const auto c = find(ctx);
        return c ? dataReply(campaignJson(*c)) : problemReply(ctx.lang, Problem::NotFound);
    }

    // Reports the counts as last saved and does not advance the campaign, so they are as fresh as
    // the last periodic run.
    HttpReply progress(RouteContext& ctx)
    {
        const auto c = find(ctx);
        return c ? jsonReply(200, progressJson(*c)) : problemReply(ctx.lang, Problem::NotFound);
    }

    HttpReply cancel(RouteContext& ctx)
    {
        auto c = find(ctx);
        if (!c)
            return problemReply(ctx.lang, Problem::NotFound);
        const QDateTime now = m_service.now();
        advance(*c, now, m_service.store().ledger());
        if (!c->isActive()) {
            m_service.store().bulk().saveProgress(*c);
            return problemReply(ctx.lang, Problem::Validation,
                                {{"detail", demoText(ctx.lang, "campaignNotActive")}});
        }
        // With 60 of 100 recipients processed, 58 are sent and 2 failed, leaving 40 unsent. For a
        // two-part text the refund below is (40 + 2) * 2 = 84; the 58 sent stay paid.
        const qint64 unsent = c->totalRecipients - c->sentCount - c->failedCount;
        c->status = QStringLiteral("cancelled");
        c->finishedAt = now;
        m_service.store().bulk().saveProgress(*c);
        // What was not sent, and what failed, goes back to the account.
        const qint64 refund = (unsent + c->failedCount) * c->parts;
        if (refund > 0)
            m_service.store().ledger().credit(c->tenantId, refund, QStringLiteral("refund"), refundNote(*c),
                                              now);
        return dataReply(campaignJson(*c));
    }

private:
    // The tenant id is part of the lookup, so an id belonging to another tenant is answered as not
    // found. An id too long for 64 bits converts to 0.
    std::optional<BulkCampaign> find(const RouteContext& ctx)
    {
        return m_service.store().bulk().find(ctx.tenant->id, ctx.captures.value(0).toLongLong());
    }

    DemoService& m_service;
};

} // namespace

void addBulkRoutes(Router& router, DemoService& service)
{
    // The lambdas keep the handler object alive together; the service is only referenced and must
    // outlive the router's use of them.
    auto routes = std::make_shared<BulkRoutes>(service);
    router.add(
        "POST", "/v1/panel/bulk-sms", Access::Panel, [routes](RouteContext& c) { return routes->create(c); },
        true);
    router.add("GET", "/v1/panel/bulk-sms", Access::Panel,
               [routes](RouteContext& c) { return routes->list(c); });
    router.add("GET", "/v1/panel/bulk-sms/(\\d+)", Access::Panel,
               [routes](RouteContext& c) { return routes->get(c); });
    router.add("GET", "/v1/panel/bulk-sms/(\\d+)/progress", Access::Panel,
               [routes](RouteContext& c) { return routes->progress(c); });
    router.add("POST", "/v1/panel/bulk-sms/(\\d+)/cancel", Access::Panel,
               [routes](RouteContext& c) { return routes->cancel(c); });
}

void addBulkCampaignWork(DueWork& work, DemoService& service)
{
    // advance changes only the campaign object in memory, apart from any ledger refund, so
    // saveProgress has to follow it for the new status and counts to be stored.
    work.add([&service](const QDateTime& now) {
        for (BulkCampaign& c : service.store().bulk().active()) {
            advance(c, now, service.store().ledger());
            service.store().bulk().saveProgress(c);
        }
    });
}

} // namespace kalvento::demo
