/*
 * Lets a tenant create child tenants and hand them credit. A transfer passes its checks, then
 * takes the amount from the reseller's ledger, gives it to the child through giveChild and is
 * recorded as a row; a reversal moves the credit back and adds a second row. The reseller pays
 * from its ledger whatever the kind, while the child gets SMS credit in its own ledger or WhatsApp
 * or Telegram credits in its channel settings. The handlers keep no state between calls; what they
 * change lives in the service's stores.
 */
#include "Audit.h"
#include "Credentials.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace kalvento::demo {
namespace {

constexpr int maxTransferPageSize = 100;

// The kinds a transfer may carry. childHolds takes whatever is neither sms nor whatsapp for
// telegram, so a new kind needs a change there too.
bool isTransferKind(const QString& kind)
{
    return kind == QLatin1String("sms") || kind == QLatin1String("whatsapp") ||
           kind == QLatin1String("telegram");
}

// Shared by transfers, transfer and reverse, so the three send the same shape. An empty note goes
// out as null.
QJsonObject transferJson(const ResellerTransfer& t)
{
    return {{"id", t.id},
            {"child_tenant_id", t.childId},
            {"child_name", t.childName},
            {"kind", t.kind},
            {"amount", t.amount},
            {"note", t.note.isEmpty() ? QJsonValue() : QJsonValue(t.note)},
            {"user_name", t.userName},
            {"is_reverse", t.isReverse},
            {"reversed", t.reversed},
            {"created_at", isoTime(t.createdAt)}};
}

class ResellerRoutes {
public:
    explicit ResellerRoutes(DemoService& service) : m_service(service) {}

    HttpReply children(RouteContext& ctx)
    {
        ResellerStore& store = m_service.store().resellers();
        QJsonArray list;
        for (const ResellerChild& child : store.children(ctx.tenant->id))
            list.append(QJsonObject{
                {"id", child.id}, {"name", child.name}, {"slug", child.slug}, {"balance", child.balance}});
        // No value means that no limit is set, and the client gets null, which differs from a
        // limit of 0.
        const std::optional<qint64> limit = store.creditLimit(ctx.tenant->id);
        const QJsonObject reseller{{"available", ctx.tenant->available()},
                                   {"distributed_total", store.distributedTotal(ctx.tenant->id)},
                                   {"credit_limit", limit ? QJsonValue(*limit) : QJsonValue()}};
        return jsonReply(200, {{"data", list}, {"reseller", reseller}});
    }

    HttpReply createChild(RouteContext& ctx)
    {
        auto text = [&](const char* key) { return ctx.json.value(QLatin1String(key)).toString(); };
        const QString name = text("name").trimmed();
        const QString slug = text("slug").trimmed();
        const QString adminName = text("admin_name").trimmed();
        // Lower-cased before both the lookup and the insert, so spellings that differ only in case
        // count as one address.
        const QString adminEmail = text("admin_email").trimmed().toLower();
        // Not trimmed, unlike the other fields: outer spaces are part of the password.
        const QString password = text("admin_password");

        QJsonObject errors;
        auto check = [&](const char* key, const QString& value, int maxLength) {
            if (value.isEmpty())
                errors.insert(QLatin1String(key), QJsonArray{demoText(ctx.lang, "fieldRequired")});
            else if (value.size() > maxLength)
                errors.insert(QLatin1String(key),
                              QJsonArray{demoText(ctx.lang, "fieldTooLong").arg(maxLength)});
        };
        check("name", name, 120);
        check("slug", slug, 60);
        check("admin_name", adminName, 120);
        check("admin_email", adminEmail, 160);
        static const QRegularExpression slugPattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
        // These checks run only if the field has no error yet, so the first message stays and the
        // store is asked only about a well-formed slug.
        if (!errors.contains("slug") && !slugPattern.match(slug).hasMatch())
            errors.insert("slug", QJsonArray{demoText(ctx.lang, "slugInvalid")});
        else if (!errors.contains("slug") && m_service.store().resellers().slugTaken(slug))
            errors.insert("slug", QJsonArray{demoText(ctx.lang, "slugTaken")});
        if (!errors.contains("admin_email") && !adminEmail.contains(QLatin1Char('@')))
            errors.insert("admin_email", QJsonArray{demoText(ctx.lang, "emailInvalid")});
        else if (!errors.contains("admin_email") && m_service.store().users().findByEmail(adminEmail))
            errors.insert("admin_email", QJsonArray{demoText(ctx.lang, "emailTaken")});
        // Lengths of exactly 10 and 120 pass. QString counts UTF-16 units, so an emoji takes at
        // least two.
        if (password.size() < 10 || password.size() > 120)
            errors.insert("admin_password",
                          QJsonArray{password.size() < 10 ? demoText(ctx.lang, "fieldTooShort").arg(10)
                                                          : demoText(ctx.lang, "fieldTooLong").arg(120)});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);

