/*
 * Turns a plain Enter or Return on a focused Qt Quick button into Space, from an event filter on
 * the application that sees key events before the window does. Other events pass through
 * untouched.
 */
#include "EnterPressesButtons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace kalvento {

void EnterPressesButtons::installOnce()
{
    QCoreApplication* app = QCoreApplication::instance();
    // The filter is a direct child of the application, so finding one there means it is already
    // installed.
    if (!app || app->findChild<EnterPressesButtons*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new EnterPressesButtons(app));
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out; Ctrl+Enter or Shift+Enter is
    // left alone.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QQuickItem* focus = window->activeFocusItem();
    if (!focus || !focus->inherits("QQuickAbstractButton") || !focus->isEnabled())
        return false;
    // Repeats of a held key are swallowed, so holding Enter gives one click.
    if (key->isAutoRepeat())
        return true;
    // The button then does exactly what Space makes it do: pressed look, click on release.
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // This event passes through the filter again, but as Space it fails the Enter check, so there
    // is no loop.
    QCoreApplication::sendEvent(window, &space);
    return true;
}

} // namespace kalvento
