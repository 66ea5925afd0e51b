#pragma once

#include <QRect>
#include <QSettings>

class QWindow;

namespace kalvento {

// The main window's size, position and maximised state, kept in the settings between starts.
class WindowState {
public:
    explicit WindowState(QSettings& settings) : m_settings(settings) {}

    // Gives `window` the kept state. A kept place that no screen shows any more (a monitor unplugged)
    // is dropped and only the size, fitted to the screen, is kept. False when nothing was kept.
    bool restore(QWindow& window) const;
    // Keeps the window's state; a maximised window keeps its normal size for when it is restored.
    void save(const QWindow& window);

    // `kept` made to fit the screens: unchanged when most of it shows on one of `screens`; else the
    // size, at most each screen's, on the first screen. Empty when there is no usable size.
    static QRect fitted(const QRect& kept, const QList<QRect>& screens);

private:
    QSettings& m_settings;
};

} // namespace kalvento
