/*
 * Drives QML screens in a real window through clicks, typed text and accessibility actions, and
 * checks both what they show and what they ask of a scripted server. Before each test a fixture, a
 * list model and a harness with the kit scene are built on top of one another, and afterwards they
 * are taken down in reverse. Tests of whole screens drop that scene, script the answers first and
 * then load their own screen. Answers are often delayed on purpose so that a passing state can be
 * seen, and waiting checks are used wherever the scene or the network needs time.
 */
#include "ApiClient.h"
#include "ApiPaths.h"
#include "ApiShapes.h"
#include "FormController.h"
#include "PagedListModel.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"
#include "SnackBarHost.h"

#include <QAccessible>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// A form of one name limited to 5 characters, saved with PUT /v1/panel/probe.
class ProbeForm : public FormController {
    Q_OBJECT
public:
    // QML creates this type, so it must be constructible with no arguments beyond an optional
    // parent.
    explicit ProbeForm(QObject* parent = nullptr) : FormController(nullptr, parent)
    {
        // The prefilled name is 11 characters long (4 + a space + 6), well over the limit of 5.
        // Several tests depend on that: submitting the form untouched has to be refused before
        // anything is sent.
        setLimit("name", 5);
        prefill({{"name", "Ayşe Yılmaz"}});
    }

protected:
    // The form's single field, under the same key that the limit, the prefill and the saved body
    // use.
    QStringList shownFields() const override { return {"name"}; }
    QCoro::Task<void> save() override
    {
        // The body is read from the form before the coroutine first suspends, so it carries the
        // text as it was when the save began. The answer itself is not looked at here.
        ApiRequest request = ApiRequest::put("/v1/panel/probe", QJsonObject{{"name", text("name")}});
        co_await services()->apiClient()->send(std::move(request));
    }
};

// Builds one page in the shape the list loaders read: the rows under data and the following cursor
// under meta.next_cursor. Without a second argument the cursor is JSON null, which marks the last
// page; names({"Ali"}, "c2") is a page of one row with another one behind it.
ScriptedAnswer names(std::initializer_list<const char*> list, const QJsonValue& next = QJsonValue())
{
    QJsonArray rows;
    for (const char* name : list)
        rows.append(QJsonObject{{"name", name}});
    return ScriptedAnswer::json(200,
                                QJsonObject{{"data", rows}, {"meta", QJsonObject{{"next_cursor", next}}}});
}

// Presses an item the way a screen reader does, without mouse or key events. True means that the
// action was handed over, not that it had an effect, so callers go on to check the scene.
bool pressThroughAccessibility(QQuickItem* item)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    if (!accessible || !accessible->actionInterface())
        return false;
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
} // namespace

// The kit's QML pieces as a person (and a screen reader) uses them.
class KitViewsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // The scene gets this as a bare pointer, so it has to outlive the harness.
    std::unique_ptr<PagedListModel> rows;
    std::unique_ptr<ScreenHarness> ui;

    // Reads a property of the scene's root. A name the root does not have gives an invalid
    // QVariant, which turns into 0 or an empty string, so check the spelling when a comparison
    // expects one of those.
    QVariant scene(const char* property) { return ui->root()->property(property); }

    // True when the item or something inside it has the keyboard. Descendants count because a
    // composite field can pass focus on to an inner text input; a null item or a window without
    // focus gives false.
    bool focusWithin(QQuickItem* item) const
    {
        QQuickItem* focused = ui->window()->activeFocusItem();
        return item && focused && (focused == item || item->isAncestorOf(focused));
    }

