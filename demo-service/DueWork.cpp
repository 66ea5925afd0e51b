/*
 * Runs the registered jobs from a one-second ticker, or all at once through runNow, each batch in
 * its own atomic commit. A pass takes one batch per job and queues a further pass for just those
 * with more left, while runNow loops each job to its end.
 */
#include "DueWork.h"

#include <QTextStream>

#include <numeric>

namespace kalvento::demo {

DueWork::DueWork(const Clock& clock, CommitGroup& commits, QObject* parent)
    : QObject(parent), m_clock(clock), m_commits(commits)
{
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        QList<qsizetype> all(m_jobs.size());
        std::iota(all.begin(), all.end(), 0);
        runPass(all);
    });
    m_ticker.start();
}

void DueWork::add(Job job)
{
    m_jobs.append([job = std::move(job)](const QDateTime& now) {
        job(now);
        return false;
    });
}

void DueWork::runNow()
{
    const QDateTime now = m_clock.now();
    for (const Batch& job : m_jobs)
        while (runBatch(job, now)) {
        }
}

void DueWork::runPass(const QList<qsizetype>& jobs)
{
    const QDateTime now = m_clock.now();
    QList<qsizetype> more;
    // Jobs are named by position, which stays valid from pass to pass because the list is only
    // appended to.
    for (qsizetype index : jobs)
        if (index < m_jobs.size() && runBatch(m_jobs.at(index), now))
            more.append(index);
    if (!more.isEmpty())
        QTimer::singleShot(0, this, [this, more] { runPass(more); });
}

bool DueWork::runBatch(const Batch& job, const QDateTime& now)
{
    try {
        return m_commits.atomically([&] { return job(now); });
    } catch (const DatabaseError& e) {
        // Rolled back; the next run tries again.
        QTextStream(stderr) << "due work failed and was rolled back: " << e.what() << Qt::endl;
        // False also ends the loop in runNow, which would otherwise repeat a failing job without
        // end.
        return false;
    }
}

} // namespace kalvento::demo
