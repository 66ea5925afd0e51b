#include "ApiClient.h"
#include "ApiPaths.h"
#include "ApiShapes.h"
#include "FormController.h"
#include "PagedListModel.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QAccessible>
#include <QJsonArray>
#include <QQmlEngine>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// A form of one name limited to 5 characters, saved with PUT /v1/panel/probe.
class ProbeForm : public FormController {
    Q_OBJECT
public:
    explicit ProbeForm(QObject* parent = nullptr) : FormController(nullptr, parent)
    {
        setLimit("name", 5);
        prefill({{"name", "Ayşe Yılmaz"}});
    }

protected:
    QCoro::Task<void> save() override
    {
        ApiRequest request = ApiRequest::put("/v1/panel/probe", QJsonObject{{"name", text("name")}});
        co_await services()->apiClient()->send(std::move(request));
    }
};

ScriptedAnswer names(std::initializer_list<const char*> list, const QJsonValue& next = QJsonValue())
{
    QJsonArray rows;
    for (const char* name : list)
        rows.append(QJsonObject{{"name", name}});
    return ScriptedAnswer::json(200,
                                QJsonObject{{"data", rows}, {"meta", QJsonObject{{"next_cursor", next}}}});
}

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
    std::unique_ptr<PagedListModel> rows;
    std::unique_ptr<ScreenHarness> ui;

    QVariant scene(const char* property) { return ui->root()->property(property); }

    bool focusWithin(QQuickItem* item) const
    {
        QQuickItem* focused = ui->window()->activeFocusItem();
        return item && focused && (focused == item || item->isAncestorOf(focused));
    }

