/*
 * Sells SMS credit packages from a fixed table: the panel lists them, saves invoice data and
 * starts an order, and a public page lets the buyer pay it or let it fail. An order starts as
 * pending in init and ends as paid, failed or expired through the store's finishOrder. No timer
 * runs here; show, history, page and finish first call settle, which expires an overdue order when
 * it is looked at. Credit reaches the tenant's ledger in finish, after the order has been closed
 * as paid. Amounts are whole kuruş until they are turned into lira for output.
 */
#include "Credentials.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace kalvento::demo {
namespace {

// One row of the package table. The client sends the id back as package_id, so ids must be unique;
// init would take the last match.
struct CreditPackage {
    qint64 id;
    const char* name;
    qint64 smsCount;
    qint64 priceKurus;
    bool featured;
};

struct PaymentProvider {
    qint64 id;
    const char* label;
    const char* code;
    bool testMode;
    bool isDefault;
};

constexpr CreditPackage packages[] = {
    {1, "Başlangıç 1.000", 1000, 15000, false},
    {2, "Standart 5.000", 5000, 65000, true},
    {3, "Kurumsal 20.000", 20000, 219950, false},
};

// Every provider sends the buyer to the demo's own payment page.
constexpr PaymentProvider providers[] = {
    {1, "Kredi kartı", "card", false, false},
    {2, "Havale / EFT", "transfer", false, true},
    {3, "Test ödemesi", "demo", true, false},
};

// An order that nobody finishes runs out after half an hour.
constexpr qint64 orderLifetimeMs = 30LL * 60 * 1000;

// For output only, since a double can't hold amounts such as 0.10 exactly. 219950 becomes 2199.5,
// while the order keeps the integer.
double toLira(qint64 kurus)
{
    return double(kurus) / 100.0;
}

// The reference is also the last part of the payment page's path, and the routes accept only
// letters and digits after KV-, so the hash text must stay within those.
QString newOrderRef()
{
    return QStringLiteral("KV-%1").arg(secretHash(newSecretToken()).left(20).toUpper());
}

QString htmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

class PaymentRoutes {
public:
    explicit PaymentRoutes(DemoService& service) : m_service(service) {}

    HttpReply screen(RouteContext& ctx)
    {
        QJsonArray packageList;
        for (const CreditPackage& p : packages)
            packageList.append(QJsonObject{{"id", p.id},
                                           {"name", QString::fromUtf8(p.name)},
                                           {"sms_count", p.smsCount},
                                           {"price_total", p.priceKurus},
                                           {"is_featured", p.featured}});
        QJsonArray providerList;
        for (const PaymentProvider& p : providers)
            providerList.append(QJsonObject{{"id", p.id},
                                            {"label", QString::fromUtf8(p.label)},
                                            {"code", QString::fromLatin1(p.code)},
                                            {"test_mode", p.testMode},
                                            {"is_default", p.isDefault}});
        // Tells the panel ahead of time whether init would turn an order down for lack of invoice
        // data.
        const bool complete = m_service.store().payments().invoiceInfo(ctx.tenant->id).complete();
        return dataReply(
            {{"packages", packageList}, {"providers", providerList}, {"invoice_complete", complete}});
    }

    HttpReply history(RouteContext& ctx)
    {
        QJsonArray list;
        // Taken by value because settle may change the status of the copy. Settling before the row
        // is built makes an overdue order show as expired rather than pending.
        for (PaymentOrder order : m_service.store().payments().orders(ctx.tenant->id, 100)) {
            settle(order);
            list.append(QJsonObject{{"order_ref", order.orderRef},
                                    {"status", order.status},
                                    {"amount_tl", toLira(order.amountKurus)},
                                    {"package_name", order.packageName},
                                    {"provider_label", order.providerLabel},
                                    {"created_at", isoTime(order.createdAt)}});
        }
        return jsonReply(200, {{"data", list}});
    }

    HttpReply invoiceInfo(RouteContext& ctx)
    {
        const InvoiceInfo info = m_service.store().payments().invoiceInfo(ctx.tenant->id);
        return dataReply({{"invoice_info", info.vknTckn.isEmpty() ? QJsonValue() : QJsonValue(info.toJson())},
                          {"invoice_complete", info.complete()}});
    }

