/*
 * Loads QML into a real window and drives it with synthetic input. The constructor shows one
 * screen in a QQuickView, while program() runs the root window on its own engine; both end in
 * _show(), and _window stays null when loading fails. Lookups start at root() and walk the visual
 * tree by objectName, with the popup layer as a second place to look. Clicks and keys are then
 * sent to _window, so they pass through the window's normal event delivery to items.
 */
#include "ScreenHarness.h"

#include "RootWindow.h"

#include "EmbeddedFonts.h"
#include "LocaleState.h"
#include "QmlModules.h"
#include "TestSupport.h"

#include <QQmlEngine>
#include <QTest>

namespace kalvento::test {

namespace {

// Depth first, an item before its children, so the first match is the outermost one on its branch.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, name, found);
}

QVariantMap withServices(AppServices* services, QVariantMap properties)
{
    properties.insert(QStringLiteral("services"), QVariant::fromValue(services));
    return properties;
}
} // namespace

ScreenHarness::ScreenHarness(AppServices* services, const QString& screen, const QVariantMap& properties,
                             QSize size)
{
    loadEmbeddedFonts();
    _view = std::make_unique<QQuickView>();
    _view->engine()->addImportPath(QStringLiteral("qrc:/"));
    _view->setResizeMode(QQuickView::SizeRootObjectToView);
    // Import path, initial properties and locale have to be in place before setSource, which
    // creates the root item and evaluates its bindings.
    _view->setInitialProperties(withServices(services, properties));
    services->localeState()->applyTo(_view->engine());
    _view->resize(size);
    _view->setSource(QUrl(screen));
    if (_view->status() != QQuickView::Ready) {
        for (const QQmlError& error : _view->errors())
            _errors += error.toString() + QLatin1Char('\n');
        // Leaves _window null, which is how ready() reports the failure.
        return;
    }
    _window = _view.get();
    _show();
}

std::unique_ptr<ScreenHarness> ScreenHarness::program(AppServices* services)
{
    loadEmbeddedFonts();
    std::unique_ptr<ScreenHarness> harness(new ScreenHarness());
    harness->_engine = std::make_unique<QQmlApplicationEngine>();
    // Connected before loading so that load errors are collected too. The lambda may hold a raw
    // pointer because the harness lives on the heap and keeps its address when the unique_ptr is
    // returned.
    QObject::connect(harness->_engine.get(), &QQmlApplicationEngine::warnings,
                     [h = harness.get()](const QList<QQmlError>& warnings) {
                         for (const QQmlError& warning : warnings)
                             h->_errors += warning.toString() + QLatin1Char('\n');
                     });
    loadRootWindow(*harness->_engine, *services);
    if (harness->_engine->rootObjects().isEmpty())
        return harness;
    // Null when the first root object is not a window; ready() is then false.
    harness->_window = qobject_cast<QQuickWindow*>(harness->_engine->rootObjects().first());
    if (harness->_window)
        harness->_show();
    return harness;
}

ScreenHarness::~ScreenHarness() = default;

void ScreenHarness::_show()
{
    _window->show();
    _window->requestActivate();
    if (!QTest::qWaitForWindowExposed(_window))
        _errors += QStringLiteral("the window was not shown\n");
    // Focus tests need the active window; the others go on without it (a display may not grant it).
    (void)QTest::qWaitForWindowActive(_window);
}

QQuickItem* ScreenHarness::root() const
{
    if (!_window)
        return nullptr;
    // With a view there is no page stack, so its root object is the screen itself.
    if (_view)
        return _view->rootObject();
    // Only the page on top counts: pages replaced a moment ago may not be deleted yet.
    auto* pages = _window->findChild<QQuickItem*>(QStringLiteral("pages"));
    auto* page = pages ? pages->property("currentItem").value<QQuickItem*>() : nullptr;
    // Without a "pages" item or a current page, the search covers the window's whole content.
    return page ? page : _window->contentItem();
}

QList<QQuickItem*> ScreenHarness::findAll(const QString& name, QQuickItem* within) const
{
    QList<QQuickItem*> found;
    QQuickItem* from = within ? within : root();
    if (!from)
        return found;
    collect(from, name, found);
    // Popups live in the window's overlay, outside the page.
    if (!within && _window)
        collect(_window->contentItem()->parentItem() ? _window->contentItem()->parentItem()
                                                     : _window->contentItem(),
                name, found);
    // The overlay walk starts above the page and meets its items again, hence the duplicate check.
    // Page matches stay ahead of popup matches.
    QList<QQuickItem*> visible;
    for (QQuickItem* item : found)
        if (item->isVisible() && !visible.contains(item))
            visible.append(item);
    return visible;
}

QQuickItem* ScreenHarness::find(const QString& name, QQuickItem* within) const
{
    const QList<QQuickItem*> visible = findAll(name, within);
    if (!visible.isEmpty())
        return visible.first();
    // Nothing visible matched, so the same places are searched again with hidden items allowed.
    QList<QQuickItem*> found;
    if (QQuickItem* from = within ? within : root())
        collect(from, name, found);
    // A hidden item of a popup, such as an empty error box in a sheet.
    if (found.isEmpty() && !within && _window)
        collect(_window->contentItem()->parentItem() ? _window->contentItem()->parentItem()
                                                     : _window->contentItem(),
                name, found);
    if (found.isEmpty())
        qWarning("no item %s", qPrintable(name));
    return found.isEmpty() ? nullptr : found.first();
}

QObject* ScreenHarness::findObject(const QString& name) const
{
    QObject* from = root();
    // findChild follows QObject ownership rather than visual parents, so it reaches dialogs and
    // controllers that collect() cannot see. The window is tried when the page does not own the
    // object.
    QObject* found = from ? from->findChild<QObject*>(name) : nullptr;
    if (!found && _window)
        found = _window->findChild<QObject*>(name);
    if (!found)
        qWarning("no object %s", qPrintable(name));
    return found;
}

QString ScreenHarness::text(const QString& name, QQuickItem* within) const
{
    QQuickItem* item = find(name, within);
    // A missing item and an item without a text property both give an empty string.
    return item ? item->property("text").toString() : QString();
}

void ScreenHarness::click(QQuickItem* item) const
{
    if (!item || !_window) {
        qWarning("nothing to click");
        return;
    }
    // Scene coordinates are the window's own. An unscaled 100 by 40 item at (20, 30) is clicked at
    // (70, 50).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(_window, Qt::LeftButton, {}, centre.toPoint());
}

void ScreenHarness::type(QQuickItem* field, const QString& text) const
{
    if (!field || !_window) {
        qWarning("nowhere to type");
        return;
    }
    QList<QQuickItem*> inner;
    // A composite field keeps its editor in an inner item, which must have the focus for the keys
    // to arrive; a plain field takes the focus itself.
    collect(field, QStringLiteral("textAreaInput"), inner);
    QQuickItem* target = inner.isEmpty() ? field : inner.first();
    target->forceActiveFocus();
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(_window, Qt::Key_Return);
            continue;
        }
        // Qt's key codes for ASCII letters are those of the capitals, so 'a' is sent as Key_A
        // (0x41). The text argument carries the real character, which keeps its case and lets
        // non-ASCII letters through with Key_unknown.
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, _window, key, QString(c), Qt::NoModifier);
    }
}

void ScreenHarness::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(_window, key, modifiers);
}

bool ScreenHarness::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return waitUntil(condition, timeout);
}

} // namespace kalvento::test
