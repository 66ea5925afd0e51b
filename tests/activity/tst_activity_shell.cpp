// A campaign created in the Bulk SMS section outlives it: the user moves through other sections,
// reloads, the network goes and comes back, and the campaign's end is still told once with its counts.
#include "ActivityCenter.h"
#include "ExternalLink.h"
#include "FakeNotifications.h"
#include "FakeReachability.h"
#include "MemorySecureStore.h"
#include "PaymentFollow.h"
#include "ScreenHarness.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;
using namespace std::chrono_literals;
using State = NetworkReachability::State;

namespace {

const QString listPath = QStringLiteral("/v1/panel/bulk-sms");
const QString progressPath = QStringLiteral("/v1/panel/bulk-sms/9/progress");

// Id 9 has to agree with progressPath and with the "campaign:9" key that the test looks up;
// changing it here alone would leave the polls without a scripted answer.
QJsonObject campaign(const QString& status)
{
    return {{"id", 9},         {"name", "Mayıs"},  {"status", status}, {"total_recipients", 3},
            {"sent_count", 0}, {"failed_count", 0}};
}

// Every status except "processing" counts as final, so "partial" yields is_active false and
// is_final true. The percentage is integer division over the three recipients: 1 sent and 0 failed
// gives 33, 2 sent and 1 failed gives 100.
ScriptedAnswer progress(const QString& status, int sent, int failed)
{
    const bool final = status != QLatin1String("processing");
    return ScriptedAnswer::json(200, QJsonObject{{"status", status},
                                                 {"is_active", !final},
                                                 {"is_final", final},
                                                 {"sent_count", sent},
                                                 {"failed_count", failed},
                                                 {"total_recipients", 3},
                                                 {"progress_percent", (sent + failed) * 100 / 3}});
}

} // namespace

// Runs the real shell against a scripted server, with faked reachability and desktop
// notifications. Each test gets its own server, services and window from init(), while the
// notification fake is shared by the whole class. Tests drive the story by replacing scripted
// answers, and the next poll picks up the new state.
class ActivityShellTest : public QObject {
    Q_OBJECT

    FakeNotifications desktop;
    std::unique_ptr<ScriptedServer> server;
    // Set by the factory lambda in init() when the services ask for their network status. It is
    // not cleared in cleanup(), so use it only while the services of the current test exist.
    FakeReachability* network = nullptr;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ScreenHarness> ui;

    // Counts over the server's whole request log, so callers take a number before and compare it
    // afterwards instead of expecting an absolute value.
    int requestsTo(const QString& path) const
    {
        int count = 0;
        for (const ReceivedRequest& request : server->requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    // Calls the QML function by name with its argument wrapped in a QVariant, the type QML gives
    // untyped parameters. The call's result is ignored; the wait then runs the event loop so the
    // section can load.
    void openSection(const QString& name)
    {
        QMetaObject::invokeMethod(ui->root(), "openSection", Q_ARG(QVariant, QVariant(name)));
        QTest::qWait(300);
    }

private slots:
    void initTestCase() { QVERIFY(desktop.start()); }

    void init()
    {
        // The fake outlives each test, so notices left from an earlier one would spoil the counts
        // below.
        desktop.clear();
        server = std::make_unique<ScriptedServer>();
        QVERIFY(server->listen());
        server->on("GET", "/v1/balance",
                   ScriptedAnswer::json(200, QJsonObject{{"balance", 5}, {"available", 5}}));
        server->on("GET", listPath,
                   ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}, {"meta", QJsonObject{}}}));
        server->on("POST", listPath, ScriptedAnswer::json(201, QJsonObject{{"data", campaign("queued")}}));
        server->on("GET", listPath + "/9",
                   ScriptedAnswer::json(200, QJsonObject{{"data", campaign("processing")}}));
        // As long as this answer stands the campaign never ends; a test finishes it by scripting a
        // final status for the same path.
        server->on("GET", progressPath, progress("processing", 1, 0));
        auto store = std::make_shared<MemorySecureStore>();
        // The locale is seeded before the services are built, because the notice text is compared
        // with its English wording.
        store->values.insert("kalvento_locale", "en");
        AppConfig config{ServiceEndpoints::withServiceRoot(server->url()), [store] { return store; }};
        // Starts online through a fake that the tests switch by hand, so going offline does not
        // depend on the machine's real network.
        config.networkStatusFactory = [this](QObject* parent) {
            network = new FakeReachability(parent);
            network->set(State::online);
            return new NetworkStatus(network, QUrl("https://api.kalvento.test/v1"), parent);
        };
        services = std::make_unique<AppServices>(config);
        QVERIFY(waitUntil([&] { return services->localeState()->locale() == "en"; }));
        ActivityCenter* center = ActivityCenter::of(services.get());
        // With the window reported as inactive, the end of an item goes to the desktop
        // notifications; a test that wants a snack bar overrides this.
        center->setWindowActiveProbe([] { return false; });
        // Short intervals let several polls fit into the waits below, which last a few hundred
        // milliseconds.
        center->setPollIntervals({100ms, 100ms, 100ms});
        ui = std::make_unique<ScreenHarness>(
            services.get(), "qrc:/Kalvento/App/AppShell.qml",
            QVariantMap{{"user", QVariantMap{{"name", "Ayşe"}, {"role", "admin"}}}}, QSize(1200, 900));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    void cleanup()
    {
        // Lets pending events run while everything still exists. Teardown then reverses init():
        // the window uses the services through a raw pointer, and the services send their requests
        // to the server.
        QTest::qWait(200);
        ui.reset();
        services.reset();
        server.reset();
    }