private slots:
    void initTestCase() { qmlRegisterType<ProbeForm>("KitTest", 1, 0, "ProbeForm"); }

    void init()
    {
        f = std::make_unique<PanelFixture>();
        rows = std::make_unique<PagedListModel>();
        rows->setRoles({"name"}, [](const QJsonObject& record) {
            return QVariantMap{{"name", record.value("name").toString()}};
        });
        ApiClient* client = f->services->apiClient();
        rows->setLoader([client](std::optional<QString> cursor) -> QCoro::Task<ListPage> {
            const ApiResponse response = co_await client->send(
                ApiRequest::get("/v1/panel/rows", QueryBuilder().add("cursor", cursor)));
            co_return listPage(response);
        });
        ui = std::make_unique<ScreenHarness>(f->services.get(), "qrc:/KitScene.qml",
                                             QVariantMap{{"rows", QVariant::fromValue(rows.get())}},
                                             QSize(1100, 800));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    void cleanup()
    {
        ui.reset();
        rows.reset();
        f.reset();
    }

    void chipsSearchAndBadges()
    {
        QVERIFY(ui->find("chips_all")->property("checked").toBool());
        QCOMPARE(ui->text("chips_failed"), QString("Failed"));
        QCOMPARE(ui->text("chips_x"), QString("Fixed"));
        ui->click("chips_all"); // the selected chip again: nothing
        QCOMPARE(scene("chosenCount").toInt(), 0);
        ui->click("chips_failed");
        QCOMPARE(scene("chosenKey").toString(), QString("failed"));
        QVERIFY(ui->find("chips_failed")->property("checked").toBool());
        QVERIFY(!ui->find("chips_all")->property("checked").toBool());

        ui->type("search", "ali");
        QVERIFY(scene("searches").toStringList().isEmpty()); // typing alone does not search
        ui->key(Qt::Key_Return);
        QCOMPARE(scene("searches").toStringList(), QStringList{"ali"});
        ui->click("searchClear");
        QCOMPARE(scene("searches").toStringList(), QStringList({"ali", ""}));
        QCOMPARE(ui->find("search")->property("text").toString(), QString());

        QCOMPARE(ui->text("badgeLabel", ui->find("badgeSuccess")), QString("Delivered"));
        QCOMPARE(ui->find("badgeSuccess")->property("color").value<QColor>(), QColor("#A3F69C"));
        QCOMPARE(ui->text("badgeLabel", ui->find("badgeUnknown")), QString("weird"));
        QCOMPARE(ui->text("counterValue", ui->find("counter_2")), QString("2"));
    }

    void listShowsItsStates()
    {
        ScriptedAnswer slow = names({"Ali", "Veli"}, "c2");
        slow.delay = std::chrono::milliseconds(300);
        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}}, slow);
        f->server.on("GET", "/v1/panel/rows", {{"cursor", "c2"}}, names({"Ayşe"}));
        rows->reload();
        QTRY_VERIFY(ui->find("listPlaceholder")->property("busy").toBool());
        QTRY_COMPARE(ui->findAll("row").size(), 2);
        QVERIFY(ui->findAll("listPlaceholder").isEmpty());
        ui->click("listLoadMore");
        QTRY_COMPARE(ui->findAll("row").size(), 3);
        QTRY_VERIFY(ui->findAll("listLoadMore").isEmpty());

        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}},
                     ScriptedAnswer::json(500, QJsonObject{{"detail", "Olmadı"}}));
        rows->reload();
        QTRY_VERIFY(rows->loadedOnce());
        QCOMPARE(ui->text("placeholderText"), QString("Olmadı"));
        QCOMPARE(ui->text("placeholderTitle"), QString("Something went wrong"));
        f->server.on("GET", "/v1/panel/rows", {{"cursor", ""}}, names({}));
        ui->click("placeholderAction");
        QTRY_VERIFY(rows->loadedOnce() && !rows->loading());
        QCOMPARE(ui->text("placeholderText"), QString("No messages yet"));
        QVERIFY(ui->find("placeholderText")->isVisible());
        QVERIFY(ui->findAll("placeholderAction").isEmpty());
    }

    void limitNeverCutsAStoredText()
    {
        QQuickItem* field = ui->find("limited");
        QCOMPARE(field->property("text").toString(), QString("Ayşe Yılmaz"));
        QCOMPARE(ui->text("fieldSupportingText", field), QString("At most 5 characters."));
        QCOMPARE(ui->text("fieldCounter", field), QString("11 / 5"));
        field->setProperty("cursorPosition", 11);
        ui->type(field, "x");
        QCOMPARE(field->property("text").toString(), QString("Ayşe Yılmaz")); // typing stops at the limit
        field->setProperty("text", "Ali");
        ui->type(field, "xyzw");
        QCOMPARE(field->property("text").toString(), QString("Alixy"));
        QVERIFY(ui->findAll("fieldSupportingText", field).isEmpty());
    }

    void sheetSavesOnlyWhatFitsAndClosesAfterASave()
    {
        ScriptedAnswer slow = ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}});
        slow.delay = std::chrono::milliseconds(400);
        f->server.on("PUT", "/v1/panel/probe", slow);
        QMetaObject::invokeMethod(ui->root(), "openSheet");
        QObject* sheet = ui->findObject("sheet");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(ui->find("sheetName")->property("text").toString(), QString("Ayşe Yılmaz"));
        QVERIFY(focusWithin(ui->find("sheetName"))); // the first field takes the keyboard

        ui->click("sheetSubmit");
        QTest::qWait(100);
        QVERIFY(f->server.requests().isEmpty());
        QCOMPARE(ui->text("fieldSupportingText", ui->find("sheetName")), QString("At most 5 characters."));
        QVERIFY(sheet->property("visible").toBool());

        QQuickItem* name = ui->find("sheetName");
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
        ui->key(Qt::Key_Escape);
        QVERIFY(sheet->property("visible").toBool());
        QTRY_COMPARE(scene("sheetResult").toString(), QString("saved"));
        QCOMPARE(f->server.lastRequest().json().toObject().value("name").toString(), QString("Ayşe"));
        QTRY_VERIFY(!sheet->property("visible").toBool());
    }

    void escapeClosesOnlyTheTopmostPopup()
    {
        QMetaObject::invokeMethod(ui->root(), "openSheet");
        QObject* sheet = ui->findObject("sheet");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QMetaObject::invokeMethod(ui->root(), "openConfirmOverSheet");
        QObject* confirm = ui->findObject("confirm");
        QTRY_VERIFY(confirm->property("opened").toBool());
        // No field in a confirmation: the harmless answer has the keyboard.
        QVERIFY(focusWithin(ui->find("confirmCancel")));

        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(!confirm->property("visible").toBool());
        QTest::qWait(100);
        QVERIFY(sheet->property("visible").toBool());
        QVERIFY(focusWithin(ui->find("sheetName"))); // back where it was
        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(scene("sheetResult").toString(), QString("cancelled"));
    }

    void controlsAreNamedAndPressable()
    {
        f->server.on("GET", "/v1/panel/rows", names({"Ali"}, "c2"));
        rows->reload();
        QTRY_COMPARE(ui->findAll("row").size(), 1);
        for (const char* name : {"chips_failed", "searchClear", "listLoadMore", "tabs_1"}) {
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
        QCOMPARE(scene("chosenCount").toInt(), 1);
        QVERIFY(pressThroughAccessibility(ui->find("listLoadMore")));
        QTRY_COMPARE(f->server.lastRequest().queryValue("cursor"), QString("c2"));
        QVERIFY(pressThroughAccessibility(ui->find("searchClear")));
        QTRY_COMPARE(ui->find("search")->property("text").toString(), QString());
    }
};

QTEST_MAIN(KitViewsTest)
#include "tst_kit_views.moc"
