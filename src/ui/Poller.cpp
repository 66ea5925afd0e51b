/*
 * Polls a subject on a timer and reports through signals. Each tick may start one request, whose
 * answer or failure is reported if its run number is still current. Starting or stopping changes
 * that number, which cuts off requests already under way.
 */
#include "Poller.h"

#include <QPointer>

namespace kalvento {

Poller::Poller(QObject* parent) : QObject(parent)
{
    _timer.setInterval(std::chrono::seconds(3));
    connect(&_timer, &QTimer::timeout, this, &Poller::_tick);
}

void Poller::start(const QString& subject)
{
    const bool wasActive = active();
    ++_run;
    _subject = subject;
    _rounds = 0;
    // An earlier request returns without clearing this flag, so the new run must.
    _inFlight = false;
    _timer.start();
    if (!wasActive)
        emit activeChanged();
}

void Poller::stop()
{
    ++_run;
    _inFlight = false;
    if (!active())
        return;
    _timer.stop();
    emit activeChanged();
}

void Poller::_tick()
{
    if (_inFlight || !_fetch)
        return;
    // With a limit of 3, the fourth tick ends the poll, once the third request is done. Failed
    // requests count as rounds.
    if (_roundLimit > 0 && _rounds >= _roundLimit) {
        _finish(Outcome::roundLimit);
        return;
    }
    ++_rounds;
    _ask(_subject, _run);
}

QCoro::Task<void> Poller::_ask(QString subject, quint64 run)
{
    QPointer<Poller> self(this);
    _inFlight = true;
    QJsonObject answer;
    std::exception_ptr failure;
    try {
        answer = co_await _fetch(subject);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || run != _run)
        co_return;
    _inFlight = false;
    if (failure) {
        emit failed(subject, UiText::forFailure(failure).toMap());
        co_return;
    }
    const bool final = _isFinal && _isFinal(answer);
    if (final) {
        // Stopped before anyone hears of it, so no later answer can follow a final one.
        ++_run;
        _timer.stop();
        emit activeChanged();
    }
    emit answered(subject, answer, final);
    // A handler of answered() may have destroyed the poller.
    if (final && self)
        emit finished(subject, Outcome::final);
}

void Poller::_finish(Outcome outcome)
{
    // Copied first, as a handler of activeChanged() may start another subject.
    const QString subject = _subject;
    stop();
    emit finished(subject, outcome);
}

} // namespace kalvento
