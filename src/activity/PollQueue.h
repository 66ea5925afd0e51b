#pragma once

#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace kalvento {

// Asks the service about many subjects (campaigns, payment orders), each at its own interval, with at
// most `slotCount` requests in flight together; a subject that is due while every slot is taken waits its
// turn, longest waiting first. A subject has at most one request in flight, and an answer that comes
// after its subject was removed is dropped. A subject marked urgent (the campaign whose detail is open)
// is asked at its interval outside the cap. A failed request only means the next one comes an interval
// later: what a subject shows stays until an answer replaces it.
class PollQueue : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<QJsonObject>()>;
    using Answer = std::function<void(const QJsonObject& answer)>;
    using Exhausted = std::function<void()>;

    struct Subject {
        std::chrono::milliseconds interval{3000};
        // At most this many requests; 0 for no limit. Exhausted runs when the last one has answered.
        int roundLimit = 0;
        Fetch fetch;
        Answer answered;
        Exhausted exhausted;
        // The first request goes this long after adding; the interval when unset.
        std::optional<std::chrono::milliseconds> firstAfter;
    };

    explicit PollQueue(int slotCount = 4, QObject* parent = nullptr);

    // Starts asking about a subject; the owner's end removes it. Returns its handle.
    int add(QObject* owner, Subject subject);
    void remove(int handle);
    bool contains(int handle) const { return _entries.contains(handle); }
    // Takes effect from the next answer on.
    void setInterval(int handle, std::chrono::milliseconds interval);
    // Asked at its interval without waiting for a slot; its requests do not take one.
    void setUrgent(int handle, bool urgent);
    // The next request goes as soon as a slot is free (after a cancel, say).
    void askSoon(int handle);

    int slotCount() const { return _slots; }
    // Requests in flight that take a slot.
    int inFlight() const { return _inFlight; }
    int count() const { return int(_entries.size()); }

signals:
    // The number of slotted requests in flight changed (tests watch the cap with it).
    void inFlightChanged(int inFlight);

private:
    struct Entry {
        QPointer<QObject> owner;
        Subject subject;
        qint64 dueMs = 0;
        int rounds = 0;
        bool asking = false;
        bool urgent = false;
    };

    qint64 _now() const { return _clock.elapsed(); }
    void _schedule();
    void _dispatch();
    void _ask(int handle);
    QCoro::Task<void> _run(int handle, Fetch fetch, bool slotted);

    int _slots;
    int _inFlight = 0;
    int _nextHandle = 1;
    QHash<int, Entry> _entries;
    QElapsedTimer _clock;
    QTimer _wake;
};

} // namespace kalvento