        Tenant child;
        child.name = name;
        child.slug = slug;
        child.status = QStringLiteral("active");
        child.parentId = ctx.tenant->id;
        // The insert yields the id that the admin's tenantId needs, so the tenant has to come
        // first.
        child.id = m_service.store().tenants().insert(child);
        User admin;
        admin.tenantId = child.id;
        admin.name = adminName;
        admin.email = adminEmail;
        admin.role = QStringLiteral("admin");
        // The salt must be set before the next line, which makes the hash from it. The user record
        // gets the hash, not the password.
        admin.passwordSalt = newSalt();
        admin.passwordHash = hashPassword(admin.passwordSalt, password);
        const qint64 adminId = m_service.store().users().insert(admin);
        recordAudit(m_service, ctx,
                    {QStringLiteral("user.invited"), QString::fromLatin1(auditEntity::user), adminId,
                     QJsonObject{{"email", adminEmail}, {"tenant", child.name}}});
        return dataReply({{"id", child.id}, {"name", child.name}, {"slug", child.slug}, {"balance", 0}}, 201);
    }

    HttpReply transfers(RouteContext& ctx)
    {
        bool pageOk = true;
        bool sizeOk = true;
        const QString pageText = ctx.request.query.queryItemValue("page");
        const QString sizeText = ctx.request.query.queryItemValue("per_page");
        // A missing value takes the default and leaves its flag true; text such as abc gives 0 and
        // clears the flag.
        const int page = pageText.isEmpty() ? 1 : pageText.toInt(&pageOk);
        const int perPage = sizeText.isEmpty() ? 30 : sizeText.toInt(&sizeOk);
        QJsonObject errors;
        if (!pageOk || page < 1)
            errors.insert("page", QJsonArray{demoText(ctx.lang, "amountInvalid")});
        if (!sizeOk || perPage < 1 || perPage > maxTransferPageSize)
            errors.insert("per_page", QJsonArray{demoText(ctx.lang, "amountInvalid")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);

        ResellerStore& store = m_service.store().resellers();
        const qint64 total = store.transferCount(ctx.tenant->id);
        // Rounds up: 61 rows at 30 a page give 3 pages, 60 give 2, and no rows still give 1. The
        // check above keeps perPage at 1 or more, so this can't divide by zero.
        const qint64 lastPage = std::max<qint64>(1, (total + perPage - 1) / perPage);
        QJsonArray list;
        for (const ResellerTransfer& t : store.transfers(ctx.tenant->id, page, perPage))
            list.append(transferJson(t));
        return jsonReply(200, {{"data", list},
                               {"meta", QJsonObject{{"current_page", page},
                                                    {"last_page", lastPage},
                                                    {"per_page", perPage},
                                                    {"total", total}}}});
    }

    HttpReply transfer(RouteContext& ctx)
    {
        const QJsonValue childValue = ctx.json.value("child_tenant_id");
        const QJsonValue amountValue = ctx.json.value("amount");
        const QString kind = ctx.json.value("kind").toString();
        const QString note = ctx.json.value("note").toString().trimmed();
        // A fraction such as 2.5, or a value that isn't a number, gives 0 here and fails the
        // amount check below.
        const qint64 amount = amountValue.toInteger(0);

        QJsonObject errors;
        std::optional<Tenant> child;
        if (childValue.isDouble())
            child = m_service.store().tenants().find(childValue.toInteger());
        // A tenant that exists but has another parent gets the same answer as an unknown id.
        if (!child || child->parentId != ctx.tenant->id)
            errors.insert("child_tenant_id", QJsonArray{demoText(ctx.lang, "choiceUnknown")});
        if (!amountValue.isDouble() || amount <= 0 || double(amount) != amountValue.toDouble())
            errors.insert("amount", QJsonArray{demoText(ctx.lang, "amountInvalid")});
        else if (amount > ctx.tenant->available())
            errors.insert(
                "amount",
                QJsonArray{demoText(ctx.lang, "transferInsufficient").arg(ctx.tenant->available())});
        if (!isTransferKind(kind))
            errors.insert("kind", QJsonArray{demoText(ctx.lang, "choiceUnknown")});
        if (note.size() > 500)
            errors.insert("note", QJsonArray{demoText(ctx.lang, "fieldTooLong").arg(500)});
        ResellerStore& store = m_service.store().resellers();
        // Skipped when amount already has an error, so that message isn't overwritten. Without a
        // limit, the available balance is the only cap.
        if (const std::optional<qint64> limit = store.creditLimit(ctx.tenant->id);
            limit && !errors.contains("amount")) {
            // With a limit of 10000 and 9500 handed out, 500 remain and 600 is refused. If more
            // than the limit is already out, the floor of 0 makes every amount too large.
            const qint64 remaining = std::max<qint64>(0, *limit - store.distributedTotal(ctx.tenant->id));
            if (amount > remaining)
                errors.insert("amount", QJsonArray{demoText(ctx.lang, "creditLimitExceeded").arg(remaining)});
        }
        // Past this point child has a value, since a missing one has put an error in the list.
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);

        const QDateTime now = m_service.now();
        ResellerTransfer t;
        t.resellerId = ctx.tenant->id;
        t.childId = child->id;
        t.childName = child->name;
        t.kind = kind;
        t.amount = amount;
        t.note = note;
        t.userName = ctx.user->name;
        t.createdAt = now;
        // Runs for each of the kinds, so 100 WhatsApp credits cost the reseller 100 from the same
        // balance that pays for SMS transfers.
        m_service.store().ledger().deduct(ctx.tenant->id, amount, QStringLiteral("adjustment"),
                                          QStringLiteral("Transfer to %1").arg(child->name), now);
        giveChild(*child, kind, amount, now, QStringLiteral("Transfer from %1").arg(ctx.tenant->name));
        t.id = store.insertTransfer(t);
        return dataReply(transferJson(t), 201);
    }

