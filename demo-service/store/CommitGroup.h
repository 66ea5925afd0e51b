#pragma once

#include "Database.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

namespace kalvento::demo {

// Group commit: the requests that arrive in one pass of the event loop share one transaction, each in
// a savepoint of its own, and the transaction commits once the loop has nothing else to do. One sync
// to the disk then serves them all. Answers wait for that commit, so a change the service answered is
// on disk; a request that fails rolls back to its savepoint and leaves nothing of itself behind.
// A group is bounded: when it already holds `maxUnits` requests or has been open for `maxAgeMs`, it
// commits before the next request starts, so that a long pass does not hold early answers back.
class CommitGroup : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int maxUnits = 64;
        int maxAgeMs = 10;
    };
    // What the group has done so far, for tests and benchmarks.
    struct Stats {
        qint64 commits = 0; // transactions committed
        qint64 units = 0;   // requests (and due work) in them
        qint64 failed = 0;  // transactions that did not commit
    };

    explicit CommitGroup(Database& db, QObject* parent = nullptr) : CommitGroup(db, Limits(), parent) {}
    CommitGroup(Database& db, Limits limits, QObject* parent = nullptr);
    ~CommitGroup() override;

    // Runs `work` in its own savepoint of the open transaction (begun when none is open). A
    // DatabaseError from `work` rolls its savepoint back and is thrown on.
    template <typename Work> auto atomically(Work&& work)
    {
        Savepoint savepoint(*this);
        auto result = work();
        savepoint.release();
        return result;
    }

    // `deliver` runs after the commit that holds everything done so far; `failed` runs instead when
    // that commit does not happen.
    void afterCommit(std::function<void()> deliver, std::function<void()> failed);

    // Commits now and runs the waiting deliveries.
    void commit();

    const Stats& stats() const { return m_stats; }

private:
    class Savepoint {
    public:
        explicit Savepoint(CommitGroup& group);
        ~Savepoint();
        void release();

    private:
        CommitGroup& m_group;
        bool m_open = true;
    };

    struct Waiting {
        std::function<void()> deliver;
        std::function<void()> failed;
    };

    void beginIfNeeded();
    void scheduleCommit();

    Database& m_db;
    Limits m_limits;
    Stats m_stats;
    QElapsedTimer m_age;   // since BEGIN
    int m_units = 0;       // top-level savepoints in the open transaction
    int m_depth = 0;       // savepoints open right now
    bool m_open = false;   // a transaction is running
    bool m_broken = false; // a failure ended the transaction early: nothing of it will commit
    bool m_scheduled = false;
    QList<Waiting> m_waiting;
};

} // namespace kalvento::demo
