/*
 * Runs timed requests from one single-shot timer. _schedule arms it for the earliest entry that
 * could go, _dispatch picks the due entries, and _ask sends each through the _run coroutine, which
 * takes the answer, sets the next due time and schedules again. setInterval does not rearm the
 * timer, since it leaves the current due time as it is. Times are milliseconds on the queue's own
 * clock.
 */
#include "PollQueue.h"

#include <algorithm>

namespace kalvento {

PollQueue::PollQueue(int slotCount, QObject* parent) : QObject(parent), _slots(qMax(1, slotCount))
{
    _clock.start();
    _wake.setSingleShot(true);
    _wake.setTimerType(Qt::CoarseTimer);
    connect(&_wake, &QTimer::timeout, this, &PollQueue::_dispatch);
}

int PollQueue::add(QObject* owner, Subject subject)
{
    const int handle = _nextHandle++;
    Entry entry;
    entry.owner = owner;
    // Worked out before the subject is moved away below. Added at 1000 with an interval of 3000
    // and no firstAfter, it is due at 4000.
    entry.dueMs = _now() + subject.firstAfter.value_or(subject.interval).count();
    entry.subject = std::move(subject);
    _entries.insert(handle, std::move(entry));
    if (owner)
        connect(owner, &QObject::destroyed, this, [this, handle] { remove(handle); });
    _schedule();
    return handle;
}

void PollQueue::remove(int handle)
{
    auto it = _entries.find(handle);
    if (it == _entries.end())
        return;
    // A request in flight keeps its slot until it comes back, so the cap holds on the wire too.
    _entries.erase(it);
    _schedule();
}

void PollQueue::setInterval(int handle, std::chrono::milliseconds interval)
{
    auto it = _entries.find(handle);
    if (it != _entries.end())
        it->subject.interval = interval;
}

void PollQueue::setUrgent(int handle, bool urgent)
{
    auto it = _entries.find(handle);
    if (it == _entries.end() || it->urgent == urgent)
        return;
    it->urgent = urgent;
    _schedule();
}

void PollQueue::askSoon(int handle)
{
    auto it = _entries.find(handle);
    if (it == _entries.end())
        return;
    // The time only ever moves earlier, so an overdue subject keeps its place among the longest
    // waiting.
    it->dueMs = qMin(it->dueMs, _now());
    _schedule();
}

void PollQueue::_schedule()
{
    // Wakes at the earliest moment something can go: an urgent subject when it is due, a slotted one
    // when it is due and a slot is free (a freed slot calls this again).
    std::optional<qint64> next;
    for (const Entry& entry : std::as_const(_entries)) {
        if (entry.asking || (!entry.urgent && _inFlight >= _slots))
            continue;
        if (!next || entry.dueMs < *next)
            next = entry.dueMs;
    }
    if (!next) {
        _wake.stop();
        return;
    }
    // An overdue entry gives a wait of 0. The upper bound of a day keeps the value within int; a
    // longer wait is simply armed again when the timer fires.
    _wake.start(int(qBound<qint64>(0, *next - _now(), 24LL * 3600 * 1000)));
}

void PollQueue::_dispatch()
{
    const qint64 now = _now();
    // Handles are collected first because _ask can erase entries and run callbacks that change
    // _entries, which would invalidate the iterator.
    QList<int> urgent;
    QList<int> waiting;
    for (auto it = _entries.cbegin(); it != _entries.cend(); ++it) {
        if (it->asking || it->dueMs > now)
            continue;
        (it->urgent ? urgent : waiting).append(it.key());
    }
    for (int handle : std::as_const(urgent))
        _ask(handle);
    // Longest waiting first.
    std::sort(waiting.begin(), waiting.end(),
              [this](int a, int b) { return _entries.value(a).dueMs < _entries.value(b).dueMs; });
    for (int handle : std::as_const(waiting)) {
        if (_inFlight >= _slots)
            break;
        _ask(handle);
    }
    _schedule();
}

void PollQueue::_ask(int handle)
{
    auto it = _entries.find(handle);
    if (it == _entries.end() || it->asking)
        return;
    Entry& entry = *it;
    if (entry.subject.roundLimit > 0 && entry.rounds >= entry.subject.roundLimit) {
        // Copied, and the entry erased before the call, so the callback outlives its entry and
        // finds the handle gone.
        Exhausted exhausted = entry.subject.exhausted;
        _entries.erase(it);
        if (exhausted)
            exhausted();
        return;
    }
    ++entry.rounds;
    entry.asking = true;
    // Fixed for this request: setUrgent may change the entry meanwhile, and _run must give back a
    // slot exactly when one was taken.
    const bool slotted = !entry.urgent;
    if (slotted) {
        ++_inFlight;
        emit inFlightChanged(_inFlight);
    }
    _run(handle, entry.subject.fetch, slotted);
}

QCoro::Task<void> PollQueue::_run(int handle, Fetch fetch, bool slotted)
{
    QPointer<PollQueue> self(this);
    std::optional<QJsonObject> answer;
    try {
        answer = co_await fetch();
    } catch (...) {
        // The next request comes an interval later.
    }
    if (!self)
        co_return;
    if (slotted) {
        --_inFlight;
        emit inFlightChanged(_inFlight);
    }
    auto it = _entries.find(handle);
    if (it == _entries.end() || !it->asking) {
        _schedule(); // removed meanwhile: the answer is about something no longer followed
        co_return;
    }
    it->asking = false;
    // Counted from the answer, not the request: sent at 4000 and answered at 4400 with an interval
    // of 3000, the next is due at 7400.
    it->dueMs = _now() + it->subject.interval.count();
    // Copied because the callback may remove its own subject; the iterator is not used after the
    // call.
    const Answer answered = it->subject.answered;
    if (answer && answered && it->owner)
        answered(*answer);
    _schedule();
}

} // namespace kalvento
