#include "WindowState.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace kalvento {

namespace {
const QString geometryKey = QStringLiteral("window/geometry");
const QString maximizedKey = QStringLiteral("window/maximized");
} // namespace

QRect WindowState::fitted(const QRect& kept, const QList<QRect>& screens)
{
    if (!kept.isValid() || kept.width() < 100 || kept.height() < 100 || screens.isEmpty())
        return {};
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(kept);
        // Most of it on this screen, the title bar included: leave it where the user put it, unless
        // it no longer fits (a smaller monitor now), when it fills the screen instead of running off it.
        if (qint64(shown.width()) * shown.height() * 2 >= qint64(kept.width()) * kept.height() &&
            screen.contains(QPoint(kept.center().x(), kept.top()))) {
            if (kept.width() <= screen.width() && kept.height() <= screen.height())
                return kept;
            QRect shrunk(kept.topLeft(), kept.size().boundedTo(screen.size()));
            shrunk.moveLeft(std::clamp(shrunk.left(), screen.left(), screen.right() + 1 - shrunk.width()));
            shrunk.moveTop(std::clamp(shrunk.top(), screen.top(), screen.bottom() + 1 - shrunk.height()));
            return shrunk;
        }
    }
    const QRect& first = screens.front();
    QRect moved(QPoint(), kept.size().boundedTo(first.size()));
    moved.moveCenter(first.center());
    return moved;
}

bool WindowState::restore(QWindow& window) const
{
    const QRect kept = m_settings.value(geometryKey).toRect();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect geometry = fitted(kept, screens);
    if (geometry.isEmpty())
        return false;
    window.setGeometry(geometry);
    if (m_settings.value(maximizedKey, false).toBool())
        window.showMaximized();
    return true;
}

void WindowState::save(const QWindow& window)
{
    const bool maximized = window.windowStates().testFlag(Qt::WindowMaximized);
    m_settings.setValue(maximizedKey, maximized);
    // A maximised window's geometry is the screen's; its normal size stays as it was kept last.
    if (!maximized && !window.windowStates().testFlag(Qt::WindowMinimized))
        m_settings.setValue(geometryKey, window.geometry());
}

} // namespace kalvento
