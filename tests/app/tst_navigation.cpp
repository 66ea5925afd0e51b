/*
 * Drives the program's window with keys and mouse to check a pushed page, the ways back from it
 * and the update dialog, which is created on demand. init builds the fixture with its scripted
 * server and services, then the window on top of them, and waits for the login page, so each test
 * starts with one page on the stack. The tests look at both the navigator's depth and the items in
 * the window, since the two may change at different moments.
 */
#include "../services/UpdateFixture.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"
#include "SessionDrafts.h"
#include "UpdatePrompt.h"

#include <QQuickItem>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString pushedPage = QStringLiteral("qrc:/Kalvento/Ui/PushedPage.qml");
} // namespace

// A page pushed over the current one (the composer opened from a template) and the ways back.
class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Uses the services held by f, so it is declared after f and destroyed before it.
    std::unique_ptr<ScreenHarness> ui;

    Navigator* navigator() { return f->services->navigator(); }

    // Returns once the composer is visible and its transition has had time to end, as input sent
    // during the slide could miss its target. Depth 2 is the login page plus this one.
    void pushComposer()
    {
        navigator()->push(pushedPage, {{"title", "Template"},
                                       {"screen", "qrc:/Kalvento/Messaging/SendSmsScreen.qml"},
                                       {"screenProperties", QVariantMap{{"body", "Merhaba"}}}});
        QTRY_VERIFY(ui->find("sendSmsBody") && ui->find("sendSmsBody")->isVisible());
        QCOMPARE(navigator()->depth(), 2);
        QTest::qWait(400); // the push transition
    }

    QString typedBody()
    {
        return ui->find("textAreaInput", ui->find("sendSmsBody"))->property("text").toString();
    }

private slots:
    void init()
    {
        f = std::make_unique<PanelFixture>();
        f->server.on("GET", "/v1/balance", PanelFixture::balance(10));
        ui = ScreenHarness::program(f->services.get());
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        // The login page comes up asynchronously; a push before it is there would not start from
        // the page the tests go back to.
        QVERIFY(waitUntil([&] { return navigator()->currentPage() == Navigator::loginPage(); }));
    }

    void cleanup()
    {
        ui.reset();
        f.reset();
    }

    void pushedPageKeepsItsTextOnEscapeAndGoesBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Alt+Left") << "keys";
        QTest::newRow("title-bar arrow") << "arrow";
        QTest::newRow("mouse back button") << "mouse";
    }

    void pushedPageKeepsItsTextOnEscapeAndGoesBack()
    {
        QFETCH(QString, way);
        // A half-written message of the section's composer does not replace the template's text.
        f->services->sessionDrafts()->keep("sendSms",
                                           {{"body", "Yarım"}, {"recipients", ""}, {"sender", ""}});
        pushComposer();
        QCOMPARE(typedBody(), QString("Merhaba"));
        QCOMPARE(ui->text("pageTitle"), QString("Template"));
        ui->type("sendSmsBody", " dünya");
        ui->key(Qt::Key_Escape);
        // No signal tells that Escape did nothing, so a wrong pop gets 200 ms to show before the
        // depth is checked.
        QTest::qWait(200);
        QCOMPARE(navigator()->depth(), 2);
        QCOMPARE(typedBody(), QString("Merhaba dünya"));

        if (way == "keys") {
            ui->key(Qt::Key_Left, Qt::AltModifier);
        } else if (way == "arrow") {
            ui->click("pageBack");
        } else {
            QQuickItem* body = ui->find("sendSmsBody");
            // The click takes window coordinates, hence the mapping. It lands on the text field on
            // purpose: the field must not swallow the back button.
            const QPoint at = body->mapToScene(body->boundingRect().center()).toPoint();
            QTest::mouseClick(ui->window(), Qt::BackButton, {}, at);
        }
        QTRY_COMPARE(navigator()->depth(), 1);
        QCOMPARE(navigator()->currentPage(), Navigator::loginPage());
        QTRY_VERIFY(ui->find("loginEmail") && ui->find("loginEmail")->isVisible());
    }

    void backOnTheBottomPageDoesNothing()
    {
        ui->key(Qt::Key_Left, Qt::AltModifier);
        navigator()->back();
        QTest::qWait(100);
        QCOMPARE(navigator()->depth(), 1);
        QVERIFY(ui->find("loginEmail")->isVisible());
    }

    void updateOfferIsBuiltOnlyWhenThereIsOne()
    {
        QVERIFY(!ui->window()->findChild<QObject*>("updateDialog")); // not part of start-up
        f->server.on("GET", manifestPath,
                     ScriptedAnswer::raw(200, readyManifest("99999"), "application/json"));
        // The dialog is created and then opened, so the checks below wait for its existence first
        // and for its opened state second.
        QVERIFY(waitForTask(f->services->updatePrompt()->offerIfAvailable(ui->root())));
        QTRY_VERIFY(ui->window()->findChild<QObject*>("updateDialog"));
        QTRY_VERIFY(ui->window()->findChild<QObject*>("updateDialog")->property("opened").toBool());
        QCOMPARE(ui->text("updateTitle"), qtTrId("updateAvailableTitle"));
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
