/*
 * Runs the signed-in shell against a scripted server and works it with keys, clicks and typed
 * text. The proof of a reload is the server's list of received requests: a test lets the traffic
 * settle, notes the count, acts and expects exactly one request more. Whether a screen was kept or
 * built again shows in the item that "sectionBody" holds. init sets the answers and the language
 * before the shell is created, because the shell starts loading on its own.
 */
#include "MemorySecureStore.h"
#include "ScreenHarness.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// The null next_cursor says that no further page follows, so no paging request disturbs the
// counts.
ScriptedAnswer emptyPage()
{
    return ScriptedAnswer::json(
        200, QJsonObject{{"data", QJsonArray{}}, {"meta", QJsonObject{{"next_cursor", QJsonValue()}}}});
}

} // namespace

// The signed-in shell from the keyboard: F5 loads a screen's data again with the filters and the
// search the user chose; the section switcher opens the best match.
class ShellKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedServer> server;
    // The services talk to the server and the window uses the services, so the members are
    // declared in that order and cleanup resets them in reverse.
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ScreenHarness> ui;

    // Keeps the order of the server's list, which the tests rely on when they take last() as the
    // newest request.
    QList<ReceivedRequest> requestsTo(const QString& path) const
    {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& request : server->requests())
            if (request.path == path)
                found.append(request);
        return found;
    }

    // An untyped QML function takes its arguments as QVariant; passing a plain QString would not
    // match its signature and the call would fail.
    void openSection(const QString& name)
    {
        QMetaObject::invokeMethod(ui->root(), "openSection", Q_ARG(QVariant, QVariant(name)));
    }

