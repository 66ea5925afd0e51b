/*
 * Gathers the work of several requests into one SQLite transaction. The first Savepoint begins it
 * and queues a zero-length timer; later ones join it, and commit() ends it from that timer, at a
 * limit or on destruction. Callbacks given to afterCommit wait in m_waiting until then and learn
 * the shared outcome. Once m_broken is set, new work is refused until commit() has reported the
 * failure.
 */
#include "CommitGroup.h"

#include <QTimer>

namespace kalvento::demo {

CommitGroup::CommitGroup(Database& db, Limits limits, QObject* parent)
    : QObject(parent), m_db(db), m_limits(limits)
{}

CommitGroup::~CommitGroup()
{
    // The database and whatever the waiting callbacks use must still exist at this point.
    commit();
}

void CommitGroup::beginIfNeeded()
{
    // Only between requests: a savepoint inside a running one belongs to that request's transaction.
    if (m_depth == 0 && m_open && (m_units >= m_limits.maxUnits || m_age.elapsed() >= m_limits.maxAgeMs))
        commit();
    if (m_broken)
        throw DatabaseError("an earlier request of this group ended the transaction");
    if (!m_open) {
        Sql(m_db, "BEGIN");
        m_open = true;
        m_units = 0;
        m_age.start();
    }
    // Nested savepoints are not counted. With a limit of 64, the 65th request commits the first 64
    // and becomes unit 1 of a new transaction.
    if (m_depth == 0)
        ++m_units;
    scheduleCommit();
}

void CommitGroup::scheduleCommit()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] { commit(); });
}

CommitGroup::Savepoint::Savepoint(CommitGroup& group) : m_group(group)
{
    m_group.beginIfNeeded();
    Sql(m_group.m_db, "SAVEPOINT request");
    // Raised only after SAVEPOINT has worked: if that throws, no destructor runs to lower the
    // depth again.
    ++m_group.m_depth;
}

CommitGroup::Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    --m_group.m_depth;
    try {
        // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE must follow. Nested
        // savepoints share the name, and SQLite picks the innermost.
        Sql(m_group.m_db, "ROLLBACK TO request");
        Sql(m_group.m_db, "RELEASE request");
    } catch (const DatabaseError&) {
        // SQLite ended the whole transaction after a severe failure: none of it may commit now.
        m_group.m_broken = true;
    }
}

void CommitGroup::Savepoint::release()
{
    Sql(m_group.m_db, "RELEASE request");
    // Cleared only after RELEASE, so if that throws, the destructor still rolls back.
    m_open = false;
    --m_group.m_depth;
}

void CommitGroup::afterCommit(std::function<void()> deliver, std::function<void()> failed)
{
    m_waiting.append({std::move(deliver), std::move(failed)});
    scheduleCommit();
}

void CommitGroup::commit()
{
    m_scheduled = false;
    bool committed = true;
    if (m_open) {
        m_open = false;
        try {
            // Throwing sends a broken group down the same path as a refused COMMIT: counted as
            // failed, with the `failed` callbacks run.
            if (m_broken)
                throw DatabaseError("the transaction was ended by a failure");
            Sql(m_db, "COMMIT");
            ++m_stats.commits;
            m_stats.units += m_units;
        } catch (const DatabaseError&) {
            committed = false;
            ++m_stats.failed;
            try {
                Sql(m_db, "ROLLBACK");
            } catch (const DatabaseError&) {
                // Already rolled back by SQLite.
            }
        }
    }
    m_broken = false;
    // Emptied before the calls, so that callbacks added by a delivery wait for the next commit.
    const QList<Waiting> waiting = std::exchange(m_waiting, {});
    for (const Waiting& w : waiting)
        (committed ? w.deliver : w.failed)();
}

} // namespace kalvento::demo
