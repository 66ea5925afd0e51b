// The poll queue on its own, with short intervals: the cap on requests in flight, turns, urgent
// subjects, round limits and answers that come too late.
#include "PollQueue.h"
#include "TestSupport.h"

#include <QCoroTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace kalvento;
using namespace kalvento::test;
using namespace std::chrono_literals;

namespace {

// What the fetches saw: how many ran at once, in all and per subject, and who was asked in which order.
// Shared with the fetches, which may end after the test's queue has gone.
struct Wire {
    int inFlight = 0;
    int maxInFlight = 0;
    QHash<int, int> perSubject;
    bool overlapped = false;
    QList<int> asked;
    QHash<int, int> answered;
};

QCoro::Task<QJsonObject> fetch(std::shared_ptr<Wire> wire, int subject, std::chrono::milliseconds takes,
                               bool fails = false)
{
    ++wire->inFlight;
    wire->maxInFlight = qMax(wire->maxInFlight, wire->inFlight);
    if (++wire->perSubject[subject] > 1)
        wire->overlapped = true;
    wire->asked.append(subject);
    co_await QCoro::sleepFor(takes);
    --wire->inFlight;
    --wire->perSubject[subject];
    if (fails)
        throw std::runtime_error("no answer");
    co_return QJsonObject{{"subject", subject}};
}

PollQueue::Subject subject(std::shared_ptr<Wire> wire, int id, std::chrono::milliseconds interval,
                           std::chrono::milliseconds takes, bool fails = false)
{
    PollQueue::Subject s;
    s.interval = interval;
    s.firstAfter = 0ms;
    s.fetch = [wire, id, takes, fails] { return fetch(wire, id, takes, fails); };
    s.answered = [wire, id](const QJsonObject& answer) {
        QCOMPARE(answer.value("subject").toInt(), id);
        ++wire->answered[id];
    };
    return s;
}

} // namespace

class PollQueueTest : public QObject {
    Q_OBJECT

private slots:
    void twelveSlowSubjectsShareFourSlotsInTurn()
    {
        auto wire = std::make_shared<Wire>();
        PollQueue queue(4);
        int maxCounted = 0;
        connect(&queue, &PollQueue::inFlightChanged, this, [&](int n) { maxCounted = qMax(maxCounted, n); });
        QObject owner;
        // Each is due again long before its answer comes: only the cap and the one-at-a-time rule hold
        // them back.
        for (int id = 1; id <= 12; ++id)
            queue.add(&owner, subject(wire, id, 10ms, 80ms));
        QVERIFY(waitUntil([&] { return wire->asked.size() >= 36; }));

        QCOMPARE(wire->maxInFlight, 4);
        QCOMPARE(maxCounted, 4);
        QVERIFY(!wire->overlapped);
        // Longest waiting first: every round asks all twelve before anyone comes again.
        for (int round = 0; round < 3; ++round) {
            const QList<int> turn = wire->asked.mid(round * 12, 12);
            QCOMPARE(QSet<int>(turn.begin(), turn.end()).size(), 12);
        }
    }

    void anUrgentSubjectGoesBesideTheCap()
    {
        auto wire = std::make_shared<Wire>();
        PollQueue queue(4);
        int maxCounted = 0;
        connect(&queue, &PollQueue::inFlightChanged, this, [&](int n) { maxCounted = qMax(maxCounted, n); });
        QObject owner;
        for (int id = 1; id <= 6; ++id)
            queue.add(&owner, subject(wire, id, 10ms, 400ms));
        const int watched = queue.add(&owner, subject(wire, 99, 20ms, 10ms));
        queue.setUrgent(watched, true);
        QVERIFY(waitUntil([&] { return wire->answered.value(99) >= 5; }, 3s));

        // The slots stay full of the slow ones all along, yet the urgent one is asked at its interval.
        QCOMPARE(maxCounted, 4);
        QCOMPARE(wire->maxInFlight, 5);

        // Back in the queue, it waits for a slot like the others.
        queue.setUrgent(watched, false);
        const int before = wire->answered.value(99);
        QTest::qWait(300);
        QVERIFY(wire->answered.value(99) <= before + 1);
        QCOMPARE(maxCounted, 4);
    }

    void theRoundLimitEndsASubject_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("answers");
        QTest::newRow("answered") << false << 3;
        // A request that fails is a round too: the limit bounds what goes on the wire.
        QTest::newRow("failing") << true << 0;
    }

    void theRoundLimitEndsASubject()
    {
        QFETCH(bool, fails);
        QFETCH(int, answers);
        auto wire = std::make_shared<Wire>();
        PollQueue queue(4);
        QObject owner;
        PollQueue::Subject s = subject(wire, 1, 15ms, 5ms, fails);
        s.roundLimit = 3;
        int exhausted = 0;
        s.exhausted = [&] { ++exhausted; };
        const int handle = queue.add(&owner, std::move(s));
        QVERIFY(waitUntil([&] { return exhausted > 0; }, 3s));
        QTest::qWait(150);

        QCOMPARE(exhausted, 1);
        QCOMPARE(wire->asked.size(), 3);
        QCOMPARE(wire->answered.value(1), answers);
        QVERIFY(!queue.contains(handle));
        QCOMPARE(queue.inFlight(), 0);
    }

    void anAnswerAfterTheEndIsDropped_data()
    {
        QTest::addColumn<bool>("ownerGoes");
        QTest::newRow("removed") << false;
        QTest::newRow("owner gone") << true;
    }

    void anAnswerAfterTheEndIsDropped()
    {
        QFETCH(bool, ownerGoes);
        auto wire = std::make_shared<Wire>();
        PollQueue queue(1);
        auto owner = std::make_unique<QObject>();
        QObject other;
        const int handle = queue.add(owner.get(), subject(wire, 1, 10ms, 200ms));
        QVERIFY(waitUntil([&] { return wire->inFlight == 1; }));
        queue.add(&other, subject(wire, 2, 10ms, 5ms));
        if (ownerGoes)
            owner.reset();
        else
            queue.remove(handle);
        QVERIFY(!queue.contains(handle));
        // The request on the wire keeps its slot until it is back: the other subject waits for it.
        QCOMPARE(queue.inFlight(), 1);
        QTest::qWait(100);
        QVERIFY(!wire->asked.contains(2));

        QVERIFY(waitUntil([&] { return wire->answered.value(2) > 0; }));
        QCOMPARE(wire->answered.value(1), 0);
        QCOMPARE(wire->asked.count(1), 1);
    }

    void oneRequestPerSubjectAtATime()
    {
        auto wire = std::make_shared<Wire>();
        PollQueue queue(4);
        QObject owner;
        const int handle = queue.add(&owner, subject(wire, 1, 5ms, 150ms));
        QVERIFY(waitUntil([&] { return wire->inFlight == 1; }));
        // Asking again while the request runs (a cancel does so) waits for its answer.
        for (int i = 0; i < 5; ++i) {
            queue.askSoon(handle);
            QTest::qWait(10);
        }
        QCOMPARE(wire->asked.size(), 1);
        QVERIFY(waitUntil([&] { return wire->asked.size() >= 3; }));
        QVERIFY(!wire->overlapped);
        QCOMPARE(wire->answered.value(1), wire->asked.size() - wire->inFlight);
    }
};

QTEST_GUILESS_MAIN(PollQueueTest)
#include "tst_poll_queue.moc"