private slots:
    // Runs once before the first test, since the type has to be registered before a scene that
    // imports KitTest is loaded.
    void initTestCase() { qmlRegisterType<ProbeForm>("KitTest", 1, 0, "ProbeForm"); }

    // Runs before every test function and every data row, so scripted answers, recorded requests
    // and rows never carry over from one to the next.
    void init()
    {
        f = std::make_unique<PanelFixture>();
        rows = std::make_unique<PagedListModel>();
        // The role name matches the key that names() writes, and the mapping runs once per record
        // of a page.
        rows->setRoles({"name"}, [](const QJsonObject& record) {
            return QVariantMap{{"name", record.value("name").toString()}};
        });
        // The loader keeps this bare pointer, so the services it comes from must stay alive as
        // long as the model may still load.
        ApiClient* client = f->services->apiClient();
        // The model calls this with no cursor for the first page and with the received one for
        // further pages. The scripts below answer the first page under an empty cursor.
        rows->setLoader([client](std::optional<QString> cursor) -> QCoro::Task<ListPage> {
            const ApiResponse response = co_await client->send(
                ApiRequest::get("/v1/panel/rows", QueryBuilder().add("cursor", cursor)));
            co_return listPage(response);
        });
        // The model is passed in as an initial property, so the scene's list is bound to it from
        // the start.
        ui = std::make_unique<ScreenHarness>(f->services.get(), "qrc:/KitScene.qml",
                                             QVariantMap{{"rows", QVariant::fromValue(rows.get())}},
                                             QSize(1100, 800));
        // A scene that does not load fails here with its QML errors, and the test body is not run.
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    // The order matters: the scene uses the model and the services, and the model's loader uses
    // the client of those services. Each user goes before what it uses.
    void cleanup()
    {
        ui.reset();
        rows.reset();
        f.reset();
    }

    // Walks through the small controls in one scene. The steps build on each other: the search
    // list, for instance, must still be empty when the typing starts.
    void chipsSearchAndBadges()
    {
        QVERIFY(ui->find("chips_all")->property("checked").toBool());
        QCOMPARE(ui->text("chips_failed"), QString("Failed"));
        QCOMPARE(ui->text("chips_x"), QString("Fixed"));
        ui->click("chips_all"); // the selected chip again: nothing
        QCOMPARE(scene("chosenCount").toInt(), 0);
        ui->click("chips_failed");
        QCOMPARE(scene("chosenKey").toString(), QString("failed"));
        // The two checks belong together: choosing one chip has to release the other.
        QVERIFY(ui->find("chips_failed")->property("checked").toBool());
        QVERIFY(!ui->find("chips_all")->property("checked").toBool());

        ui->type("search", "ali");
        QVERIFY(scene("searches").toStringList().isEmpty()); // typing alone does not search
        ui->key(Qt::Key_Return);
        QCOMPARE(scene("searches").toStringList(), QStringList{"ali"});
        // Clearing reports a search for the empty text at once, without Return, so the recorded
        // list grows from one entry to two.
        ui->click("searchClear");
        QCOMPARE(scene("searches").toStringList(), QStringList({"ali", ""}));
        QCOMPARE(ui->find("search")->property("text").toString(), QString());

        // The badges share the object name of their label, so the lookup is narrowed to one badge
        // by the second argument.
        QCOMPARE(ui->text("badgeLabel", ui->find("badgeSuccess")), QString("Delivered"));
        QCOMPARE(ui->find("badgeSuccess")->property("color").value<QColor>(), QColor("#A3F69C"));
        QCOMPARE(ui->text("badgeLabel", ui->find("badgeUnknown")), QString("weird"));
        QCOMPARE(ui->text("counterValue", ui->find("counter_2")), QString("2"));
    }

    // Takes one list through its states in turn: busy, rows, a further page, an error, and empty.
    // Later steps script the same route again and rely on the newer answer taking over.
    void listShowsItsStates()
    {
        ScriptedAnswer slow = names({"Ali", "Veli"}, "c2");
        // Without the delay the busy placeholder could be gone before the check below looks for
        // it.
        slow.delay = std::chrono::milliseconds(300);
        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}}, slow);
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "c2"}}, names({"Ayşe"}));
        rows->reload();
        QTRY_VERIFY(ui->find("listPlaceholder")->property("busy").toBool());
        QTRY_COMPARE(ui->findAll("row").size(), 2);
        QVERIFY(ui->findAll("listPlaceholder").isEmpty());
        // Asks for cursor c2. That page has a null next cursor, so the count goes from 2 to 3 and
        // the button disappears.
        ui->click("listLoadMore");
        QTRY_COMPARE(ui->findAll("row").size(), 3);
        QTRY_VERIFY(ui->findAll("listLoadMore").isEmpty());

        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}},
                     ScriptedAnswer::json(500, QJsonObject{{"detail", "Olmadı"}}));
        rows->reload();
        // The comparisons after this do not wait, so this line has to hold them back until the
        // reload has ended. That depends on reload() setting loadedOnce() back to false.
        QTRY_VERIFY(rows->loadedOnce());
        QCOMPARE(ui->text("placeholderText"), QString("Olmadı"));
        QCOMPARE(ui->text("placeholderTitle"), QString("Something went wrong"));
        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}}, names({}));
        // The error's action loads the list again, this time with an empty answer, and the same
        // placeholder changes from the error to the empty text.
        ui->click("placeholderAction");
        // Both conditions are needed so that the text is read after the new answer and not while
        // it is under way.
        QTRY_VERIFY(rows->loadedOnce() && !rows->loading());
        QCOMPARE(ui->text("placeholderText"), QString("No messages yet"));
        QVERIFY(ui->find("placeholderText")->isVisible());
        // An empty list is no failure, so there is no button to try again.
        QVERIFY(ui->findAll("placeholderAction").isEmpty());
    }

    // An endless list keeps its progress row while another page exists; a failed further page shows
    // its error under the rows with Retry, and a cursor that comes back ends the list with no Retry.
    void failedFurtherPageIsToldUnderTheList()
    {
        // Walks a cursor chain through a failure, a retry and a loop: first page, c2 (fails, then
        // succeeds), c3, c4, and c3 once more.
        ScriptedAnswer broken = ScriptedAnswer::json(500, QJsonObject{{"detail", "Olmadı"}});
        broken.delay = std::chrono::milliseconds(300);
        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}}, names({"Ali", "Veli"}, "c2"));
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "c2"}}, broken);
        QQuickItem* list = ui->find("list");
        list->setProperty("loadMoreText", QString());
        rows->setEndless(true);
        rows->reload();
        QTRY_COMPARE(ui->findAll("row").size(), 2);
        rows->loadMore(); // what the view asks for near the end (nothing when it already did)
        QTRY_VERIFY(rows->loadingMore());
        QVERIFY(ui->find("listLoadingMore")->isVisible());
        QVERIFY(ui->findAll("listMoreError").isEmpty());

        // Waits out the delayed 500. The checks after it make sure that the failure took away
        // neither the rows nor their place to the full-size placeholder.
        QTRY_COMPARE(ui->text("listMoreErrorText"), QString("Olmadı"));
        QCOMPARE(ui->findAll("row").size(), 2);
        QVERIFY(ui->find("listMoreRetry")->isVisible());
        QVERIFY(ui->findAll("listLoadingMore").isEmpty());
        QVERIFY(ui->findAll("listPlaceholder").isEmpty());

        // Scripted before Retry is pressed, because the endless view may ask for c3 by itself as
        // soon as the c2 page has arrived.
        ScriptedAnswer slow = names({"Can"}, "c4");
        slow.delay = std::chrono::milliseconds(300);
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "c2"}}, names({"Ayşe"}, "c3"));
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "c3"}}, slow);
        ui->click("listMoreRetry");
        QTRY_COMPARE(ui->findAll("row").size(), 3);
        // Request 0 was the first page, 1 the failed c2 and 2 the retry. The retry has to repeat
        // c2 rather than start again from the top.
        QCOMPARE(f->requestsTo("/v1/panel/rows").at(2).queryValue("cursor"), QString("c2"));
        QVERIFY(ui->findAll("listMoreError").isEmpty());
        rows->loadMore();
        QTRY_VERIFY(rows->loadingMore());
        QVERIFY(ui->find("listLoadingMore")->isVisible()); // another page exists: the row stays

        // This page points back to c3, which has been loaded already. It is scripted while the
        // slow c3 answer is still pending, so it is ready when c4 is asked for.
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "c4"}}, names({"Deniz"}, "c3"));
        // At least 4 rather than exactly 4, because the view may already have fetched the fifth
        // row on its own.
        QTRY_VERIFY(rows->count() >= 4);
        rows->loadMore(); // nothing when the view asked already
        QTRY_COMPARE(ui->findAll("row").size(), 5);
        QStringList shown;
        for (QQuickItem* row : ui->findAll("row"))
            shown.append(row->property("text").toString());
        // 2 + 1 + 1 + 1 rows in the order of the pages. A sixth row would mean that the repeated
        // cursor had been followed.
        QCOMPARE(shown, QStringList({"Ali", "Veli", "Ayşe", "Can", "Deniz"}));
        QTRY_COMPARE(ui->text("listMoreErrorText"),
                     QString("We received an unexpected response. Please try again."));
        QVERIFY(ui->findAll("listMoreRetry").isEmpty()); // the list has ended: nothing to retry
        QVERIFY(ui->findAll("listLoadingMore").isEmpty());
    }

    // A page that was to replace the rows (a list paged by number) fails: the rows stay, and the
    // error under them offers Retry, which asks for that page again.
    void failedPageInPlaceIsToldUnderTheRows()
    {
        // The cursor p2 stands for a page chosen directly; the first page names no next one, so
        // loading more plays no part here.
        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}}, names({"Ali"}));
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "p2"}},
                     ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}}));
        rows->reload();
        QTRY_COMPARE(ui->findAll("row").size(), 1);
        rows->showPage(QString("p2"));
        QTRY_COMPARE(ui->text("listMoreErrorText"), QString("Bakımdayız"));
        QCOMPARE(ui->findAll("row").size(), 1);
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "p2"}}, names({"Veli", "Ayşe"}));
        ui->click("listMoreRetry");
        // Two rows, not three: the page took the place of Ali instead of being added below.
        QTRY_COMPARE(ui->findAll("row").size(), 2);
        QCOMPARE(f->server.lastRequest().queryValue("cursor"), QString("p2"));
        QVERIFY(ui->findAll("listMoreError").isEmpty());
    }

    // A screen that tells a failed further page itself keeps its Load more button.
    void aScreenMayTellAFailedPageItself()
    {
        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}}, names({"Ali"}, "c2"));
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "c2"}},
                     ScriptedAnswer::json(500, QJsonObject{{"detail", "Olmadı"}}));
        // Set before loading, so that the kit's own error row is already off when the further page
        // fails.
        ui->find("list")->setProperty("showsMoreError", false);
        rows->reload();
        QTRY_COMPARE(ui->findAll("row").size(), 1);
        ui->click("listLoadMore");
        // The list shows no error in this mode, so the model is what tells that the failure has
        // arrived.
        QTRY_VERIFY(!rows->moreError().isEmpty());
        QTRY_VERIFY(ui->find("listLoadMore")->isVisible());
        QVERIFY(ui->findAll("listMoreError").isEmpty());
    }

    // Every screen with a list paged by cursor tells a failed further page: under its rows by the
    // kit, or where its section tells it (the balance history in a snack bar beside Load more, the
    // scheduled messages in the box above the list).
    void everyPagedScreenTellsAFailedFurtherPage_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("path");
        // Object name of the tab to click before the list can be seen; empty when the screen opens
        // on the list.
        QTest::addColumn<QString>("tab");
        // Either "list", "snack bar", or the object name of the notice box that carries the
        // message.
        QTest::addColumn<QString>("toldIn");
        const QString m = "qrc:/Kalvento/Messaging/";
        QTest::newRow("messages") << m + "MessagesScreen.qml"
                                  << "/v1/sms" << QString() << "list";
        QTest::newRow("templates") << m + "TemplatesScreen.qml"
                                   << "/v1/panel/templates" << QString() << "list";
        QTest::newRow("contacts") << "qrc:/Kalvento/Contacts/ContactsScreen.qml"
                                  << "/v1/panel/contacts" << QString() << "list";
        QTest::newRow("audit log") << "qrc:/Kalvento/Audit/AuditLogScreen.qml"
                                   << "/v1/panel/audit-logs" << QString() << "list";
        QTest::newRow("bulk campaigns") << m + "BulkSmsScreen.qml"
                                        << "/v1/panel/bulk-sms"
                                        << "bulkTabs_1"
                                        << "list";
        QTest::newRow("scheduled messages")
            << m + "ScheduledMessagesScreen.qml"
            << "/v1/panel/scheduled-messages" << QString() << "scheduledError";
        QTest::newRow("balance history") << "qrc:/Kalvento/Account/BalanceScreen.qml"
                                         << "/v1/panel/balance/history" << QString() << "snack bar";
    }

    void everyPagedScreenTellsAFailedFurtherPage()
    {
        QFETCH(QString, screen);
        QFETCH(QString, path);
        QFETCH(QString, tab);
        QFETCH(QString, toldIn);
        // The kit scene goes first. The new screen is built after the answers are scripted, as it
        // may ask for its first page while loading.
        ui.reset();
        // One record carries the fields of the different lists together, so every data row can use
        // the same answer.
        const QJsonObject record{
            {"id", 1},           {"name", "Ayşe"},   {"body", "Merhaba"}, {"status", "pending"},
            {"action", "login"}, {"reason", "send"}, {"delta", -1}};
        f->server.on("GET", path, {{"cursor", ""}},
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{record}},
                                                           {"meta", QJsonObject{{"next_cursor", "c2"}}}}));
        f->server.on("GET", path, {{"cursor", "c2"}},
                     ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}}));
        f->server.on("GET", "/v1/balance", ScriptedAnswer::json(200, QJsonObject{{"balance", 5}}));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen, QVariantMap{}, QSize(1100, 800));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        if (!tab.isEmpty())
            ui->click(tab);
        // Looks at the newest request to this path only, so it is true while the request for c2 is
        // the last one sent.
        const auto askedForMore = [&] {
            const QList<ReceivedRequest> asked = f->requestsTo(path);
            return !asked.isEmpty() && asked.last().queryValue("cursor") == "c2";
        };
        // Endless lists ask by themselves; a list with a button waits for it.
        QTRY_VERIFY(askedForMore() || !ui->findAll("listLoadMore").isEmpty());
        // The wait above ends in either of two ways, so this looks again: clicking after the list
        // has asked by itself would send a second request and break the count below.
        if (!askedForMore())
            ui->click("listLoadMore");
        QTRY_VERIFY(askedForMore());

        // A fixed wait, because a request that must not come cannot be waited for. It also gives
        // the 503 time to arrive, as the text checks below do not wait.
        QTest::qWait(500);
        // Asked once: the error showing moves the rows, which is no scroll of the user's.
        int askedAgain = 0;
        for (const ReceivedRequest& request : f->requestsTo(path))
            askedAgain += request.queryValue("cursor") == "c2" ? 1 : 0;
        QCOMPARE(askedAgain, 1);
        if (toldIn == "list") {
            QCOMPARE(ui->text("listMoreErrorText"), QString("Bakımdayız"));
            QVERIFY(ui->find("listMoreRetry")->isVisible());
            return;
        }
        QVERIFY(ui->findAll("listMoreError").isEmpty()); // told once, where the section tells it
        if (toldIn == "snack bar") {
            // Read from the host behind the snack bar rather than from an item on the screen.
            QCOMPARE(f->services->snackBarHost()->text(), QString("Bakımdayız"));
            QVERIFY(ui->find("listLoadMore")->isVisible());
        } else {
            // The label inside a notice has a shared object name, so it is looked up within the
            // box named by the data row.
            QCOMPARE(ui->text("noticeText", ui->find(toldIn)), QString("Bakımdayız"));
        }
    }

    // An empty list that a search or filter narrowed says nothing matched and offers the whole list
    // again, on every paged screen; the same list empty without them keeps the screen's own text.
    void aNarrowedEmptyListOffersTheWholeList_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("narrow"); // a chip, or "search:<field>"
        // The query parameter that the chip or search sets; the next column is the value it must
        // have while the list is narrowed.
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("narrowed");
        QTest::addColumn<QString>("whole"); // the parameter's value for the whole list
        // Catalogue id of the text the screen shows when its list is empty without any narrowing.
        QTest::addColumn<QString>("ownEmptyKey");
        const QString m = "qrc:/Kalvento/Messaging/";
        const QString contacts = "qrc:/Kalvento/Contacts/ContactsScreen.qml";
        // The part after "search:" is the object name of the field to type in, here
        // contactsSearch.
        QTest::newRow("contacts search")
            << contacts << "/v1/panel/contacts" << QString() << "search:contactsSearch"
            << "search"
            << "zz" << QString() << "contactsEmpty";
        QTest::newRow("contacts chip")
            << contacts << "/v1/panel/contacts" << QString() << "contactsGenderFilter_female"
            << "gender"
            << "female" << QString() << "contactsEmpty";
        QTest::newRow("templates search") << m + "TemplatesScreen.qml"
                                          << "/v1/panel/templates" << QString() << "search:templatesSearch"
                                          << "search"
                                          << "zz" << QString() << "templatesEmpty";
        QTest::newRow("messages") << m + "MessagesScreen.qml"
                                  << "/v1/sms" << QString() << "messagesFilter_failed"
                                  << "status"
                                  << "failed" << QString() << "messagesEmpty";
        // This list starts on pending, so giving back the whole list means asking for
        // status=pending again, not leaving the status out.
        QTest::newRow("scheduled, back to pending")
            << m + "ScheduledMessagesScreen.qml"
            << "/v1/panel/scheduled-messages" << QString() << "scheduledFilter_cancelled"
            << "status"
            << "cancelled"
            << "pending"
            << "scheduledEmptyTitle";
        QTest::newRow("bulk campaigns") << m + "BulkSmsScreen.qml"
                                        << "/v1/panel/bulk-sms"
                                        << "bulkTabs_1"
                                        << "bulkFilter_failed"
                                        << "status"
                                        << "failed" << QString() << "bulkListEmpty";
        QTest::newRow("balance history") << "qrc:/Kalvento/Account/BalanceScreen.qml"
                                         << "/v1/panel/balance/history" << QString() << "balanceFilter_topup"
                                         << "reason"
                                         << "topup" << QString() << "balanceHistoryEmpty";
    }

    void aNarrowedEmptyListOffersTheWholeList()
    {
        QFETCH(QString, screen);
        QFETCH(QString, path);
        QFETCH(QString, tab);
        QFETCH(QString, narrow);
        QFETCH(QString, parameter);
        QFETCH(QString, narrowed);
        QFETCH(QString, whole);
        QFETCH(QString, ownEmptyKey);
        ui.reset();
        // Scripted without a query, so the one empty answer serves the plain, the narrowed and the
        // cleared list alike.
        f->server.on("GET", path, names({}));
        f->server.on("GET", "/v1/balance", ScriptedAnswer::json(200, QJsonObject{{"balance", 5}}));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen, QVariantMap{}, QSize(1100, 800));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        if (!tab.isEmpty())
            ui->click(tab);
        const auto lastAsked = [&] {
            const QList<ReceivedRequest> asked = f->requestsTo(path);
            // The dash keeps "nothing asked yet" apart from "asked without this parameter", which
            // gives an empty string and is the expected value in most rows.
            return asked.isEmpty() ? QString("-") : asked.last().queryValue(parameter);
        };
        const auto shownEmpty = [&] {
            // value(0) gives null when no placeholder is shown, so this can be polled while the
            // list is loading.
            QQuickItem* placeholder = ui->findAll("listPlaceholder").value(0);
            return placeholder ? ui->text("placeholderText", placeholder) : QString();
        };
        // Looks for the button inside the list's own placeholder, so that one elsewhere on the
        // screen does not count.
        const auto clearOffered = [&] {
            QQuickItem* placeholder = ui->findAll("listPlaceholder").value(0);
            return placeholder && !ui->findAll("placeholderAction", placeholder).isEmpty();
        };
        // Contains rather than equals, as the placeholder may show more than this one text. The id
        // is converted inside the expression because qtTrId() takes a plain char pointer, and the
        // temporary bytes live just until the expression ends.
        QTRY_VERIFY(shownEmpty().contains(qtTrId(ownEmptyKey.toUtf8().constData())));
        QVERIFY(!clearOffered());

        if (narrow.startsWith("search:")) {
            // "search:" is 7 characters long, so mid(7) leaves the field's name. The search is
            // sent by Return, not by typing.
            ui->type(narrow.mid(7), narrowed);
            ui->key(Qt::Key_Return);
        } else {
            ui->click(narrow);
        }
        // First the request with the narrowed value, then the text: the placeholder may change
        // only after the answer is in.
        QTRY_COMPARE(lastAsked(), narrowed);
        QTRY_COMPARE(shownEmpty(), qtTrId("listNothingMatched"));
        QTRY_VERIFY(clearOffered()); // its button may come a frame after the text
        QCOMPARE(ui->text("placeholderAction", ui->find("listPlaceholder")), qtTrId("listClearFilters"));

        // Counted before the click, so that the wait below is met by a new request and not by the
        // one already sent.
        const qsizetype before = f->requestsTo(path).size();
        ui->click(ui->find("placeholderAction", ui->find("listPlaceholder")));
        QTRY_VERIFY(f->requestsTo(path).size() > before);
        QCOMPARE(lastAsked(), whole);
        QTRY_VERIFY(shownEmpty().contains(qtTrId(ownEmptyKey.toUtf8().constData())));
        QVERIFY(!clearOffered());
        // The control has to follow the list: a cleared list beside a filled search field or a
        // checked chip would mislead the user.
        if (narrow.startsWith("search:"))
            QCOMPARE(ui->find(narrow.mid(7))->property("text").toString(), QString());
        else
            QVERIFY(!ui->find(narrow)->property("checked").toBool());
    }

    // A whole-list screen's delete question tells what goes with the record: a doctor's campaigns.
    void deleteQuestionTellsWhatGoesWithTheRecord()
    {
        ui.reset();
        f->server.on(
            "GET", "/v1/panel/doctors",
            ScriptedAnswer::json(
                200, QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}}}}));
        f->server.on("GET", "/v1/panel/rules",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}}));
        // The campaign belongs to the doctor through doctor_id 5, the id of the one doctor above;
        // that link is what brings its name into the question.
        f->server.on("GET", "/v1/panel/campaigns",
                     ScriptedAnswer::json(
                         200, QJsonObject{{"data", QJsonArray{QJsonObject{
                                                       {"id", 1}, {"name", "Kontrol"}, {"doctor_id", 5}}}}}));
        ui = std::make_unique<ScreenHarness>(f->services.get(), "qrc:/Kalvento/Automation/DoctorsScreen.qml",
                                             QVariantMap{}, QSize(1100, 800));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        QTRY_COMPARE(ui->findAll("recordCard").size(), 1);
        ui->click("recordDelete");
        // The question may not exist right after the click, so null is tested before visibility.
        QTRY_VERIFY(ui->find("confirmBody") && ui->find("confirmBody")->isVisible());
        // Two catalogue texts with a blank line between them: the question with the doctor's name,
        // then the campaigns that go with the record.
        QCOMPARE(ui->text("confirmBody"), qtTrId("doctorsDeleteBody").arg("Dr. Ada") + "\n\n" +
                                              qtTrId("doctorsDeleteCampaigns").arg("Kontrol"));
    }

    void limitNeverCutsAStoredText()
    {
        QQuickItem* field = ui->find("limited");
        QCOMPARE(field->property("text").toString(), QString("Ayşe Yılmaz"));
        QCOMPARE(ui->text("fieldSupportingText", field), QString("At most 5 characters."));
        // The counter shows the real length, 11, even though it is above the limit.
        QCOMPARE(ui->text("fieldCounter", field), QString("11 / 5"));
        // Puts the cursor behind the last character, so the refused x is a plain attempt to
        // append.
        field->setProperty("cursorPosition", 11);
        ui->type(field, "x");
        QCOMPARE(field->property("text").toString(), QString("Ayşe Yılmaz")); // typing stops at the limit
        field->setProperty("text", "Ali");
        ui->type(field, "xyzw");
        // Three characters leave room for two more: x and y get in, z and w are dropped.
        QCOMPARE(field->property("text").toString(), QString("Alixy"));
        QVERIFY(ui->findAll("fieldSupportingText", field).isEmpty());
    }

    void sheetSavesOnlyWhatFitsAndClosesAfterASave()
    {
        ScriptedAnswer slow = ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}});
        // Keeps the form in its saving state long enough for the run of checks between the
        // shortcut and the result.
        slow.delay = std::chrono::milliseconds(400);
        f->server.on("PUT", "/v1/panel/probe", slow);
        QMetaObject::invokeMethod(ui->root(), "openSheet");
        QObject* sheet = ui->findObject("sheet");
        // A popup reports opened only once its opening transition is over, so focus and clicks are
        // tried after this.
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(ui->find("sheetName")->property("text").toString(), QString("Ayşe Yılmaz"));
        QVERIFY(focusWithin(ui->find("sheetName"))); // the first field takes the keyboard

        ui->click("sheetSubmit");
        // Gives a wrongly sent request time to show up. None may arrive, as the 11 character name
        // is refused on the client.
        QTest::qWait(100);
        QVERIFY(f->server.requests().isEmpty());
        QCOMPARE(ui->text("fieldSupportingText", ui->find("sheetName")), QString("At most 5 characters."));
        QVERIFY(sheet->property("visible").toBool());

        QQuickItem* name = ui->find("sheetName");
        // Emptied first, because the field takes no further characters while it is over the limit.
        // The new name has 4 and fits.
        name->setProperty("text", "");
        ui->type(name, "Ayşe");
        QQuickItem* submit = ui->find("sheetSubmit");
        QVERIFY(ui->find("submitIcon", submit)->isVisible());
        ui->key(Qt::Key_Return, Qt::ControlModifier);     // saves as the button does
        QTRY_VERIFY(!ui->find("sheetName")->isEnabled()); // saving: every field and button waits
        // The button names the action, its spinner in place of the icon.
        QCOMPARE(submit->property("text").toString(), QString("Saving"));
        QVERIFY(ui->findAll("submitIcon", submit).isEmpty());
        QVERIFY(!ui->find("sheetCancel")->isEnabled());
        QVERIFY(!ui->find("sheetClose")->isEnabled());
        // Closing is blocked while the save runs, for Escape as for the two disabled buttons.
        ui->key(Qt::Key_Escape);
        QVERIFY(sheet->property("visible").toBool());
        QTRY_COMPARE(scene("sheetResult").toString(), QString("saved"));
        // The body carries the edited name, not the prefilled one.
        QCOMPARE(f->server.lastRequest().json().toObject().value("name").toString(), QString("Ayşe"));
        QTRY_VERIFY(!sheet->property("visible").toBool());
    }

    // A whole-number field lets only digits in, and a leading minus where negatives are allowed.
    void wholeNumberFieldTakesOnlyDigits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // 4 and 2 stay; the letters, the minus and the point are dropped one by one without losing
        // the digits around them.
        QTest::newRow("letters and signs dropped") << "digitsOnly"
                                                   << "4a2-.x"
                                                   << "42";
        QTest::newRow("no minus") << "digitsOnly"
                                  << "-7"
                                  << "7";
        // The first minus stands in front and stays; x and the second minus are dropped, which
        // leaves -5.
        QTest::newRow("leading minus") << "signedDigits"
                                       << "-5x-"
                                       << "-5";
        // Even where negatives are allowed, a minus after a digit is dropped: 3, then 1, gives 31.
        QTest::newRow("minus only in front") << "signedDigits"
                                             << "3-1"
                                             << "31";
    }

    void wholeNumberFieldTakesOnlyDigits()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QQuickItem* input = ui->find(field);
        // Goes through the keyboard, since the rule is about what typing lets in. The field has to
        // start empty, as its whole text is compared.
        ui->type(input, typed);
        QCOMPARE(input->property("text").toString(), kept);
    }

    // A sheet taller than the window opens at the top on its first field, its floating label in sight;
    // a refused save scrolls to the first field error, or to the box when that comes first; the field
    // the keyboard moves to comes into sight; changing a refused field takes its error away.
    void tallSheetShowsWhatMatters()
    {
        QObject* sheet = ui->findObject("tallSheet");
        // Fetched anew on each use: the popup's content item exposes the flickable that scrolls as
        // a property of its own.
        const auto flickable = [&] {
            auto* scroll = sheet->property("contentItem").value<QQuickItem*>();
            return scroll->property("flickable").value<QQuickItem*>();
        };
        // Maps the item into the flickable's viewport, so 0 to its height is the part that can be
        // seen, whatever the scroll position. The optional strip above takes in the floating
        // label: with above = 12 the tested box starts 12 pixels higher and is 12 taller.
        const auto inSight = [&](QQuickItem* item, qreal above = 0) {
            const QRectF shown =
                item->mapRectToItem(flickable(), QRectF(0, -above, item->width(), item->height() + above));
            return shown.top() >= 0 && shown.bottom() <= flickable()->height();
        };
        // Used for the first opening and again after the sheet was scrolled and closed, to show
        // that an old scroll position is not kept.
        const auto openAtTop = [&] {
            QMetaObject::invokeMethod(ui->root(), "openTallSheet");
            QTRY_VERIFY(sheet->property("opened").toBool());
            QCOMPARE(flickable()->property("contentY").toReal(), 0.0);
            QVERIFY(focusWithin(ui->find("tallFirst")));
            QQuickItem* label = ui->find("fieldLabel", ui->find("tallFirst"));
            QVERIFY(inSight(label)); // floating above the box, never clipped
        };
        openAtTop();
        // The sheet leaves 48 pixels of the window free: at a window height of 800 it may be 752
        // at most.
        QVERIFY(sheet->property("height").toReal() <= ui->window()->height() - 48);
        // Without this the later checks would prove nothing, as the field could have been in sight
        // all along.
        QVERIFY(!inSight(ui->find("tallName"))); // below the fold to start with

        ui->key(Qt::Key_Return, Qt::ControlModifier); // the stored name is over its limit
        QQuickItem* name = ui->find("tallName");
        QCOMPARE(name->property("errorText").toString(), QString("At most 5 characters."));
        QTRY_VERIFY(inSight(name, 12));

        // Focus first, then the text is emptied, so that the typed name is not held back by the
        // limit.
        name->forceActiveFocus();
        name->setProperty("text", "");
        ui->type(name, "Ali");
        QCOMPARE(name->property("errorText").toString(), QString());

        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        openAtTop();
        ui->find("tallName")->forceActiveFocus(Qt::TabFocusReason); // as Tab would
        QTRY_VERIFY(inSight(ui->find("tallName"), 12));

        // A refusal without a field line: the box at the top comes back into sight.
        f->server.on("PUT", "/v1/panel/probe",
                     ScriptedAnswer::json(422, QJsonObject{{"detail", "Kaydedilemedi"}}));
        // A name of 3 characters passes the client's own check, so this time the refusal comes
        // from the server and belongs to no field.
        ui->find("tallName")->setProperty("text", "");
        ui->type(ui->find("tallName"), "Ali");
        ui->key(Qt::Key_Return, Qt::ControlModifier);
        // Searched within this sheet's content, because the object name is not tied to this one
        // sheet.
        QQuickItem* box = ui->find("sheetError", sheet->property("contentItem").value<QQuickItem*>());
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(ui->text("noticeText", box), QString("Kaydedilemedi"));
        QTRY_VERIFY(inSight(box));
    }

    // A form outside a sheet brings its refusal into sight too: the field's error, then the box.
    void columnRevealsARefusal()
    {
        // Here the content item is the flickable itself, one step less than in the tall sheet.
        auto* flickable = ui->find("shortColumn")->property("contentItem").value<QQuickItem*>();
        const auto inSight = [&](QQuickItem* item) {
            const QRectF shown = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
            return shown.top() >= 0 && shown.bottom() <= flickable->height();
        };
        // The form is submitted directly, which shows that the scrolling follows from the refusal
        // and not from a button or a key.
        auto* form = qobject_cast<FormController*>(ui->findObject("columnForm"));
        QVERIFY(!inSight(ui->find("columnName")));
        form->submit(); // the stored name is over its limit
        QTRY_VERIFY(inSight(ui->find("columnName")));

        f->server.on("PUT", "/v1/panel/probe",
                     ScriptedAnswer::json(422, QJsonObject{{"detail", "Kaydedilemedi"}}));
        // Now the name fits, so the submit reaches the server and its 422 has to bring the box
        // into view instead of the field.
        ui->find("columnName")->setProperty("text", "");
        ui->type(ui->find("columnName"), "Ali");
        form->submit();
        QTRY_VERIFY(ui->find("columnBox")->isVisible());
        QTRY_VERIFY(inSight(ui->find("columnBox")));
    }

    void escapeClosesOnlyTheTopmostPopup()
    {
        QMetaObject::invokeMethod(ui->root(), "openSheet");
        QObject* sheet = ui->findObject("sheet");
        QTRY_VERIFY(sheet->property("opened").toBool());
        // The confirmation is opened while the sheet is still open, so two popups are stacked for
        // the Escape below.
        QMetaObject::invokeMethod(ui->root(), "openConfirmOverSheet");
        QObject* confirm = ui->findObject("confirm");
        QTRY_VERIFY(confirm->property("opened").toBool());
        // No field in a confirmation: the harmless answer has the keyboard.
        QVERIFY(focusWithin(ui->find("confirmCancel")));

        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(!confirm->property("visible").toBool());
        // Leaves time for the same key press to close the sheet as well, which must not happen.
        QTest::qWait(100);
        QVERIFY(sheet->property("visible").toBool());
        QVERIFY(focusWithin(ui->find("sheetName"))); // back where it was
        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(scene("sheetResult").toString(), QString("cancelled"));
    }

    void controlsAreNamedAndPressable()
    {
        // No query is given, so the same page answers with and without a cursor.
        f->server.on("GET", "/v1/panel/rows", names({"Ali"}, "c2"));
        rows->reload();
        QTRY_COMPARE(ui->findAll("row").size(), 1);
        for (const char* name : {"chips_failed", "searchClear", "listLoadMore", "tabs_1"}) {
            // The clear button is needed only once the field has text. The letter typed here stays
            // in the field and is what the last step of this test clears.
            if (QString(name) == "searchClear")
                ui->type("search", "a");
            QQuickItem* item = ui->find(name);
            QVERIFY2(item, name);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
            QVERIFY2(accessible, name);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(ui->find("searchClear"))->text(QAccessible::Name),
                 QString("Clear"));

        QVERIFY(pressThroughAccessibility(ui->find("chips_failed")));
        QTRY_COMPARE(scene("chosenKey").toString(), QString("failed"));
        // Exactly one: a press that also came through as a click would count twice.
        QCOMPARE(scene("chosenCount").toInt(), 1);
        QVERIFY(pressThroughAccessibility(ui->find("listLoadMore")));
        QTRY_COMPARE(f->server.lastRequest().queryValue("cursor"), QString("c2"));
        QVERIFY(pressThroughAccessibility(ui->find("searchClear")));
        QTRY_COMPARE(ui->find("search")->property("text").toString(), QString());
    }

    // The view fills catalogue texts in one pass, nested texts and numbers included.
    void viewFillsReceivedNamesOnce_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        // The catalogue text has the form "%1 - %2 TL". Filling it one argument at a time would
        // give "50%2 paket - %2 TL" first, and then 120 would land inside the name as well: "50120
        // paket - 120 TL".
        QTest::newRow("show, %2 in a name")
            << R"(Texts.show({key: "paymentsHistoryItem", args: ["50%2 paket", 120]}))"
            << "50%2 paket - 120 TL";
        QTest::newRow("fill, %1 in a name") << R"(Texts.fill("paymentsHistoryItem", ["%1", 12.5]))"
                                            << "%1 - 12.5 TL";
        QTest::newRow("fill, %L1 in a name") << R"(Texts.fill("paymentsHistoryItem", ["x%L1", "%2"]))"
                                             << "x%L1 - %2 TL";
        // An argument that is itself a key is looked up and becomes "Failed", while the %2 inside
        // the name stays as received.
        QTest::newRow("nested text after a name")
            << R"(Texts.fill("bulkNotifyFinishedBody", ["Kampanya %2", {key: "bulkStatusFailed"}]))"
            << "Kampanya %2 has ended (Failed).";
        // A list of texts becomes one argument, joined with a comma and a space.
        QTest::newRow("list argument")
            << R"(Texts.show({key: "paymentsHistoryItem", args: [[{text: "a%2"}, {text: "b"}], 1]}))"
            << "a%2, b - 1 TL";
        // Received text is shown as it is; its %1 is no placeholder.
        QTest::newRow("received text") << R"(Texts.show({text: "%1 as sent"}))"
                                       << "%1 as sent";
        // Numbers look as QML's own arg() shows them, but a whole number keeps all its digits.
        QTest::newRow("beyond 32 bits") << R"(Texts.fill("paymentsHistoryItem", ["a", 123456789012]))"
                                        << "a - 123456789012 TL";
        // Each entry is source text placed twice into a comparison: once through Texts.fill, once
        // through QML's own arg(). The expression therefore gives true when both format the number
        // alike, sums and fractions included.
        for (const char* number :
             {"0", "7", "-3", "2.5", "1000000", "2147483647", "0.1 + 0.2", "1e21", "4 / 3"})
            QTest::newRow(number) << QStringLiteral("Texts.fill(\"paymentsHistoryItem\", [\"a\", %1]) === "
                                                    "qsTrId(\"paymentsHistoryItem\").arg(\"a\").arg(%1)")
                                         .arg(QLatin1String(number))
                                  << "true";
    }

    void viewFillsReceivedNamesOnce()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        // Evaluated in the context of the scene's root, so that names the scene can use, such as
        // Texts, resolve here too.
        QQmlExpression shown(qmlContext(ui->root()), ui->root(), expression);
        const QVariant value = shown.evaluate();
        // Checked before the value, so a broken expression is reported with its QML error and not
        // as a text that differs.
        QVERIFY2(!shown.hasError(), qPrintable(shown.error().toString()));
        QCOMPARE(value.toString(), expected);
    }
};

// The classes with Q_OBJECT are declared in this .cpp, so the moc code for them has to be included
// after their definitions.
QTEST_MAIN(KitViewsTest)
#include "tst_kit_views.moc"
