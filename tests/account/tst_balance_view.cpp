#include "PanelFixture.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Kalvento_AppPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_UiPlugin)
Q_IMPORT_QML_PLUGIN(Kalvento_AccountPlugin)

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString historyPath = QStringLiteral("/v1/panel/balance/history");

ScriptedAnswer history(const QJsonArray& entries, const QJsonValue& nextCursor = QJsonValue())
{
    return ScriptedAnswer::json(
        200, QJsonObject{{"data", entries}, {"meta", QJsonObject{{"next_cursor", nextCursor}}}});
}

QJsonObject entry(const QString& reason, int delta)
{
    return QJsonObject{
        {"reason", reason}, {"delta", delta}, {"balance_after", 50}, {"created_at", "2025-03-05T06:07:00Z"}};
}
} // namespace

// The balance section as a person sees it: the cards, the chips, the rows and the states.
class BalanceViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<QQuickView> view;

    // Repeater and list delegates have no QObject parent; they are found through the visual tree.
    static QQuickItem* findVisual(QQuickItem* from, const QString& name)
    {
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = findVisual(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickItem* find(const QString& name, QObject* within = nullptr)
    {
        auto* item = (within ? within : view->rootObject())->findChild<QQuickItem*>(name);
        if (!item && !within)
            item = findVisual(view->rootObject(), name);
        if (!item)
            qWarning("no item %s", qPrintable(name));
        return item;
    }

    // Visible items of that name in the visual tree, where list delegates live.
    QList<QQuickItem*> findAll(const QString& name, QQuickItem* from = nullptr)
    {
        QList<QQuickItem*> shown;
        for (QQuickItem* child : (from ? from : view->rootObject())->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                shown.append(child);
            shown.append(findAll(name, child));
        }
        return shown;
    }

    QString textOf(const QString& name, QObject* within = nullptr)
    {
        return find(name, within)->property("text").toString();
    }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void openAt(int width)
    {
        AppServices::setInstance(f->services.get());
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath("qrc:/");
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(width, 900);
        view->setSource(QUrl("qrc:/Kalvento/Account/BalanceScreen.qml"));
        QVERIFY(view->status() == QQuickView::Ready);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

private slots:
    void initTestCase()
    {
        QFontDatabase::addApplicationFont(":/fonts/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    }

    void init()
    {
        useTimeZone("Etc/GMT-3");
        f = std::make_unique<PanelFixture>();
        f->server.on(
            "GET", "/v1/balance",
            ScriptedAnswer::json(200, QJsonObject{{"balance", 120}, {"reserved", 20}, {"available", 100}}));
    }

    void cleanup()
    {
        view.reset();
        f.reset();
    }

    void cleanupTestCase() { qunsetenv("TZ"); }

    void cardsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << 480 << 1;
        QTest::newRow("medium") << 700 << 2;
        QTest::newRow("wide") << 1100 << 4;
    }

    void cardsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        f->server.on("GET", historyPath, history({}));
        openAt(width);
        QTRY_VERIFY(find("balanceList")->isVisible());

        QCOMPARE(find("balanceCards")->property("columns").toInt(), columns);
        QCOMPARE(textOf("statCardValue", find("balanceCardCurrent")), QString("120"));
        QCOMPARE(textOf("statCardValue", find("balanceCardReserved")), QString("20"));
        QCOMPARE(textOf("statCardValue", find("balanceCardAvailable")), QString("100"));
        QCOMPARE(textOf("statCardValue", find("balanceCardLifetime")), QString("0"));
        QCOMPARE(textOf("statCardUnit", find("balanceCardLifetime")), QString("SMS"));
        QVERIFY(find("balanceHistoryEmpty")->isVisible());
        QVERIFY(!find("balanceLoadMore")->isVisible());
    }

    void rowsChipsAndLoadMore()
    {
        f->server.on("GET", historyPath, history({entry("expiry", -3), entry("bonus", 0)}, "c2"));
        openAt(1000);
        QTRY_COMPARE(findAll("balanceRowDelta").size(), 2);
        QStringList deltas, labels;
        for (QQuickItem* item : findAll("balanceRowDelta"))
            deltas.append(item->property("text").toString());
        for (QQuickItem* item : findAll("balanceReasonLabel"))
            labels.append(item->property("text").toString());
        deltas.sort();
        labels.sort();
        QCOMPARE(deltas, QStringList({"+0 SMS", "-3 SMS"}));
        QCOMPARE(labels, QStringList({"Expiry", "bonus"}));
        QCOMPARE(findAll("balanceRowTime").first()->property("text").toString(), QString("05.03.2025 09:07"));
        QVERIFY(!find("balanceHistoryEmpty")->isVisible());

        f->server.on("GET", historyPath, history({entry("send", -1)}));
        click(find("balanceLoadMore"));
        QTRY_COMPARE(findAll("balanceRowDelta").size(), 3);
        QCOMPARE(f->server.lastRequest().queryValue("cursor"), QString("c2"));
        QTRY_VERIFY(!find("balanceLoadMore")->isVisible());

        f->server.on("GET", historyPath, history({entry("topup", 7)}));
        click(find("balanceFilter_topup"));
        QTRY_COMPARE(findAll("balanceRowDelta").size(), 1);
        QCOMPARE(f->server.lastRequest().queryValue("reason"), QString("topup"));
        QVERIFY(find("balanceFilter_topup")->property("checked").toBool());
        QVERIFY(!find("balanceFilter_all")->property("checked").toBool());
    }

    void errorViewRetries()
    {
        f->server.on("GET", historyPath, ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}}));
        openAt(800);
        QTRY_VERIFY(find("balanceError")->isVisible());
        QCOMPARE(textOf("balanceErrorText"), QString("Bakımdayız"));
        QVERIFY(!find("balanceList")->isVisible());

        f->server.on("GET", historyPath, history({entry("topup", 5)}));
        click(find("balanceRetry"));
        QTRY_VERIFY(find("balanceList")->isVisible());
        QVERIFY(!find("balanceError")->isVisible());
        QTRY_COMPARE(findAll("balanceRowDelta").size(), 1);
    }
};

QTEST_MAIN(BalanceViewTest)
#include "tst_balance_view.moc"
