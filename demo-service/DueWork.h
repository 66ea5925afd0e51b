#pragma once

#include "Clock.h"
#include "store/CommitGroup.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

namespace kalvento::demo {

// Work that falls due as the service's clock moves on: dropping expired tokens now, and what later
// areas schedule (sends at their time, delivery and campaign progress, payment expiry). Every job
// runs once a second with the system clock and at once when the clock is moved forward, each run
// atomic like a request. A job does what is due at `now` and must be harmless to run again.
// A batched job does at most one batch of it per run and says whether more is left: on the ticker
// the rest follows on the next turns of the event loop, so that requests are served in between.
class DueWork : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void(const QDateTime& now)>;
    // Returns true when more is due than the batch it did.
    using Batch = std::function<bool(const QDateTime& now)>;

    DueWork(const Clock& clock, CommitGroup& commits, QObject* parent = nullptr);

    void add(Job job);
    void addBatched(Batch batch) { m_jobs.append(std::move(batch)); }
    // Runs every job for the clock's present time, to the end.
    void runNow();

private:
    // One batch of each job in `jobs`; those with more left run again on the next turn of the loop.
    void runPass(const QList<qsizetype>& jobs);
    // False when the run failed (and was rolled back) or nothing more is due.
    bool runBatch(const Batch& job, const QDateTime& now);

    const Clock& m_clock;
    CommitGroup& m_commits;
    QList<Batch> m_jobs;
    QTimer m_ticker;
};

} // namespace kalvento::demo
