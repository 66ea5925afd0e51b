#pragma once

#include "AppServices.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>

namespace kalvento::test {

// A screen in a window, used as a person would: load it with its initial properties (the services
// among them), find items by objectName (inside list and repeater delegates too, which have no object
// parent), click, type, and wait for a state. Either one screen in a view of its own, or the whole
// program window (Main.qml) whose current page is searched.
class ScreenHarness {
public:
    // One screen, for example "qrc:/Kalvento/Account/BalanceScreen.qml".
    ScreenHarness(AppServices* services, const QString& screen, const QVariantMap& properties = {},
                  QSize size = QSize(1000, 900));
    // The program's root window with its page stack.
    static std::unique_ptr<ScreenHarness> program(AppServices* services);
    ~ScreenHarness();

    // Whether the QML loaded; errors() says why not.
    bool ready() const { return _window != nullptr; }
    QString errors() const { return _errors; }
    QQuickWindow* window() const { return _window; }
    // The screen's root item; in the program, the page on top of the stack.
    QQuickItem* root() const;

    // The first visible item of that name (or the first at all when none is visible); null and a
    // warning when there is none.
    QQuickItem* find(const QString& name, QQuickItem* within = nullptr) const;
    QList<QQuickItem*> findAll(const QString& name, QQuickItem* within = nullptr) const;
    // A non-visual object (a dialog, a controller) by objectName.
    QObject* findObject(const QString& name) const;
    QString text(const QString& name, QQuickItem* within = nullptr) const;

    void click(QQuickItem* item) const;
    void click(const QString& name) const { click(find(name)); }
    // Focuses the field (the text area inside an OutlinedTextArea) and types, one key at a time.
    void type(QQuickItem* field, const QString& text) const;
    void type(const QString& name, const QString& text) const { type(find(name), text); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    ScreenHarness() = default;
    void _show();

    std::unique_ptr<QQuickView> _view;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    QQuickWindow* _window = nullptr;
    QString _errors;
};

} // namespace kalvento::test
