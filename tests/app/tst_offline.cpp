#include "FakeReachability.h"
#include "MemorySecureStore.h"
#include "ScreenHarness.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;
using State = NetworkReachability::State;

namespace {
const QString reportsPath = QStringLiteral("/v1/panel/reports");
} // namespace

// The shell tells the user when the system reports the network gone, still sends what is asked, and
// loads the current screen again once the network is back.
class OfflineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedServer> server;
    FakeReachability* network = nullptr;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ScreenHarness> ui;

    int loadsAtStart = 0;

    // The dashboard's loads since the shell had settled.
    int reportLoads() const
    {
        int count = 0;
        for (const ReceivedRequest& request : server->requests())
            count += request.path == reportsPath ? 1 : 0;
        return count - loadsAtStart;
    }

    QQuickItem* banner() const { return ui->find("offlineBanner"); }

private slots:
    void init()
    {
        loadsAtStart = 0;
        server = std::make_unique<ScriptedServer>();
        QVERIFY(server->listen());
        server->on("GET", "/v1/balance",
                   ScriptedAnswer::json(200, QJsonObject{{"balance", 5}, {"available", 5}}));
        server->on("GET", reportsPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        auto store = std::make_shared<MemorySecureStore>();
        store->values.insert("kalvento_locale", "en");
        AppConfig config{ServiceEndpoints::withServiceRoot(server->url()), [store] { return store; }};
        // The requests go to the scripted server on this computer; the status judges a remote service.
        config.networkStatusFactory = [this](QObject* parent) {
            network = new FakeReachability(parent);
            network->set(State::online);
            return new NetworkStatus(network, QUrl("https://api.kalvento.test/v1"), parent);
        };
        services = std::make_unique<AppServices>(config);
        QVERIFY(waitUntil([&] { return services->localeState()->locale() == "en"; }));
        ui = std::make_unique<ScreenHarness>(
            services.get(), "qrc:/Kalvento/App/AppShell.qml",
            QVariantMap{{"user", QVariantMap{{"name", "Ayşe"}, {"role", "admin"}}}}, QSize(1200, 800));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        QTRY_VERIFY(reportLoads() > 0);
        QTest::qWait(500);
        loadsAtStart = reportLoads();
        QVERIFY(!banner()->isVisible());
    }

    void cleanup()
    {
        // Nothing may still be on its way when the services go.
        QTest::qWait(300);
        ui.reset();
        services.reset();
        server.reset();
    }

    void bannerWhileGoneRequestsStillSentScreenReloadedWhenBack()
    {
        network->set(State::offline);
        QTRY_VERIFY(banner()->isVisible());
        QCOMPARE(ui->text("noticeText", banner()), qtTrId("networkOfflineBanner"));
        QVERIFY(!qtTrId("networkOfflineBanner").isEmpty());
        QCOMPARE(reportLoads(), 0); // going offline reloads nothing

        // The report can be wrong: a reload still asks the service.
        ui->key(Qt::Key_F5);
        QTRY_COMPARE(reportLoads(), 1);
        QVERIFY(banner()->isVisible());

        network->set(State::online);
        QTRY_VERIFY(!banner()->isVisible());
        QTRY_COMPARE(reportLoads(), 2);
        QTest::qWait(300);
        QCOMPARE(reportLoads(), 2); // once
    }

    void backWhileADialogIsOpenReloadsOnceItCloses()
    {
        network->set(State::offline);
        QTRY_VERIFY(banner()->isVisible());
        ui->click("shellLogoutButton");
        QObject* dialog = ui->findObject("logoutDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());

        network->set(State::online);
        QTRY_VERIFY(!banner()->isVisible());
        QTest::qWait(800);
        QCOMPARE(reportLoads(), 0);
        QVERIFY(dialog->property("visible").toBool());

        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE(reportLoads(), 1);
    }

    // Text typed into a form is worth more than fresh figures: such a screen is left as it is.
    void typedTextKeepsTheScreenWhenBack()
    {
        QMetaObject::invokeMethod(ui->root(), "openSection", Q_ARG(QVariant, QVariant("sendSms")));
        QTRY_VERIFY(ui->find("sendSmsBody") && ui->find("sendSmsBody")->isVisible());
        QQuickItem* body = ui->find("sendSmsBody");
        ui->type(body, "Yarin 10:00");
        network->set(State::offline);
        QTRY_VERIFY(banner()->isVisible());
        network->set(State::online);
        QTRY_VERIFY(!banner()->isVisible());
        QTest::qWait(500);
        QCOMPARE(ui->find("sendSmsBody"), body);
        QCOMPARE(body->property("text").toString(), QString("Yarin 10:00"));
    }
};

QTEST_MAIN(OfflineTest)
#include "tst_offline.moc"