private slots:
    void init()
    {
        server = std::make_unique<ScriptedServer>();
        QVERIFY(server->listen());
        server->on("GET", "/v1/balance",
                   ScriptedAnswer::json(200, QJsonObject{{"balance", 5}, {"available", 5}}));
        server->on("GET", "/v1/panel/reports",
                   ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        server->on("GET", "/v1/panel/contacts", emptyPage());
        server->on("GET", "/v1/sms", emptyPage());
        auto store = std::make_shared<MemorySecureStore>();
        store->values.insert("kalvento_locale", "en");
        services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(server->url()), [store] { return store; }});
        // The stored language applies only after a turn of the event loop. The shell is built
        // after that, so its labels are English when the switcher test types "Settings".
        QVERIFY(waitUntil([&] { return services->localeState()->locale() == "en"; }));
        ui = std::make_unique<ScreenHarness>(
            services.get(), "qrc:/Kalvento/App/AppShell.qml",
            QVariantMap{{"user", QVariantMap{{"name", "Ayşe"}, {"role", "admin"}}}}, QSize(1200, 800));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    void cleanup()
    {
        QTest::qWait(300); // nothing may still be on its way when the services go
        ui.reset();
        services.reset();
        server.reset();
    }

    // The screen stays as it is (its search text too) and the same query goes out again.
    void f5KeepsFiltersAndSearch_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QStringList>("query");
        // The search column names the field to type into, and each query entry is a name and value
        // the request must carry, such as "gender=female".
        QTest::newRow("contacts: search, status and gender")
            << "contacts"
            << "/v1/panel/contacts"
            << "contactsSearch"
            << QStringList{"contactsStatusFilter_opted_out", "contactsGenderFilter_female"}
            << QStringList{"search=Ali", "status=opted_out", "gender=female"};
        // This screen is tried without a search field, so the steps that type and check a search
        // are skipped.
        QTest::newRow("history: status")
            << "messages"
            << "/v1/sms" << QString() << QStringList{"messagesFilter_failed"} << QStringList{"status=failed"};
    }

    void f5KeepsFiltersAndSearch()
    {
        QFETCH(QString, section);
        QFETCH(QString, path);
        QFETCH(QString, search);
        QFETCH(QStringList, chips);
        QFETCH(QStringList, query);
        openSection(section);
        QTRY_VERIFY(!requestsTo(path).isEmpty());
        // A QPointer turns null when the item is deleted, so a screen built again cannot pass for
        // the old one by reusing its address.
        QPointer<QQuickItem> screen = ui->find("sectionBody")->property("item").value<QQuickItem*>();
        QVERIFY(screen);
        if (!search.isEmpty()) {
            ui->type(search, "Ali");
            ui->key(Qt::Key_Return);
        }
        for (const QString& chip : chips) {
            QTRY_VERIFY(ui->find(chip) && ui->find(chip)->isVisible());
            ui->click(chip);
        }
        // Compares just the listed pairs, split at the first "=": "status=opted_out" asks for
        // "opted_out" under "status". Other parameters of the request are not looked at.
        const auto asked = [&](const ReceivedRequest& request) {
            for (const QString& pair : query)
                if (request.queryValue(pair.section('=', 0, 0)) != pair.section('=', 1))
                    return false;
            return true;
        };
        // The search and each chip may send a request of their own, so this waits until the newest
        // one carries all the choices.
        QTRY_VERIFY(!requestsTo(path).isEmpty() && asked(requestsTo(path).last()));
        // Late requests must be in before the count is taken, or they would be mistaken for the
        // reload.
        QTest::qWait(300);
        const qsizetype before = requestsTo(path).size();

        ui->key(Qt::Key_F5);
        QTRY_COMPARE(requestsTo(path).size(), before + 1);
        QVERIFY2(asked(requestsTo(path).last()), qPrintable(requestsTo(path).last().path));
        QCOMPARE(ui->find("sectionBody")->property("item").value<QQuickItem*>(), screen.data());
        if (!search.isEmpty())
            QCOMPARE(ui->find(search)->property("text").toString(), QString("Ali"));
        for (const QString& chip : chips)
            QVERIFY(ui->find(chip)->property("checked").toBool());

        // The title bar's reload button is the same action.
        ui->click("shellReloadButton");
        // One request from F5 and one from the button: with 4 before, the total has to be 6.
        QTRY_COMPARE(requestsTo(path).size(), before + 2);
        QVERIFY(asked(requestsTo(path).last()));
        QCOMPARE(ui->find("sectionBody")->property("item").value<QQuickItem*>(), screen.data());
    }

    // A screen with nothing chosen to keep is built again, which loads it again.
    void f5BuildsAScreenWithoutFiltersAgain()
    {
        QTRY_VERIFY(!requestsTo("/v1/panel/reports").isEmpty());
        QTest::qWait(300);
        QPointer<QQuickItem> screen = ui->find("sectionBody")->property("item").value<QQuickItem*>();
        const qsizetype before = requestsTo("/v1/panel/reports").size();
        ui->key(Qt::Key_F5);
        // The pointer goes null when the old screen is deleted, which shows a rebuild; the test
        // above demands the opposite, the same item throughout.
        QTRY_VERIFY(!screen);
        QTRY_COMPARE(requestsTo("/v1/panel/reports").size(), before + 1);
    }

    // Typing a whole name opens that section, not an earlier one whose name holds it.
    void switcherOpensTheWholeNameFirst()
    {
        ui->key(Qt::Key_K, Qt::ControlModifier);
        QObject* switcher = ui->findObject("sectionSwitcher");
        QTRY_VERIFY(switcher->property("opened").toBool());
        ui->type("sectionSwitcherFilter", "Settings");
        // Return acts on the list as it stands, so the wanted row must be there before the key is
        // sent.
        QTRY_COMPARE(ui->findAll("switch_settings").size(), 1);
        ui->key(Qt::Key_Return);
        QTRY_VERIFY(!switcher->property("visible").toBool());
        // The title is the last to tell which section opened; "channelsSettings" also holds the
        // typed word and would give another one.
        QTRY_COMPARE(ui->text("shellTitle"), qtTrId("navSettings"));
    }
};

QTEST_MAIN(ShellKeysTest)
#include "tst_shell_keys.moc"