    void aCampaignOutlivesSectionsReloadsAndTheNetwork()
    {
        ActivityCenter* center = ActivityCenter::of(services.get());
        openSection("bulkSms");
        QTRY_VERIFY(ui->findObject("bulkForm"));
        QObject* form = ui->findObject("bulkForm");
        form->setProperty("name", "Mayıs");
        form->setProperty("body", "Merhaba");
        // Three numbers, in line with the total of 3 that the scripted answers report.
        form->setProperty("manualText", "5321112233 5321112234 5321112235");
        // The shortcut is sent to the window as a key event, so the focus must be inside the form
        // for Ctrl+Return to submit it.
        ui->find("textAreaInput", ui->find("bulkBody"))->forceActiveFocus();
        QTest::keyClick(ui->window(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(center->find("campaign:9"), 10000);
        ActivityItem* item = center->find("campaign:9");

        for (const char* section : {"contacts", "sendSms", "reports"}) {
            openSection(QString::fromLatin1(section));
            // Taken after the section has opened, so the growth awaited next can only come from
            // polls made while that section is showing.
            const int before = requestsTo(progressPath);
            QTRY_VERIFY(requestsTo(progressPath) > before); // still followed here
        }
        ui->key(Qt::Key_F5);
        network->set(State::offline);
        QTest::qWait(300);
        network->set(State::online);
        QTest::qWait(300);
        QVERIFY(item->running());
        // Comparing pointers shows that the reload and the reconnect kept the same item instead of
        // building a second one under the same key.
        QCOMPARE(center->find("campaign:9"), item);
        QCOMPARE(desktop.notices().size(), 0);

        // From here the next poll brings a final status: 2 sent and 1 failed account for all 3
        // recipients.
        server->on("GET", progressPath, progress("partial", 2, 1));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.notices().size(), 1, 5000);
        QCOMPARE(desktop.notices().first().body, QStringLiteral("Mayıs: Partial – 2 of 3 sent, 1 failed."));
        QVERIFY(!item->running());
        // The arguments are in the order sent, total, failed.
        QCOMPARE(item->detail(), UiText::fromKey("activityCampaignCounts", {"2", "3", "1"}));

        // Another reload and reconnect, and the Bulk SMS section opened again: it stays said once.
        const int polls = requestsTo(progressPath);
        ui->key(Qt::Key_F5);
        network->set(State::offline);
        network->set(State::online);
        openSection("bulkSms");
        QTest::qWait(800);
        QCOMPARE(desktop.notices().size(), 1);
        // One extra request is tolerated. If polling had resumed at 100 ms, the 1100 ms spent in
        // the two waits would have added far more.
        QVERIFY(requestsTo(progressPath) <= polls + 1);
    }
    // A payment paid while the user is elsewhere in an active window: one snack bar, no paid dialog
    // there, and its Open shows the history with the order paid.
    void aPaymentPaidElsewhereIsToldOnceAndListed()
    {
        ActivityCenter* center = ActivityCenter::of(services.get());
        center->setWindowActiveProbe([] { return true; });
        ExternalLink::Opener defaultOpener = ExternalLink::opener;
        // Replaced before the payment starts, so the redirect page is reported as opened without
        // launching a browser. The opener is shared beyond this test, and the guard restores it
        // even when a failed check returns early.
        ExternalLink::opener = [](QUrl) -> QCoro::Task<bool> { co_return true; };
        const auto restoreOpener = qScopeGuard([&] { ExternalLink::opener = defaultOpener; });
        const QJsonArray packages{
            QJsonObject{{"id", 7}, {"name", "Start"}, {"sms_count", 1000}, {"price_total", 15000}}};
        const QJsonArray providers{QJsonObject{{"id", 2}, {"label", "P"}, {"is_default", true}}};
        server->on("GET", "/v1/panel/payments",
                   ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"packages", packages},
                                                                              {"providers", providers},
                                                                              {"invoice_complete", true}}}}));
        server->on("GET", "/v1/panel/payments/history",
                   ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}}));
        server->on(
            "GET", "/v1/panel/payments/invoice-info",
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"invoice_info", QJsonObject{}}}}}));
        const QJsonObject page{{"type", "redirect"}, {"url", "https://pay.example.com/1"}};
        server->on("POST", "/v1/panel/payments/init",
                   ScriptedAnswer::json(
                       200, QJsonObject{{"data", QJsonObject{{"order_ref", "KV-1"}, {"payment", page}}}}));
        // Builds the same order for either status, so only the status differs between the pending
        // and the paid answer.
        const auto order = [](const QString& status) {
            const QJsonObject known{
                {"status", status}, {"amount_tl", 150}, {"package", QJsonObject{{"name", "Start"}}}};
            return ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"order", known}}}});
        };
        server->on("GET", "/v1/panel/payments/KV-1", order("pending"));

        openSection("payments");
        QTRY_VERIFY(ui->find("paymentsStart") && ui->find("paymentsStart")->isVisible());
        ui->click("paymentsStart");
        QTRY_VERIFY(center->payment("KV-1"));
        // Leaves the payments section while the order is still pending, so the paid status arrives
        // with another section showing.
        openSection("contacts");

        const QJsonObject paid{
            {"order_ref", "KV-1"}, {"status", "paid"}, {"amount_tl", 150}, {"package_name", "Start"}};
        // The history lists the paid order before the event loop runs again, so a history loaded
        // after the payment is noticed already contains it.
        server->on("GET", "/v1/panel/payments/history",
                   ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{paid}}}));
        server->on("GET", "/v1/panel/payments/KV-1", order("paid"));
        const QString paidText = UiText::fill(qtTrId("paymentsPaidBody"), {"Start", "150"});
        int told = 0;
        QElapsedTimer clock;
        clock.start();
        // Samples for the full 1.5 seconds instead of stopping at the first match. Each bar is
        // dismissed once read, which makes room for the next one, so a repeated message would
        // raise the count to 2. Bars with other texts are dismissed without being counted.
        while (clock.elapsed() < 1500) {
            SnackBarHost* host = services->snackBarHost();
            if (host->visible()) {
                told += host->text() == paidText ? 1 : 0;
                host->dismissCurrent();
            }
            QTest::qWait(20);
        }
        QCOMPARE(told, 1);
        QVERIFY(desktop.bodies().isEmpty());
        QVERIFY(!center->payment("KV-1")->item()->running());
        // The dialog may not exist at all while its section is closed; both a missing and a hidden
        // one pass.
        QObject* dialog = ui->findObject("paymentsPaidDialog");
        QVERIFY(!dialog || !dialog->property("visible").toBool());

        center->payment("KV-1")->item()->open();
        // Index 1 is the history tab. The lookup is repeated on each try because the section is
        // only being opened now and the tabs may not exist yet.
        QTRY_VERIFY(ui->find("paymentsTabs") &&
                    ui->find("paymentsTabs")->property("currentIndex").toInt() == 1);
        QTRY_VERIFY(!ui->findAll("paymentsHistoryTitle").isEmpty());
    }
};

QTEST_MAIN(ActivityShellTest)
#include "tst_activity_shell.moc"
