/*
 * Shows messages one at a time from a first-in, first-out queue, with a single timer that
 * dismisses the current one. show() starts the chain, and dismissCurrent(), called by timeout or
 * by the user, moves it on.
 */
#include "SnackBarHost.h"

namespace kalvento {

SnackBarHost::SnackBarHost(QObject* parent) : QObject(parent)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &SnackBarHost::dismissCurrent);
}

void SnackBarHost::show(SnackBar snackBar)
{
    _queue.push_back(std::move(snackBar));
    // While a bar is visible the new one just waits; dismissCurrent() fetches it later.
    if (!_current)
        showNext();
}

void SnackBarHost::showErrorLocalized(std::function<QString()> text)
{
    SnackBar bar = make(text(), Kind::Error);
    bar.relocalize = std::move(text);
    show(std::move(bar));
}

void SnackBarHost::relocalize()
{
    for (SnackBar& bar : _queue)
        if (bar.relocalize)
            bar.text = bar.relocalize();
    if (_current && _current->relocalize) {
        _current->text = _current->relocalize();
        emit currentChanged();
    }
}

void SnackBarHost::clearAll()
{
    _queue.clear();
    _timer.stop();
    if (_current) {
        _current.reset();
        emit currentChanged();
    }
}

void SnackBarHost::dismissCurrent()
{
    _timer.stop();
    _current.reset();
    showNext();
    // showNext() has already signalled if it found another bar, so this covers only the queue
    // running empty.
    if (!_current)
        emit currentChanged();
}

void SnackBarHost::triggerAction()
{
    if (!_current)
        return;
    // Copied first, because dismissing destroys the current bar or overwrites it with the next.
    auto action = _current->action;
    dismissCurrent();
    if (action)
        action();
}

void SnackBarHost::showNext()
{
    if (_queue.empty())
        return;
    _current = std::move(_queue.front());
    _queue.pop_front();
    // Restarts the timer with this bar's own duration, counted from when it appears, not from when
    // it was queued.
    _timer.start(_current->durationMs);
    emit currentChanged();
}

} // namespace kalvento
