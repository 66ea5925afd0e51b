#pragma once

#include "AppServices.h"
#include "DemoFixture.h"
#include "MemorySecureStore.h"
#include "Navigator.h"
#include "ScreenHarness.h"
#include "ServiceEndpoints.h"
#include "TestSupport.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace kalvento::test {

// The real client in its window against the demo service, used as a person would: find items in the
// visual tree, type, click once things stand still, sign in and open sections.
class ProgramDriver {
public:
    explicit ProgramDriver(DemoFixture& demo) : _store(std::make_shared<MemorySecureStore>())
    {
        _services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(
                          QUrl(QStringLiteral("http://127.0.0.1:%1").arg(demo.service().port()))),
                      [s = _store] { return s; }});
        _ui = ScreenHarness::program(_services.get());
    }
    ~ProgramDriver()
    {
        _ui.reset();
        _services.reset();
    }

    bool ready() const { return _ui->ready(); }
    QString errors() const { return _ui->errors(); }
    AppServices* services() const { return _services.get(); }
    QQuickWindow* window() const { return _ui->window(); }

    // The visible item of that name anywhere in the window (repeated items included); closed pages and
    // dialogs may linger a moment.
    QQuickItem* find(const QString& name) const
    {
        QList<QQuickItem*> found;
        QQuickItem* root = window()->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        collect(root, name, found);
        for (QQuickItem* item : found)
            if (item->isVisible())
                return item;
        return found.isEmpty() ? nullptr : found.first();
    }

    QList<QQuickItem*> findAll(const QString& name) const
    {
        QList<QQuickItem*> found;
        collect(window()->contentItem(), name, found);
        return found;
    }

    bool waitForPage(const QString& page) const
    {
        return waitUntil([&] { return _services->navigator()->currentPage() == page; },
                         std::chrono::seconds(20));
    }

    bool waitForItem(const QString& name, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        return waitUntil([&] { return find(name) && find(name)->isVisible() && find(name)->isEnabled(); },
                         timeout);
    }

    void type(QQuickItem* field, const QString& text) const
    {
        QList<QQuickItem*> editors;
        collect(field, "textAreaInput", editors);
        (editors.isEmpty() ? field : editors.first())->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }

    bool type(const QString& name, const QString& text) const
    {
        if (!waitForItem(name))
            return false;
        QTest::qWait(100);
        type(find(name), text);
        return true;
    }

    // Clicks the item's centre once it stands still (pages slide in).
    void click(QQuickItem* item) const
    {
        const auto centre = [&] { return item->mapToScene(item->boundingRect().center()); };
        for (int i = 0; i < 40; ++i) {
            const QPointF before = centre();
            QTest::qWait(50);
            if (centre() == before)
                break;
        }
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre().toPoint());
    }

    bool click(const QString& name) const
    {
        if (!waitForItem(name))
            return false;
        click(find(name));
        return true;
    }

    // Presses a button from the keyboard, as a person does when it is scrolled out of sight.
    bool press(const QString& name) const
    {
        if (!waitForItem(name))
            return false;
        find(name)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window(), Qt::Key_Space);
        return true;
    }

    bool signIn(const QString& email, const QString& password) const
    {
        if (!waitForPage(Navigator::loginPage()) || !type("loginEmail", email) ||
            !type("loginPassword", password))
            return false;
        QTest::keyClick(window(), Qt::Key_Return);
        return waitForPage(Navigator::shellPage());
    }

    // Through the side bar of a wide window.
    bool openSection(const QString& name) const { return click("section_" + name); }

private:
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
    {
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child, name, found);
    }

    std::shared_ptr<MemorySecureStore> _store;
    std::unique_ptr<AppServices> _services;
    std::unique_ptr<ScreenHarness> _ui;
};

} // namespace kalvento::test
