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
class DueWork : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void(const QDateTime& now)>;

    DueWork(const Clock& clock, CommitGroup& commits, QObject* parent = nullptr);

    void add(Job job) { m_jobs.append(std::move(job)); }
    // Runs every job for the clock's present time.
    void runNow();

private:
    const Clock& m_clock;
    CommitGroup& m_commits;
    QList<Job> m_jobs;
    QTimer m_ticker;
};

} // namespace kalvento::demo
