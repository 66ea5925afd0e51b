#include "DueWork.h"

#include <QTextStream>

namespace kalvento::demo {

DueWork::DueWork(const Clock& clock, CommitGroup& commits, QObject* parent)
    : QObject(parent), m_clock(clock), m_commits(commits)
{
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &DueWork::runNow);
    m_ticker.start();
}

void DueWork::runNow()
{
    const QDateTime now = m_clock.now();
    for (const Job& job : m_jobs) {
        try {
            m_commits.atomically([&] {
                job(now);
                return true;
            });
        } catch (const DatabaseError& e) {
            // Rolled back; the next run tries again.
            QTextStream(stderr) << "due work failed and was rolled back: " << e.what() << Qt::endl;
        }
    }
}

} // namespace kalvento::demo
