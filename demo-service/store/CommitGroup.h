#pragma once

#include "Database.h"

#include <QObject>

#include <functional>

namespace kalvento::demo {

// Group commit: the requests that arrive in one pass of the event loop share one transaction, each in
// a savepoint of its own, and the transaction commits once the loop has nothing else to do. One sync
// to the disk then serves them all. Answers wait for that commit, so a change the service answered is
// on disk; a request that fails rolls back to its savepoint and leaves nothing of itself behind.
class CommitGroup : public QObject {
    Q_OBJECT
public:
    explicit CommitGroup(Database& db, QObject* parent = nullptr);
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
    bool m_open = false;   // a transaction is running
    bool m_broken = false; // a failure ended the transaction early: nothing of it will commit
    bool m_scheduled = false;
    QList<Waiting> m_waiting;
};

} // namespace kalvento::demo
