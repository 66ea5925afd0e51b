/*
 * Drives the demo service over HTTP and checks what a panel client is told about payments,
 * reseller transfers and account settings. A new DemoFixture is built before a test function and
 * destroyed after it. Inside a test, sign-in yields a token, JSON requests go through the
 * fixture's call, and the answer's status, field errors or data are compared. Balances are read
 * before and after a step, so the checks rest on differences, not on the seeded amounts. Steps
 * build on one another and must keep their order: invoice details before an order, a transfer
 * before its reversal, sign-ins before the password change.
 */
#include "DemoFixture.h"

#include <QJsonArray>
#include <QTest>

// The demo service's payments, reseller transfers and account settings over HTTP: the rules a client
// meets (invoice first, the payment page, credit limits, reversals, the password's strength).
class DemoAccountTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;

    // Asks the service again on each call, so the difference between two calls shows what the
    // steps between them did. The status is not checked, and an answer without a numeric value
    // reads as 0.
    qint64 available(const QString& token)
    {
        return demo->call("GET", "/v1/balance", {}, token).json.value("available").toInteger();
    }

    QString firstError(const Answer& answer, const char* field)
    {
        return answer.json.value("errors")
            .toObject()
            .value(QLatin1String(field))
            .toArray()
            .first()
            .toString();
    }

