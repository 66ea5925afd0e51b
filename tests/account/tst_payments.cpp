/*
 * Runs PaymentsController without a screen against scripted service answers and checks its state,
 * the requests it sent and the messages it queued. A payment test calls open(), scripts the start
 * and order answers and calls startPayment(). The start answer names an order and an address; the
 * address goes to the external opener, and the order is polled until it reaches a final status or
 * the rounds run out. The opener is one global function, which init() replaces with a recorder and
 * cleanup() puts back.
 */
#include "ActivityCenter.h"
#include "PanelFixture.h"
#include "PaymentAddress.h"
#include "PaymentsController.h"

#include "ExternalLink.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString screenPath = QStringLiteral("/v1/panel/payments");
const QString historyPath = QStringLiteral("/v1/panel/payments/history");
const QString invoicePath = QStringLiteral("/v1/panel/payments/invoice-info");
const QString initPath = QStringLiteral("/v1/panel/payments/init");
// Ends in the order_ref that payment() answers with; the two must agree for the poll to reach its
// scripted answer.
const QString orderPath = QStringLiteral("/v1/panel/payments/KV-1");

QJsonObject provider(int id, bool isDefault, const QJsonValue& label = "P")
{
    return {{"id", id}, {"label", label}, {"code", "c"}, {"test_mode", id == 3}, {"is_default", isDefault}};
}

// Prices are in hundredths of the shown unit: 15000 is displayed as 150 and 9950, that is 99.50,
// as 100. Provider 2 carries the default mark although it stands second, so a choice by position
// would be noticed.
ScriptedAnswer screen(bool invoiceComplete)
{
    const QJsonArray packages{
        QJsonObject{{"id", 7}, {"name", "Start"}, {"sms_count", 1000}, {"price_total", 15000}},
        QJsonObject{{"id", 8}, {"name", "Big"}, {"sms_count", 5000}, {"price_total", 9950}}};
    return ScriptedAnswer::json(
        200,
        QJsonObject{{"data", QJsonObject{{"packages", packages},
                                         {"providers", QJsonArray{provider(1, false), provider(2, true)}},
                                         {"invoice_complete", invoiceComplete}}}});
}

// The amount is in whole lira, unlike the package prices above: 150 here reaches the paid signal
// as the text 150.
ScriptedAnswer order(const QString& status, const QString& reason = {})
{
    return ScriptedAnswer::json(
        200, QJsonObject{
                 {"data", QJsonObject{{"order", QJsonObject{{"status", status},
                                                            {"failed_reason", reason},
                                                            {"amount_tl", 150},
                                                            {"package", QJsonObject{{"name", "Start"}}}}}}}});
}

ScriptedAnswer payment(const QString& type, const QString& url)
{
    return ScriptedAnswer::json(
        200, QJsonObject{{"data", QJsonObject{{"order_ref", "KV-1"},
                                              {"payment", QJsonObject{{"type", type}, {"url", url}}}}}});
}
} // namespace

// The payments screen against a scripted service: what is shown and chosen, the invoice checks, the
// payment address rule and the order poll.
class PaymentsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<PaymentsController> controller;
    // Saved when the test object is built, before init() first swaps the opener, so cleanup() has
    // the real one to restore.
    ExternalLink::Opener defaultOpener = ExternalLink::opener;
    QStringList opened;
    // What the replaced opener reports back; init() resets it to true before each test and data
    // row.
    bool openerSucceeds = true;

    QList<ReceivedRequest> puts() const
    {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& request : f->requestsTo(invoicePath))
            if (request.method == "PUT")
                found.append(request);
        return found;
    }

    // Whether the snack bar shows the text now or among the ones queued behind it.
    bool snackShown(const QString& text)
    {
        // Looks through at most ten messages with 20 ms between them, about 200 ms in all. Each
        // miss is dismissed to bring up the next, so a search uses up the messages it passes over.
        for (int i = 0; i < 10; ++i) {
            if (f->snackBars()->text() == text)
                return true;
            f->snackBars()->dismissCurrent();
            QTest::qWait(20);
        }
        return false;
    }

    void open(bool invoiceComplete)
    {
        f->server.on("GET", screenPath, screen(invoiceComplete));
        // Polling every 20 ms lets a whole poll fit into a test; the intervals are set before the
        // controller exists.
        ActivityCenter::of(f->services.get())
            ->setPollIntervals(
                {.campaign = std::chrono::milliseconds(20), .payment = std::chrono::milliseconds(20)});
        controller = std::make_unique<PaymentsController>(f->services.get());
        controller->start();
        QVERIFY(waitUntil([&] { return !controller->loading(); }));
        QVERIFY(!controller->hasError());
    }