    HttpReply saveInvoiceInfo(RouteContext& ctx)
    {
        // A missing or non-string field becomes an empty string and meets the checks below like a
        // blank one. Trimming comes first, so outer spaces don't count toward the minimum lengths.
        auto text = [&](const char* key) { return ctx.json.value(QLatin1String(key)).toString().trimmed(); };
        const InvoiceInfo info{text("vkn_tckn"), text("unvan"), text("adres"), text("vergi_dairesi"),
                               text("eposta")};
        QJsonObject errors;
        // Ten or eleven digits pass, nine or twelve don't. Static, so the pattern is built once.
        static const QRegularExpression digits(QStringLiteral("^(\\d{10}|\\d{11})$"));
        if (info.vknTckn.isEmpty())
            errors.insert("vkn_tckn", QJsonArray{demoText(ctx.lang, "fieldRequired")});
        else if (!digits.match(info.vknTckn).hasMatch())
            errors.insert("vkn_tckn", QJsonArray{demoText(ctx.lang, "vknInvalid")});
        if (info.unvan.size() < 2)
            errors.insert("unvan", QJsonArray{demoText(ctx.lang, "fieldTooShort").arg(2)});
        if (info.adres.size() < 10)
            errors.insert("adres", QJsonArray{demoText(ctx.lang, "fieldTooShort").arg(10)});
        if (!info.eposta.isEmpty() && !info.eposta.contains(QLatin1Char('@')))
            errors.insert("eposta", QJsonArray{demoText(ctx.lang, "emailInvalid")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);
        m_service.store().payments().saveInvoiceInfo(ctx.tenant->id, info);
        return dataReply({{"invoice_info", info.toJson()}, {"invoice_complete", true}});
    }

    HttpReply init(RouteContext& ctx)
    {
        const CreditPackage* package = nullptr;
        // The JSON value must be a number: 2 picks the second package, while the string "2" or a
        // missing key matches nothing and leaves the pointer null.
        for (const CreditPackage& p : packages)
            if (ctx.json.value("package_id") == QJsonValue(p.id))
                package = &p;
        const PaymentProvider* provider = nullptr;
        for (const PaymentProvider& p : providers)
            if (ctx.json.value("provider_id") == QJsonValue(p.id))
                provider = &p;
        QJsonObject errors;
        if (!package)
            errors.insert("package_id", QJsonArray{demoText(ctx.lang, "choiceUnknown")});
        if (!provider)
            errors.insert("provider_id", QJsonArray{demoText(ctx.lang, "choiceUnknown")});
        // Both ids are checked before returning, so one reply can name both. Past this point
        // neither pointer is null.
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);
        // The invoice_required member lets the client tell this 422 from a field error, which
        // carries errors instead.
        if (!m_service.store().payments().invoiceInfo(ctx.tenant->id).complete())
            return problemReply(
                ctx.lang, Problem::Validation,
                {{"invoice_required", true}, {"detail", demoText(ctx.lang, "invoiceRequired")}});

        PaymentOrder order;
        order.tenantId = ctx.tenant->id;
        order.orderRef = newOrderRef();
        // Name, credit and price are copied into the order, so what finish credits and the pages
        // show comes from the order and not from a later state of the tables.
        order.packageId = package->id;
        order.packageName = QString::fromUtf8(package->name);
        order.smsCount = package->smsCount;
        order.amountKurus = package->priceKurus;
        order.providerId = provider->id;
        order.providerLabel = QString::fromUtf8(provider->label);
        order.status = QStringLiteral("pending");
        order.createdAt = m_service.now();
        // Stored before the address is handed out, because page and finish look the order up by
        // its reference.
        m_service.store().payments().insertOrder(order);
        // A loopback address, so it leads to the service only from the machine that runs it.
        const QString url =
            QStringLiteral("http://127.0.0.1:%1/odeme/%2").arg(m_service.port()).arg(order.orderRef);
        if (m_service.options().verbose)
            m_service.printLine(QStringLiteral("payment page: %1").arg(url));
        return dataReply(
            {{"order_ref", order.orderRef}, {"payment", QJsonObject{{"type", "redirect"}, {"url", url}}}});
    }

    HttpReply show(RouteContext& ctx)
    {
        std::optional<PaymentOrder> order = m_service.store().payments().findOrder(ctx.captures.value(0));
        // Another tenant's order gets the same 404 as a missing one, so the reply doesn't reveal
        // that the reference exists.
        if (!order || order->tenantId != ctx.tenant->id)
            return problemReply(ctx.lang, Problem::NotFound);
        settle(*order);
        return dataReply({{"order", QJsonObject{{"order_ref", order->orderRef},
                                                {"status", order->status},
                                                {"failed_reason", order->failedReason},
                                                {"amount_tl", toLira(order->amountKurus)},
                                                {"created_at", isoTime(order->createdAt)},
                                                {"package", QJsonObject{{"name", order->packageName},
                                                                        {"sms_count", order->smsCount}}}}}});
    }

    // The provider's page: the buyer pays or lets the payment fail.
    HttpReply page(RouteContext& ctx)
    {
        std::optional<PaymentOrder> order = m_service.store().payments().findOrder(ctx.captures.value(0));
        if (!order)
            return problemReply(ctx.lang, Problem::NotFound);
        settle(*order);
        const QString ref = htmlEscaped(order->orderRef);
        QString body = QStringLiteral("<p>%1</p>")
                           .arg(htmlEscaped(demoText(ctx.lang, "paymentPageOrder")
                                                .arg(order->orderRef, order->packageName)
                                                .arg(toLira(order->amountKurus))
                                                .arg(order->providerLabel)));
        if (order->status == QLatin1String("pending"))
            body += QStringLiteral("<p>%1</p><form method=\"post\" action=\"/odeme/%2/pay\"><button "
                                   "type=\"submit\">%3</button></form><form method=\"post\" "
                                   "action=\"/odeme/%2/fail\"><button type=\"submit\">%4</button></form>")
                        .arg(htmlEscaped(demoText(ctx.lang, "paymentPageHint")), ref,
                             htmlEscaped(demoText(ctx.lang, "paymentPagePay")),
                             htmlEscaped(demoText(ctx.lang, "paymentPageFail")));
        else
            body += QStringLiteral("<p>%1</p>")
                        .arg(htmlEscaped(demoText(ctx.lang, "paymentPageClosed").arg(order->status)));
        return pageHtml(ctx.lang, body);
    }