private slots:
    void init()
    {
        demo = std::make_unique<DemoFixture>();
        // When this check fails, QTest does not run the test function, so the tests may rely on a
        // running service.
        QVERIFY(demo->started());
    }
    // QTest calls this after a failed test as well. Without the reset, the assignment in init
    // would build the next fixture while the old one is still alive.
    void cleanup() { demo.reset(); }

    // Takes one order from refusal to payment: no invoice, bad invoice, good invoice, order
    // opened, page paid, ledger credited. The later steps use the state left by the earlier ones,
    // so they cannot be reordered.
    void paymentNeedsTheInvoiceThenTheLocalPageTopsTheLedgerUp()
    {
        const QString admin = demo->signIn("admin@kalvento.test");
        // The same body is sent before and after the invoice details are stored, so only the
        // invoice can explain the different answers.
        const QJsonObject buy{{"package_id", 2}, {"provider_id", 3}};
        const Answer refused = demo->call("POST", "/v1/panel/payments/init", buy, admin);
        QCOMPARE(refused.status, 422);
        // The flag tells a client to ask for invoice details, which the bare 422 would not, as
        // field errors carry that status too.
        QCOMPARE(refused.json.value("invoice_required").toBool(), true);

        const Answer badInvoice =
            demo->call("PUT", "/v1/panel/payments/invoice-info",
                       {{"vkn_tckn", "123"}, {"unvan", "A"}, {"adres", "short"}}, admin);
        QCOMPARE(badInvoice.status, 422);
        // All three fields are reported in one answer. QJsonObject returns its keys sorted, so the
        // expected list is alphabetical and not in the order sent.
        QCOMPARE(badInvoice.json.value("errors").toObject().keys(),
                 (QStringList{"adres", "unvan", "vkn_tckn"}));
        // The number is sent with blanks around its 11 digits and still has to be accepted.
        QCOMPARE(demo->call("PUT", "/v1/panel/payments/invoice-info",
                            {{"vkn_tckn", " 12345678901 "}, {"unvan", "Acme"}, {"adres", "Long street 12"}},
                            admin)
                     .status,
                 200);

        // Read just before the order is opened, so the later difference covers only the order and
        // its payment.
        const qint64 before = available(admin);
        const Answer started = demo->call("POST", "/v1/panel/payments/init", buy, admin);
        QCOMPARE(started.status, 200);
        const QString ref = started.data().value("order_ref").toString();
        const QUrl page(started.data().value("payment").toObject().value("url").toString());
        // The payment page has to be on the loopback address, so paying in the demo stays on this
        // machine.
        QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));
        // The page is fetched without passing the admin token, unlike the order lookup that
        // follows.
        QCOMPARE(demo->callRaw("GET", page.path(), {}, {}).status, 200);
        // Opening the page must not settle anything: the order stays pending until the pay request
        // is posted.
        QCOMPARE(demo->call("GET", "/v1/panel/payments/" + ref, {}, admin)
                     .data()
                     .value("order")
                     .toObject()
                     .value("status"),
                 QJsonValue("pending"));

        QCOMPARE(demo->callRaw("POST", page.path() + "/pay", {}, {}).status, 200);
        QCOMPARE(demo->callRaw("POST", page.path() + "/pay", {}, {}).status, 409); // paid once only
        // Checked after both pay requests, so it also shows that the refused second one credited
        // nothing: the gain is 5000, not 10000.
        QCOMPARE(available(admin), before + 5000);
        const QJsonObject order =
            demo->call("GET", "/v1/panel/payments/" + ref, {}, admin).data().value("order").toObject();
        QCOMPARE(order.value("status"), QJsonValue("paid"));
        QCOMPARE(order.value("amount_tl").toDouble(), 650.0);
        // Another tenant cannot read the order.
        const QString reseller = demo->signIn("reseller@kalvento.test");
        // The answer is 404 and not 403, so it does not confirm to the other tenant that the
        // reference exists.
        QCOMPARE(demo->call("GET", "/v1/panel/payments/" + ref, {}, reseller).status, 404);
    }

    // The payment page is neither opened nor paid here, which leaves the passing of time as the
    // reason for the status change.
    void unfinishedOrderExpiresWithTheClock()
    {
        const QString admin = demo->signIn("admin@kalvento.test");
        // Needed because an order is refused without invoice details. The result is not checked
        // here, so a failure would show only in the last comparison. This number has 10 digits,
        // the other test's has 11, and both lengths must pass.
        demo->call("PUT", "/v1/panel/payments/invoice-info",
                   {{"vkn_tckn", "1234567890"}, {"unvan", "Acme"}, {"adres", "Long street 12"}}, admin);
        const QString ref =
            demo->call("POST", "/v1/panel/payments/init", {{"package_id", 1}, {"provider_id", 1}}, admin)
                .data()
                .value("order_ref")
                .toString();
        // Moves the service's clock 31 minutes, 1,860,000 ms, without waiting. The test fixes only
        // that the order has lapsed by then, not the exact limit.
        demo->service().advanceClock(31LL * 60 * 1000);
        QCOMPARE(demo->call("GET", "/v1/panel/payments/" + ref, {}, admin)
                     .data()
                     .value("order")
                     .toObject()
                     .value("status"),
                 QJsonValue("expired"));
    }

    void resellerTransfersWithinItsLimitAndReversesOnce()
    {
        const QString admin = demo->signIn("admin@kalvento.test");
        // Being an administrator is not enough: an account of a tenant that is no reseller is
        // refused on this route.
        QCOMPARE(demo->call("GET", "/v1/panel/reseller/children", {}, admin).status, 403);

        const QString reseller = demo->signIn("reseller@kalvento.test");
        const Answer children = demo->call("GET", "/v1/panel/reseller/children", {}, reseller);
        QCOMPARE(children.status, 200);
        // The next step depends on this limit: 60001 is exactly one unit above it.
        QCOMPARE(children.json.value("reseller").toObject().value("credit_limit").toInteger(), 60000);
        const qint64 child = children.json.value("data").toArray().first().toObject().value("id").toInteger();

        const Answer overLimit =
            demo->call("POST", "/v1/panel/reseller/transfers",
                       {{"child_tenant_id", child}, {"amount", 60001}, {"kind", "sms"}}, reseller);
        QCOMPARE(overLimit.status, 422);
        QVERIFY(overLimit.json.value("errors").toObject().contains("amount"));

        // Taken after the refused transfer, so the checks below measure the accepted one and its
        // reversal.
        const qint64 before = available(reseller);
        const Answer sent =
            demo->call("POST", "/v1/panel/reseller/transfers",
                       {{"child_tenant_id", child}, {"amount", 300}, {"kind", "sms"}}, reseller);
        QCOMPARE(sent.status, 201);
        QCOMPARE(available(reseller), before - 300);
        const qint64 id = sent.data().value("id").toInteger();
        const QString reverse = QStringLiteral("/v1/panel/reseller/transfers/%1/reverse").arg(id);
        // A reversal answers 201 because it is stored as a transfer of its own, which the list
        // below shows first.
        QCOMPARE(demo->call("POST", reverse, {}, reseller).status, 201);
        QCOMPARE(demo->call("POST", reverse, {}, reseller).status, 422);
        // The balance went down by 300 and came back by 300. Had the second reversal counted, it
        // would stand 300 above the starting value.
        QCOMPARE(available(reseller), before);

        const Answer page = demo->call("GET", "/v1/panel/reseller/transfers?per_page=1&page=1", {}, reseller);
        const QJsonObject meta = page.json.value("meta").toObject();
        // With one row a page the number of pages equals the number of transfers, whatever the
        // seed holds: 7 transfers would give last_page 7.
        QCOMPARE(meta.value("last_page").toInteger(), meta.value("total").toInteger());
        // The list is newest first, so the single row of page 1 is the reversal just made.
        QCOMPARE(page.json.value("data").toArray().first().toObject().value("is_reverse").toBool(), true);
    }

    void passwordChangeChecksTheCurrentOneAndTheStrength()
    {
        const QString admin = demo->signIn("admin@kalvento.test");
        // Sends the new password as its own confirmation, so a mismatch can never cause a refusal
        // and only the current password and the strength are left to test.
        const auto change = [&](const QString& current, const QString& next) {
            return demo->call(
                "PUT", "/v1/panel/settings/password",
                {{"current_password", current}, {"new_password", next}, {"new_password_confirmation", next}},
                admin);
        };
        const Answer wrongCurrent = change("nope", "Strong-Pass-2026");
        QCOMPARE(wrongCurrent.status, 422);
        QVERIFY(wrongCurrent.json.value("errors").toObject().contains("current_password"));
        // The current password is right here, so the error must concern the new one: 14 characters
        // of lower-case letters and digits are not strong enough.
        QVERIFY(change(demo->options().demoPassword, "alllowercase12")
                    .json.value("errors")
                    .toObject()
                    .contains("new_password"));
        // Also shows that the two refused attempts changed nothing, as the old password still
        // counts as the current one.
        QCOMPARE(change(demo->options().demoPassword, "Strong-Pass-2026").status, 200);
        QCOMPARE(demo->login("admin@kalvento.test").status, 401);
        QCOMPARE(demo->login("admin@kalvento.test", "Strong-Pass-2026").status, 200);
    }

    void passwordChangeEndsTheOtherSessions()
    {
        const QString email = QStringLiteral("twofactor@kalvento.test");
        // Signs in in two steps: the password gives a challenge token, and the challenge with a
        // code gives the access token. The clock must move before the code is read, or the second
        // use would present the code that the first one spent.
        const auto signIn = [&] {
            const QString challenge = demo->login(email).json.value("challenge_token").toString();
            demo->service().advanceClock(31 * 1000); // a code is good once
            return demo
                ->call("POST", "/v1/auth/two-factor/challenge",
                       {{"challenge_token", challenge}, {"code", demo->currentCode()}})
                .json.value("access_token")
                .toString();
        };
        const QString changer = signIn();
        const QString other = signIn();
        const QString bystander = demo->signIn("admin@kalvento.test");
        // A challenge left open on purpose: it was earned with the old password and is answered
        // only after the change.
        const QString pending = demo->login(email).json.value("challenge_token").toString();
        // An empty token would be refused anyway and make the 401 checks below pass for the wrong
        // reason.
        QVERIFY(!changer.isEmpty() && !other.isEmpty() && !bystander.isEmpty() && !pending.isEmpty());

        const QString next = QStringLiteral("Strong-Pass-2026");
        QCOMPARE(demo->call("PUT", "/v1/panel/settings/password",
                            {{"current_password", demo->options().demoPassword},
                             {"new_password", next},
                             {"new_password_confirmation", next}},
                            changer)
                     .status,
                 200);

        const auto me = [&](const QString& token) {
            return demo->call("GET", "/v1/auth/me", {}, token).status;
        };
        // The session that made the change stays signed in, while the same user's other session is
        // ended.
        QCOMPARE(me(changer), 200);
        QCOMPARE(me(other), 401);
        QCOMPARE(me(bystander), 200); // another user's session is not touched
        // A challenge opened with the old password is gone too.
        demo->service().advanceClock(31 * 1000);
        // The clock was moved first, so the code is a new one and a spent code cannot explain the
        // refusal.
        QCOMPARE(demo->call("POST", "/v1/auth/two-factor/challenge",
                            {{"challenge_token", pending}, {"code", demo->currentCode()}})
                     .status,
                 401);
    }

    void settingsKeepOrganisationFieldsForAdministrators()
    {
        const QString viewer = demo->signIn("viewer@kalvento.test");
        // Name and webhook are sent together and the whole request is refused. The next request,
        // with the name alone, passes, so the organisation field is what the viewer may not send.
        QCOMPARE(demo->call("PUT", "/v1/panel/settings/profile", {{"name", "Izleyici"}, {"webhook_url", ""}},
                            viewer)
                     .status,
                 403);
        QCOMPARE(demo->call("PUT", "/v1/panel/settings/profile", {{"name", "Izleyici"}}, viewer).status, 200);
        QCOMPARE(demo->call("PUT", "/v1/panel/balance-alert",
                            {{"thresholds", QJsonArray{5}}, {"emails", QJsonArray{}}}, viewer)
                     .status,
                 403);

        const QString admin = demo->signIn("admin@kalvento.test");
        // Differs from the accepted request below only in the scheme: http is refused, https is
        // stored.
        const Answer plainWebhook =
            demo->call("PUT", "/v1/panel/settings/profile",
                       {{"name", "Deniz"}, {"webhook_url", "http://example.com/hook"}}, admin);
        QCOMPARE(plainWebhook.status, 422);
        QCOMPARE(demo->call("PUT", "/v1/panel/settings/profile",
                            {{"name", "Deniz"}, {"webhook_url", "https://example.com/hook"}}, admin)
                     .status,
                 200);
        // Reads the value back through another route, which shows that it was stored and not
        // merely echoed.
        QCOMPARE(demo->call("GET", "/v1/panel/settings", {}, admin)
                     .data()
                     .value("settings")
                     .toObject()
                     .value("webhook_url"),
                 QJsonValue("https://example.com/hook"));
        const Answer alert =
            demo->call("PUT", "/v1/panel/balance-alert",
                       {{"thresholds", QJsonArray{500, 100}}, {"emails", QJsonArray{"a@x.test"}}}, admin);
        QCOMPARE(alert.status, 200);
        // The thresholds come back in the order sent, 500 before 100.
        QCOMPARE(alert.data().value("thresholds").toArray(), (QJsonArray{500, 100}));
        // Sent after the alert was saved, so there is an address for the test message.
        QCOMPARE(demo->call("POST", "/v1/panel/balance-alert/test", {}, admin).status, 200);
        // Only the presence of a message is fixed, so its wording may change freely.
        QCOMPARE(demo->call("POST", "/v1/panel/settings/kvkk-revoke", {}, admin)
                     .data()
                     .value("message")
                     .toString()
                     .isEmpty(),
                 false);
    }
};

QTEST_MAIN(DemoAccountTest)
#include "tst_demo_account.moc"
