#pragma once

#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace kalvento {

// Gives back what a left screen held, once the user has stayed a moment on the next one: a full
// collection of the JavaScript heap, then the heap's free pages returned to the system. A burst of
// section changes costs one pass.
class IdleTrim : public QObject {
    Q_OBJECT
public:
    explicit IdleTrim(std::chrono::milliseconds delay = std::chrono::seconds(1), QObject* parent = nullptr);

    // Restarts the wait; the engine is the one whose screens were left (none: only the heap).
    void schedule(QJSEngine* engine);

signals:
    void trimmed();

private:
    void trim();

    QTimer _timer;
    QPointer<QJSEngine> _engine;
};

} // namespace kalvento