    // Closes the order as paid or failed and, when paid, adds its SMS count to the ledger. The
    // tenant to credit comes from the order, since the public routes are not tied to a panel user.
    HttpReply finish(RouteContext& ctx, bool paid)
    {
        std::optional<PaymentOrder> order = m_service.store().payments().findOrder(ctx.captures.value(0));
        if (!order)
            return problemReply(ctx.lang, Problem::NotFound);
        // Must run before finishOrder, so that an order past its thirty minutes is expired instead
        // of paid.
        settle(*order);
        const QDateTime now = m_service.now();
        const QString reason = paid ? QString() : demoText(ctx.lang, "paymentCardDeclined");
        // This result decides whether the credit below is given: on false the buyer gets a 409
        // page with the status read above, and the ledger isn't touched. Crediting first would
        // give SMS for an order that could not be closed.
        if (!m_service.store().payments().finishOrder(order->id, paid ? "paid" : "failed", reason, now))
            return pageHtml(ctx.lang,
                            QStringLiteral("<p>%1</p>")
                                .arg(htmlEscaped(demoText(ctx.lang, "paymentPageClosed").arg(order->status))),
                            409);
        if (paid)
            m_service.store().ledger().credit(order->tenantId, order->smsCount, QStringLiteral("topup"),
                                              QStringLiteral("Payment %1").arg(order->orderRef), now);
        return pageHtml(ctx.lang,
                        QStringLiteral("<p>%1</p>")
                            .arg(htmlEscaped(demoText(ctx.lang, paid ? TextKey("paymentPagePaid")
                                                                     : TextKey("paymentPageFailed")))));
    }

private:
    // A pending order past its lifetime is expired from then on.
    void settle(PaymentOrder& order)
    {
        // The limit itself counts as overdue: at 1,799,999 ms the order is still pending, at
        // 1,800,000 ms it expires.
        if (order.status != QLatin1String("pending") ||
            order.createdAt.msecsTo(m_service.now()) < orderLifetimeMs)
            return;
        // The copy in memory changes only if the store reports success, so callers don't show an
        // expiry that wasn't saved.
        if (m_service.store().payments().finishOrder(order.id, "expired", {}, m_service.now()))
            order.status = QStringLiteral("expired");
    }

    static HttpReply pageHtml(Lang lang, const QString& body, int status = 200)
    {
        // One arg call with three values replaces them in a single pass, so a %1 inside body isn't
        // taken for a placeholder. The title fills both %2 places. The body goes in as markup, so
        // callers must escape the texts they put in it.
        return htmlReply(
            status, QStringLiteral("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                                   "<title>%2 · Kalvento</title></head><body><h1>%2</h1>%3</body></html>")
                        .arg(languageCode(lang), htmlEscaped(demoText(lang, "paymentPageTitle")), body));
    }

    DemoService& m_service;
};

} // namespace

void addPaymentRoutes(Router& router, DemoService& service)
{
    // Each handler holds a copy of this pointer, which keeps the object alive after this function
    // returns. The object refers to the service, which must outlive the handlers.
    auto routes = std::make_shared<PaymentRoutes>(service);
    router.add("GET", "/v1/panel/payments", Access::Panel,
               [routes](RouteContext& c) { return routes->screen(c); });
    router.add("GET", "/v1/panel/payments/history", Access::Panel,
               [routes](RouteContext& c) { return routes->history(c); });
    router.add("GET", "/v1/panel/payments/invoice-info", Access::Panel,
               [routes](RouteContext& c) { return routes->invoiceInfo(c); });
    router.add("PUT", "/v1/panel/payments/invoice-info", Access::Panel,
               [routes](RouteContext& c) { return routes->saveInvoiceInfo(c); });
    router.add("POST", "/v1/panel/payments/init", Access::Panel,
               [routes](RouteContext& c) { return routes->init(c); });
    // The words history and invoice-info don't begin with KV-, so those paths can't be taken for
    // an order reference.
    router.add("GET", "/v1/panel/payments/(KV-[A-Za-z0-9]+)", Access::Panel,
               [routes](RouteContext& c) { return routes->show(c); });
    // The provider's side: anyone who holds the order's address may pay it.
    router.add("GET", "/odeme/(KV-[A-Za-z0-9]+)", Access::Public,
               [routes](RouteContext& c) { return routes->page(c); });
    router.add("POST", "/odeme/(KV-[A-Za-z0-9]+)/pay", Access::Public,
               [routes](RouteContext& c) { return routes->finish(c, true); });
    router.add("POST", "/odeme/(KV-[A-Za-z0-9]+)/fail", Access::Public,
               [routes](RouteContext& c) { return routes->finish(c, false); });
}

} // namespace kalvento::demo