private slots:
    void init()
    {
        f = std::make_unique<PanelFixture>();
        f->server.on("GET", historyPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}}));
        f->server.on(
            "GET", invoicePath,
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"invoice_info", QJsonValue()}}}}));
        opened.clear();
        openerSucceeds = true;
        // Keeps a real browser out of the tests: the address is recorded and the result is the one
        // the test has chosen. The lambda holds a pointer to this object, so it must not outlive
        // the test in the global.
        ExternalLink::opener = [this](QUrl url) -> QCoro::Task<bool> {
            opened.append(url.toString());
            co_return openerSucceeds;
        };
    }

    void cleanup()
    {
        // The controller works on services owned by the fixture, so it goes first. Where a test
        // has already reset it, this does nothing.
        controller.reset();
        f.reset();
        ExternalLink::opener = defaultOpener;
    }

    void packagesShowWholeLiraAndTheDefaultProviderIsChosen()
    {
        open(true);
        QCOMPARE(controller->packages().at(0).toMap().value("priceLira").toString(), QStringLiteral("150"));
        QCOMPARE(controller->packages().at(1).toMap().value("priceLira").toString(),
                 QStringLiteral("100")); // 99.50
        QCOMPARE(controller->selectedPackage().value_or(-1), 7);
        QCOMPARE(controller->selectedProvider().value_or(-1), 2); // marked default, though second

        // With no provider marked, the first in the list is taken, here 4; an empty list gives no
        // choice. The presenters fill gaps too: a missing price reads 0, and a missing label falls
        // back to the code.
        QCOMPARE(
            PaymentsController::preselectedProvider({provider(4, false), provider(5, false)}).value_or(-1),
            4);
        QVERIFY(!PaymentsController::preselectedProvider({}));
        QCOMPARE(PaymentsController::presentPackage({{"id", 1}}).value("priceLira").toString(),
                 QStringLiteral("0"));
        QCOMPARE(
            PaymentsController::presentProvider({{"id", 1}, {"code", "iyzico"}}).value("label").toString(),
            QStringLiteral("iyzico"));
    }

    // A history row names its status in the interface language and its time as the other screens do;
    // what the client cannot read stays as received.
    void historyRowsShowStatusAndTime_data()
    {
        QTest::addColumn<QJsonObject>("order");
        QTest::addColumn<QString>("statusKey");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("createdAt");
        QTest::newRow("paid, UTC instant")
            << QJsonObject{{"status", "paid"}, {"created_at", "2025-03-05T06:07:00Z"}} << "paymentsStatusPaid"
            << "paid"
            << "05.03.2025 09:07";
        // 23:30 at one hour ahead of UTC is 22:30 UTC, which at UTC+3 is 01:30 on the next day, so
        // day, month and year all change.
        QTest::newRow("cancelled, with offset")
            << QJsonObject{{"status", "cancelled"}, {"created_at", "2025-12-31T23:30:00+01:00"}}
            << "paymentsStatusCancelled"
            << "cancelled"
            << "01.01.2026 01:30";
        QTest::newRow("unknown status, unreadable time")
            << QJsonObject{{"status", "refunded"}, {"created_at", "gestern"}} << ""
            << "refunded"
            << "gestern";
        QTest::newRow("nothing") << QJsonObject{} << ""
                                 << "-"
                                 << "-";
    }
    void historyRowsShowStatusAndTime()
    {
        QFETCH(QJsonObject, order);
        test::useTimeZone("Europe/Istanbul");
        const QVariantMap row = PaymentsController::presentOrder(order);
        // Cleared before the comparisons, because a failed QTEST leaves the function at once and
        // the zone would carry over into later rows and tests.
        qunsetenv("TZ");
        QTEST(row.value("statusKey").toString(), "statusKey");
        QTEST(row.value("statusText").toString(), "statusText");
        QTEST(row.value("createdAt").toString(), "createdAt");
    }

    // The number must have ten or eleven digits once the blanks around it are removed; nine and
    // twelve are the nearest misses. Blanks alone count as empty and get the required message. A
    // blank tax office is no error and is left out of what is sent.
    void invoiceFormChecks_data()
    {
        QTest::addColumn<QString>("vkn");
        QTest::addColumn<QString>("taxOffice");
        QTest::addColumn<QString>("error"); // the vkn field's key; empty when saved
        QTest::addColumn<QJsonObject>("sent");

        // Both texts must match those entered by the test below, since the sent object is compared
        // whole.
        const QJsonObject base{{"unvan", "Acme"}, {"adres", "Long street 12"}};
        QTest::newRow("nine digits") << "123456789"
                                     << ""
                                     << "paymentsFieldVknError" << QJsonObject();
        QTest::newRow("twelve digits") << "123456789012"
                                       << ""
                                       << "paymentsFieldVknError" << QJsonObject();
        QTest::newRow("a letter") << "12345678A0"
                                  << ""
                                  << "paymentsFieldVknError" << QJsonObject();
        QTest::newRow("empty") << "  "
                               << ""
                               << "paymentsFieldRequired" << QJsonObject();
        QJsonObject trimmed = base;
        trimmed.insert("vkn_tckn", "1234567890");
        QTest::newRow("blanks around ten digits, blank tax office") << " 1234567890 "
                                                                    << "   "
                                                                    << "" << trimmed;
        QJsonObject withOffice = base;
        withOffice.insert("vkn_tckn", "12345678901");
        withOffice.insert("vergi_dairesi", "Kadikoy");
        QTest::newRow("eleven digits, tax office") << "12345678901"
                                                   << " Kadikoy "
                                                   << "" << withOffice;
    }

    void invoiceFormChecks()
    {
        QFETCH(QString, vkn);
        QFETCH(QString, taxOffice);
        QFETCH(QString, error);
        QFETCH(QJsonObject, sent);
        open(false);
        f->server.on("PUT", invoicePath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        controller->setCurrentTab(PaymentsController::invoiceTab);
        InvoiceForm* form = controller->invoiceForm();
        form->setValue("vkn_tckn", vkn);
        form->setValue("unvan", "Acme");
        form->setValue("adres", "Long street 12");
        form->setValue("vergi_dairesi", taxOffice);
        form->submit();
        if (!error.isEmpty()) {
            // Checked without waiting: submit() records these errors before it returns, and
            // nothing is sent.
            QCOMPARE(form->fieldErrors().value("vkn_tckn").key, error);
            QVERIFY(puts().isEmpty());
            return;
        }
        QTRY_VERIFY(controller->invoiceComplete());
        QCOMPARE(puts().last().json().toObject(), sent);
        QCOMPARE(controller->currentTab(), PaymentsController::buyTab);
    }

    void incompleteInvoiceLeadsToTheInvoiceTab()
    {
        open(false);
        // The known incomplete state is enough to refuse: the tab changes at once, and no start
        // request goes out.
        controller->startPayment();
        QCOMPARE(controller->currentTab(), PaymentsController::invoiceTab);
        QVERIFY(f->requestsTo(initPath).isEmpty());

        // The service's own refusal does the same.
        f->server.on(
            "POST", initPath,
            ScriptedAnswer::json(
                422, QJsonObject{{"title", "x"}, {"detail", "Invoice"}, {"invoice_required", true}}));
        // Leaves the invoice tab, so that finding it current again below shows a second switch and
        // not the first.
        controller->setCurrentTab(PaymentsController::buyTab);
        controller->invoiceForm()->setValue("vkn_tckn", "1234567890");
        controller->invoiceForm()->setValue("unvan", "Acme");
        controller->invoiceForm()->setValue("adres", "Long street 12");
        f->server.on("PUT", invoicePath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        controller->invoiceForm()->submit();
        QTRY_VERIFY(controller->invoiceComplete());
        controller->startPayment();
        // The client now holds the invoice for complete, so the request does go out, and the 422
        // answer with invoice_required causes the switch.
        QTRY_COMPARE(controller->currentTab(), PaymentsController::invoiceTab);
        // One request in all, since the first attempt stopped before sending. Package 7 and
        // provider 2 were preselected when the screen loaded; the body is compared byte for byte,
        // so key order and spacing count.
        QCOMPARE(f->requestsTo(initPath).size(), 1);
        QCOMPARE(f->requestsTo(initPath).last().body, QByteArray(R"({"package_id":7,"provider_id":2})"));
    }

    // An https address needs a host and must carry no user info; plain http is accepted for
    // loopback alone, which covers the 127 range, localhost and ::1. The look-alike row makes sure
    // that a host merely beginning with localhost does not pass.
    void addressRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://pay.example.com/p/1" << true;
        QTest::newRow("HTTPS upper case") << "HTTPS://pay.example.com/" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8787/odeme/KV-1" << true;
        QTest::newRow("http loopback range") << "http://127.8.0.2/x" << true;
        QTest::newRow("http localhost") << "http://localhost:9/x" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8787/x" << true;
        QTest::newRow("http other host") << "http://pay.example.com/p" << false;
        QTest::newRow("http private address") << "http://192.168.1.5/p" << false;
        QTest::newRow("localhost look-alike") << "http://localhost.example.com/p" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "myapp://pay" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("user info") << "https://user@pay.example.com/" << false;
    }

    void addressRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, openable);
        // Strict parsing keeps QUrl from repairing a malformed address before the rule sees it.
        QCOMPARE(PaymentAddress::isOpenable(QUrl(url, QUrl::StrictMode)), openable);
    }

    // The opens column counts a call to the opener, not its success: when the browser fails, the
    // address was still handed over, the poll still runs and just the message differs. The qr
    // type, an empty address and a refused one open nothing and start no poll.
    void paymentAnswerOpensThePageOrSaysWhy_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openerSucceeds");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("polls");
        QTest::addColumn<QString>("snackKey");
        QTest::newRow("redirect") << "redirect"
                                  << "https://pay.example.com/1" << true << true << true << "paymentsWaiting";
        QTest::newRow("form") << "form"
                              << "https://pay.example.com/1" << true << true << true << "paymentsWaiting";
        QTest::newRow("qr") << "qr"
                            << "https://pay.example.com/1" << true << false << false
                            << "paymentsGatewayError";
        QTest::newRow("empty url") << "redirect"
                                   << "" << true << false << false << "paymentsGatewayError";
        QTest::newRow("unsafe url") << "redirect"
                                    << "http://pay.example.com/1" << true << false << false
                                    << "paymentsUrlRefused";
        QTest::newRow("browser fails")
            << "iframe"
            << "https://pay.example.com/1" << false << true << true << "paymentsUrlCopied";
    }

    void paymentAnswerOpensThePageOrSaysWhy()
    {
        QFETCH(QString, type);
        QFETCH(QString, url);
        QFETCH(bool, openerSucceeds);
        QFETCH(bool, opens);
        QFETCH(bool, polls);
        QFETCH(QString, snackKey);
        open(true);
        // The fetched local hides the field of the same name, and the field is what the opener
        // reads.
        this->openerSucceeds = openerSucceeds;
        f->server.on("POST", initPath, payment(type, url));
        // A pending order keeps the poll alive, so polling() is still true when it is checked.
        f->server.on("GET", orderPath, order("pending"));
        controller->startPayment();
        QTRY_VERIFY(!controller->starting());
        QCOMPARE(opened.size(), opens ? 1 : 0);
        QCOMPARE(controller->polling(), polls);
        // Two of the texts have a place to fill: the waiting message takes the order reference and
        // the refusal takes the address.
        QString expected = qtTrId(qPrintable(snackKey));
        if (snackKey == "paymentsWaiting" || snackKey == "paymentsUrlRefused")
            expected = expected.arg(snackKey == "paymentsWaiting" ? QStringLiteral("KV-1") : url);
        QVERIFY2(snackShown(expected), qPrintable(expected));
    }

    void pollAsksOneAtATimeAndShowsThePaidDialogOnce()
    {
        open(true);
        f->server.on("POST", initPath, payment("redirect", "https://pay.example.com/1"));
        ScriptedAnswer slowPaid = order("paid");
        slowPaid.delay = std::chrono::milliseconds(300); // many ticks pass while it is on its way
        f->server.on("GET", orderPath, slowPaid);
        QSignalSpy paid(controller.get(), &PaymentsController::paid);
        controller->startPayment();
        QTRY_COMPARE_WITH_TIMEOUT(paid.size(), 1, 5000);
        // Leaves time for a second signal or request to turn up after the first.
        QTest::qWait(300);
        QCOMPARE(paid.size(), 1);
        // About 15 ticks of 20 ms fit into the 300 ms delay, so a poll that did not wait for its
        // answer would have sent far more than one request.
        QCOMPARE(f->requestsTo(orderPath).size(), 1);
        QCOMPARE(paid.first().at(1).toString(), QStringLiteral("Start"));
        QCOMPARE(paid.first().at(2).toString(), QStringLiteral("150"));
        QVERIFY(!controller->polling());
    }

    void pollStopsSilentlyAfterSixtyRounds()
    {
        open(true);
        f->server.on("POST", initPath, payment("redirect", "https://pay.example.com/1"));
        f->server.on("GET", orderPath, order("pending"));
        QSignalSpy paid(controller.get(), &PaymentsController::paid);
        controller->startPayment();
        // polling() is also false before the start answer arrives, so the wait below would pass at
        // once without this one.
        QTRY_VERIFY_WITH_TIMEOUT(controller->polling(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->polling(), 30000);
        QCOMPARE(f->requestsTo(orderPath).size(), PaymentsController::pollRounds);
        QCOMPARE(paid.size(), 0);
    }

    // A failed order adds the service's reason in brackets when there is one; an expired order
    // drops it even when given.
    void finalStatusesOtherThanPaidSayWhy_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("failed with reason") << "failed"
                                            << "Card declined"
                                            << "paymentsFailed"
                                            << " (Card declined)";
        QTest::newRow("failed") << "failed"
                                << ""
                                << "paymentsFailed"
                                << "";
        QTest::newRow("expired ignores the reason") << "expired"
                                                    << "late"
                                                    << "paymentsExpired"
                                                    << "";
        QTest::newRow("cancelled") << "cancelled"
                                   << ""
                                   << "paymentsCancelled"
                                   << "";
    }

    void finalStatusesOtherThanPaidSayWhy()
    {
        QFETCH(QString, status);
        QFETCH(QString, reason);
        QFETCH(QString, key);
        QFETCH(QString, suffix);
        const QString text = qtTrId(qPrintable(key)) + suffix;
        open(true);
        f->server.on("POST", initPath, payment("redirect", "https://pay.example.com/1"));
        f->server.on("GET", orderPath, order(status, reason));
        controller->startPayment();
        // The request count is part of the condition because polling() is false before the poll
        // begins too. One request is enough, as the first answer is already final.
        QTRY_VERIFY_WITH_TIMEOUT(f->requestsTo(orderPath).size() == 1 && !controller->polling(), 5000);
        QTRY_VERIFY(f->requestsTo(historyPath).size() >= 2); // refreshed after the poll ended
        QVERIFY(snackShown(text));
    }

    void closedScreenIgnoresALateAnswer()
    {
        open(true);
        ScriptedAnswer late = payment("redirect", "https://pay.example.com/1");
        late.delay = std::chrono::milliseconds(200);
        f->server.on("POST", initPath, late);
        controller->startPayment();
        controller.reset();
        // Twice the 200 ms delay, so the late answer has had its chance to arrive before the
        // recorder is checked.
        QTest::qWait(400);
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(PaymentsTest)
#include "tst_payments.moc"
