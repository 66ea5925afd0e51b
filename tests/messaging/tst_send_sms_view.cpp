#include "PanelFixture.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Kalvento_AppPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_UiPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_MessagingPlugin)

using namespace kalvento;
using namespace kalvento::test;

// The composer as a person uses it: typing, pasting, the counter line and the button.
class SendSmsViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<QQuickView> view;

    QQuickItem* find(const QString& name, QObject* within = nullptr)
    {
        QObject* root = within ? within : view->rootObject();
        auto* item = root->findChild<QQuickItem*>(name);
        if (!item)
            qWarning("no item %s", qPrintable(name));
        return item;
    }

    QQuickItem* input(const char* field) { return find("textAreaInput", find(field)); }
    QString textOf(const QString& name) { return find(name)->property("text").toString(); }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void typeInto(const char* field, const QString& text)
    {
        QQuickItem* target = input(field);
        QVERIFY(target);
        target->forceActiveFocus();
        for (QChar c : text) {
            if (c == u'\n') {
                QTest::keyClick(view.get(), Qt::Key_Return);
                continue;
            }
            const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, view.get(), key, QString(c), Qt::NoModifier);
        }
    }

private slots:
    void initTestCase()
    {
        QFontDatabase::addApplicationFont(":/fonts/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    }

    void init()
    {
        useTimeZone("Etc/GMT+5"); // five hours behind UTC: a day shifted by a UTC conversion shows
        f = std::make_unique<PanelFixture>();
        f->server.on("GET", "/v1/balance", PanelFixture::balance(100));
        AppServices::setInstance(f->services.get());
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath("qrc:/");
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(800, 1100);
        view->setSource(QUrl("qrc:/Kalvento/Messaging/SendSmsScreen.qml"));
        QVERIFY2(view->status() == QQuickView::Ready,
                 qPrintable(view->errors().isEmpty() ? QString() : view->errors().first().toString()));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTRY_COMPARE(textOf("sendSmsSubtitle"), QString("Available balance: 100 parts"));
    }

    void cleanup()
    {
        view.reset();
        f.reset();
    }

    void cleanupTestCase() { qunsetenv("TZ"); }

    void typingUpdatesCounterAndButton()
    {
        QCOMPARE(textOf("sendSmsCounter"), QString("0 chars · 0 parts · GSM7"));
        QCOMPARE(textOf("sendSmsSubmitLabel"), QString("Send"));
        QVERIFY(!find("sendSmsSubmit")->isEnabled());
        QVERIFY(!find("sendSmsSummary")->isVisible());

        typeInto("sendSmsBody", "Hello");
        QCOMPARE(textOf("sendSmsCounter"), QString("5 chars · 1 parts · GSM7"));
        typeInto("sendSmsRecipients", "5551112233 5551112244");
        QCOMPARE(textOf("sendSmsSubmitLabel"), QString("Send to 2 recipients"));
        QCOMPARE(textOf("sendSmsRecipientCount"), QString("2 recipients detected"));
        QVERIFY(find("sendSmsRecipientCount")->isVisible());
        QVERIFY(find("sendSmsSubmit")->isEnabled());
        QVERIFY(find("sendSmsSummary")->isVisible());
        QCOMPARE(textOf("sendSmsSummaryNeeded"), QString("2 parts"));

        typeInto("sendSmsBody", "ş");
        QCOMPARE(textOf("sendSmsCounter"), QString("6 chars · 1 parts · UCS2"));
        QCOMPARE(textOf("sendSmsCharLimit"), QString("Limit: 70"));
    }

    void lettersVanishFromTheRecipients()
    {
        typeInto("sendSmsRecipients", "55a5 b");
        QCOMPARE(input("sendSmsRecipients")->property("text").toString(), QString("555 "));
        QCOMPARE(input("sendSmsRecipients")->property("cursorPosition").toInt(), 4);

        QGuiApplication::clipboard()->setText("tel: 5551112233 (home)\n5552");
        QTest::keySequence(view.get(), QKeySequence::Paste);
        QCOMPARE(input("sendSmsRecipients")->property("text").toString(), QString("555  5551112233 \n5552"));
        QCOMPARE(textOf("sendSmsRecipientCount"), QString("3 recipients detected"));
    }

    void optOutButtonAppendsOnce()
    {
        QQuickItem* button = find("sendSmsLegalNotice");
        QCOMPARE(button->property("text").toString(), QString("Add opt-out notice"));
        click(button);
        QCOMPARE(input("sendSmsBody")->property("text").toString(),
                 QString("\n\nCikis: {{LEGAL_OPTOUT_LINK}}"));
        QCOMPARE(button->property("text").toString(), QString("Opt-out notice added"));
        QVERIFY(!button->isEnabled());
    }

    void schedulingPicksDateAndTime()
    {
        typeInto("sendSmsBody", "Hi");
        typeInto("sendSmsRecipients", "5551112233");
        click(find("scheduleModeLater"));
        QCOMPARE(textOf("scheduledAtText"), QString("No date selected"));
        QCOMPARE(textOf("sendSmsSubmitLabel"), QString("Schedule for 1 recipient(s)"));
        QVERIFY(!find("sendSmsSubmit")->isEnabled());

        // The pickers open at five minutes from now; accepting both keeps that day and time.
        const QDateTime expected = QDateTime::currentDateTime().addSecs(300);
        click(find("schedulePick"));
        QObject* datePicker = view->rootObject()->findChild<QObject*>("scheduleDatePicker");
        QTRY_VERIFY(datePicker->property("opened").toBool());
        click(find("pickerOk", datePicker));
        QObject* timePicker = view->rootObject()->findChild<QObject*>("scheduleTimePicker");
        QTRY_VERIFY(timePicker->property("opened").toBool());
        click(find("pickerOk", timePicker));

        QTRY_VERIFY(textOf("scheduledAtText") != QString("No date selected"));
        QCOMPARE(textOf("scheduledAtText"), expected.toString("dd.MM.yyyy HH:mm"));
        QCOMPARE(textOf("schedulePick"), QString("Change"));
        QVERIFY(find("sendSmsSubmit")->isEnabled());
    }
};

QTEST_MAIN(SendSmsViewTest)
#include "tst_send_sms_view.moc"