    HttpReply reverse(RouteContext& ctx)
    {
        ResellerStore& store = m_service.store().resellers();
        const std::optional<ResellerTransfer> original =
            store.findTransfer(ctx.tenant->id, ctx.captures.value(0).toLongLong());
        if (!original)
            return problemReply(ctx.lang, Problem::NotFound);
        // A reversal can't itself be reversed, and a transfer can be reversed once; markReversed
        // at the end records what this check looks for.
        if (original->isReverse || original->reversed)
            return problemReply(ctx.lang, Problem::Validation,
                                {{"detail", demoText(ctx.lang, "transferNotReversible")}});
        const std::optional<Tenant> child = m_service.store().tenants().find(original->childId);
        // A child that can't be found holds 0. Since transfer stores only amounts above 0, that
        // case returns just below, before child is dereferenced.
        const qint64 held = child ? childHolds(*child, original->kind) : 0;
        // Credit is taken back whole or not at all: if 500 were sent and the child has 300 left,
        // the request is refused with 300 in the message.
        if (held < original->amount)
            return problemReply(ctx.lang, Problem::Validation,
                                {{"detail", demoText(ctx.lang, "childCreditTooLow").arg(held)}});

        const QDateTime now = m_service.now();
        giveChild(*child, original->kind, -original->amount, now,
                  QStringLiteral("Transfer %1 reversed").arg(original->id));
        m_service.store().ledger().credit(ctx.tenant->id, original->amount, QStringLiteral("adjustment"),
                                          QStringLiteral("Transfer %1 reversed").arg(original->id), now);
        // The copy keeps the child, kind, note and positive amount. The isReverse flag, not the
        // sign, marks the direction, and reversesId points to the first row.
        ResellerTransfer reversal = *original;
        reversal.isReverse = true;
        reversal.reversed = false;
        reversal.reversesId = original->id;
        reversal.userName = ctx.user->name;
        reversal.createdAt = now;
        reversal.id = store.insertTransfer(reversal);
        store.markReversed(original->id);
        return dataReply(transferJson(reversal), 201);
    }

private:
    // The child's credit of the kind: SMS parts available, or the channel's credits.
    qint64 childHolds(const Tenant& child, const QString& kind)
    {
        if (kind == QLatin1String("sms"))
            return child.available();
        const ChannelSettings channels = m_service.store().channels().settings(child.id);
        return kind == QLatin1String("whatsapp") ? channels.waCredits : channels.tgCredits;
    }

    // A negative amount takes credit back.
    void giveChild(const Tenant& child, const QString& kind, qint64 amount, const QDateTime& at,
                   const QString& note)
    {
        if (kind == QLatin1String("sms")) {
            // The ledger calls get a positive amount, so the sign picks the call: -200 becomes a
            // deduct of 200.
            if (amount >= 0)
                m_service.store().ledger().credit(child.id, amount, QStringLiteral("topup"), note, at);
            else
                m_service.store().ledger().deduct(child.id, -amount, QStringLiteral("adjustment"), note, at);
            return;
        }
        m_service.store().channels().settings(child.id); // makes sure the child has its channel row
        // The signed amount is passed on as it is, so a reversal needs no separate call. The note
        // isn't used for channel credits.
        m_service.store().resellers().addChannelCredits(child.id, kind, amount);
    }

    DemoService& m_service;
};

} // namespace

void addResellerRoutes(Router& router, DemoService& service)
{
    // The handlers share this one object and keep it alive. It holds the service by reference, so
    // the service must outlive them.
    auto routes = std::make_shared<ResellerRoutes>(service);
    router.add("GET", "/v1/panel/reseller/children", Access::Panel,
               [routes](RouteContext& c) { return routes->children(c); });
    router.add("POST", "/v1/panel/reseller/children", Access::Panel,
               [routes](RouteContext& c) { return routes->createChild(c); });
    router.add("GET", "/v1/panel/reseller/transfers", Access::Panel,
               [routes](RouteContext& c) { return routes->transfers(c); });
    router.add(
        "POST", "/v1/panel/reseller/transfers", Access::Panel,
        [routes](RouteContext& c) { return routes->transfer(c); }, true);
    router.add(
        "POST", "/v1/panel/reseller/transfers/(\\d+)/reverse", Access::Panel,
        [routes](RouteContext& c) { return routes->reverse(c); }, true);
}

} // namespace kalvento::demo
