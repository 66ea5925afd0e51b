#pragma once

#include "AppServices.h"
#include "DemoFixture.h"
#include "MemorySecureStore.h"
#include "ScreenHarness.h"
#include "TestSupport.h"
#include "Totp.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace kalvento::test {

inline const QString demoPassword = QStringLiteral("Demo1234!secure");

// The real client against the demo service, driven through its window as a person does: the end-to-end
// tests derive from it.
class ProgramDriver {
protected:
    // A fresh demo service and an empty keyring for each test.
    void startDemo()
    {
        demo = std::make_unique<DemoFixture>();
        QVERIFY(demo->started());
        store = std::make_shared<MemorySecureStore>();
    }

    // The window first: its screens may still wait on the service.
    void stopAll()
    {
        ui.reset();
        services.reset();
        demo.reset();
    }

    std::unique_ptr<DemoFixture> demo;
    std::shared_ptr<MemorySecureStore> store;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ScreenHarness> ui;
    QQuickWindow* window = nullptr;

    // Starts the client as the program does, on the given store.
    void startClient()
    {
        ui.reset();
        // The demo stands in for the build's own service: the session keeps the plain key names.
        const QUrl root(QStringLiteral("http://127.0.0.1:%1").arg(demo->service().port()));
        services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(root), [s = store] { return s; }, {}, root});
        ui = ScreenHarness::program(services.get());
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        window = ui->window();
    }

    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
    {
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child, name, found);
    }

    // The visible item of that name in the window's visual tree (repeated items have no object
    // parent, so a search by object parent misses them); closed pages and dialogs may linger a moment.
    // Every item of that name in the window's visual tree, popups included.
    QList<QQuickItem*> findAll(const QString& name)
    {
        QList<QQuickItem*> found;
        collect(rootItem(), name, found);
        return found;
    }

    QQuickItem* rootItem()
    {
        QQuickItem* root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        return root;
    }

    static void collectVisible(QQuickItem* item, QList<QQuickItem*>& found)
    {
        if (!item->isVisible())
            return;
        found.append(item);
        for (QQuickItem* child : item->childItems())
            collectVisible(child, found);
    }

    QQuickItem* find(const QString& name)
    {
        const QList<QQuickItem*> found = findAll(name);
        for (QQuickItem* item : found)
            if (item->isVisible())
                return item;
        return found.isEmpty() ? nullptr : found.first();
    }

    bool waitForPage(const QString& page)
    {
        return waitUntil([&] { return services->navigator()->currentPage() == page; },
                         std::chrono::seconds(20));
    }

    void type(const QString& field, const QString& text)
    {
        QTRY_VERIFY(find(field));
        QTest::qWait(100);
        // A text area takes its keys in its inner editor.
        QList<QQuickItem*> editors;
        collect(find(field), "textAreaInput", editors);
        (editors.isEmpty() ? find(field) : editors.first())->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    void click(const QString& name)
    {
        QTRY_VERIFY2(find(name) && find(name)->isVisible() && find(name)->isEnabled(), qPrintable(name));
        QTest::qWait(200); // let layouts settle before reading the position
        // Pages slide in: a click on a moving item can press on it and release beside it.
        const auto centre = [&] { return find(name)->mapToScene(find(name)->boundingRect().center()); };
        for (int i = 0; i < 40; ++i) {
            const QPointF before = centre();
            QTest::qWait(50);
            if (centre() == before)
                break;
        }
        QQuickItem* item = find(name);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }

    // Presses a button from the keyboard, as a person does when it is scrolled out of sight.
    void press(const QString& name)
    {
        QTRY_VERIFY2(find(name) && find(name)->isEnabled(), qPrintable(name));
        find(name)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
    }

    void signIn(const QString& email)
    {
        QVERIFY(waitForPage(Navigator::loginPage()));
        type("loginEmail", email);
        type("loginPassword", demoPassword);
        QTest::keyClick(window, Qt::Key_Return);
    }

    // A modal popup shown, closing ones included: until it is gone, keys and clicks meant for the
    // window go to it (a key pressed then reaches the button that opened it, once focus returns).
    bool modalPopupShown()
    {
        const QList<QObject*> objects = window->findChildren<QObject*>();
        return std::any_of(objects.begin(), objects.end(), [](QObject* object) {
            return object->inherits("QQuickPopup") && object->property("modal").toBool() &&
                   object->property("visible").toBool();
        });
    }

    QString currentSection()
    {
        for (QObject* object : window->findChildren<QObject*>())
            if (object->inherits("kalvento::ShellController"))
                return object->property("currentSection").toMap().value("name").toString();
        return {};
    }

    void openSection(const QString& name)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(!modalPopupShown(), qPrintable("a dialog is still open before " + name),
                                  10000);
        // A wide window shows the sections as a side bar. The later entries sit below the fold of a
        // smaller window, where a click would land on what lies there: the keyboard brings the entry
        // into view and opens it.
        QQuickItem* sideBar = find("sideBar");
        if (sideBar && sideBar->isVisible()) {
            press("section_" + name);
            QTRY_COMPARE_WITH_TIMEOUT(currentSection(), name, 10000);
            return;
        }
        // The drawer is a popup, not an item: wait on its own state, so a click never meets it half-way.
        QObject* drawer = window->findChild<QObject*>("drawer");
        QVERIFY(drawer);
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        click("drawerButton");
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        click("section_" + name);
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(currentSection(), name, 10000);
    }

    // The visible item of that name nearest the top of the window, such as a list's first row.
    QQuickItem* topmost(const QString& name)
    {
        QList<QQuickItem*> found;
        collect(window->contentItem(), name, found);
        QQuickItem* best = nullptr;
        for (QQuickItem* item : found)
            if (item->isVisible() && (!best || item->mapToScene({0, 0}).y() < best->mapToScene({0, 0}).y()))
                best = item;
        return best;
    }

    // Clicks the first of several items of that name, such as the newest row of a list.
    void clickTopmost(const QString& name)
    {
        QTRY_VERIFY2(topmost(name) && topmost(name)->isEnabled(), qPrintable(name));
        QTest::qWait(200); // let the list settle before reading the position
        QQuickItem* item = topmost(name);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }

    int availableCredit()
    {
        QQuickItem* card = find("balanceCardAvailable");
        QList<QQuickItem*> values;
        collect(card, "statCardValue", values);
        return values.isEmpty() ? -1 : values.first()->property("text").toString().toInt();
    }

    // Switches the demo service's faults; the control calls themselves are never delayed or failed.
    void setFaults(const QJsonObject& switches)
    {
        const Answer answer = demo->call("POST", "/__demo/faults", switches);
        QVERIFY2(answer.status == 200, answer.body.constData());
    }

    void resetFaults() { setFaults({{"reset", true}}); }

    // Replaces what a field holds, as a person does: select all, delete, type.
    void replaceText(const QString& field, const QString& text)
    {
        QTRY_VERIFY(find(field));
        QList<QQuickItem*> editors;
        collect(find(field), "textAreaInput", editors);
        (editors.isEmpty() ? find(field) : editors.first())->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        type(field, text);
    }

    QString textOf(const QString& name)
    {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }

    // True when the window shows a text that contains `text`, in any visible item or the snack bar.
    bool showsText(const QString& text)
    {
        if (services->snackBarHost()->text().contains(text))
            return true;
        QList<QQuickItem*> all;
        collectVisible(rootItem(), all);
        for (QQuickItem* item : all) {
            const QVariant shown = item->property("text");
            if (shown.typeId() == QMetaType::QString && shown.toString().contains(text))
                return true;
        }
        return false;
    }

    // Every text the window shows, for the message of a failed check.
    QString shownTexts()
    {
        QList<QQuickItem*> all;
        collectVisible(rootItem(), all);
        QStringList texts{services->snackBarHost()->text()};
        for (QQuickItem* item : all) {
            const QVariant shown = item->property("text");
            if (shown.typeId() == QMetaType::QString && !shown.toString().isEmpty())
                texts.append(item->objectName() + "=" + shown.toString());
        }
        return texts.join(" | ");
    }

    // True when a visible item of that name exists.
    bool shows(const QString& name)
    {
        for (QQuickItem* item : findAll(name))
            if (item->isVisible())
                return true;
        return false;
    }

    // True while a visible busy indicator or open-ended progress bar runs: something is loading or
    // being sent.
    bool busyShown()
    {
        QList<QQuickItem*> all;
        collectVisible(rootItem(), all);
        for (QQuickItem* item : all)
            if ((item->inherits("QQuickBusyIndicator") && item->property("running").toBool()) ||
                (item->inherits("QQuickProgressBar") && item->property("indeterminate").toBool()))
                return true;
        return false;
    }

    // The window still takes keys and draws: Tab moves the keyboard on and a frame follows. A window
    // that waits on the service in its own thread would do neither. A page with nothing to focus (the
    // splash) answers by drawing alone.
    bool windowAnswers(bool pageHasControls = true)
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        QQuickItem* before = window->activeFocusItem();
        QTest::keyClick(window, Qt::Key_Tab);
        window->update();
        if (!frames.wait(3000))
            return false;
        return !pageHasControls || QTest::qWaitFor([&] { return window->activeFocusItem() != before; }, 2000);
    }

    QString currentTotp()
    {
        return demo::totpCode(demo::base32Decode(demo->options().totpSecret).value_or(QByteArray()),
                              demo::totpStep(QDateTime::currentSecsSinceEpoch()));
    }
};

} // namespace kalvento::test
