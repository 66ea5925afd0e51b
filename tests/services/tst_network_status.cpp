/*
 * Drives NetworkStatus with a scripted reachability source and watches its offline flag and
 * signals. One test runs a table of states and service addresses, both for a state known at
 * construction and for one that arrives later. The other walks a single object through a loss and
 * a return and counts the signals. The counts are read straight after set() with no event loop in
 * between, so the signals have to be emitted synchronously.
 */
#include "FakeReachability.h"
#include "NetworkStatus.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;
using State = NetworkReachability::State;

// Lets the enum serve as a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(NetworkReachability::State)

// When the user is told that the network is gone, and when it counts as back.
class NetworkStatusTest : public QObject {
    Q_OBJECT
private slots:
    void offlineOnlyWhenTheSystemSaysSoForARemoteService_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("offline");
        const QString remote = "https://api.kalvento.test/v1";
        QTest::newRow("gone, remote service") << State::offline << remote << true;
        QTest::newRow("online") << State::online << remote << false;
        QTest::newRow("unknown or no backend") << State::unknown << remote << false;
        QTest::newRow("gone, demo service on 127.0.0.1")
            << State::offline << "http://127.0.0.1:8787" << false;
        // Host names ignore case, so this is still loopback.
        QTest::newRow("gone, localhost") << State::offline << "http://LocalHost:8787/" << false;
        QTest::newRow("gone, ::1") << State::offline << "http://[::1]:8787" << false;
        QTest::newRow("gone, other loopback address") << State::offline << "https://127.0.0.2" << false;
        // The whole host has to match; a mere "localhost" prefix is a remote service.
        QTest::newRow("gone, a host named like loopback")
            << State::offline << "https://localhost.example.com" << true;
    }

    void offlineOnlyWhenTheSystemSaysSoForARemoteService()
    {
        QFETCH(State, state);
        QFETCH(QString, service);
        QFETCH(bool, offline);

        // Known at start ...
        FakeReachability atStart;
        atStart.set(state);
        // The state was set before the object existed, so no change will announce it: the
        // constructor must take it in.
        QCOMPARE(NetworkStatus(&atStart, QUrl(service)).offline(), offline);

        // ... and when it changes later.
        FakeReachability later;
        later.set(State::online);
        NetworkStatus status(&later, QUrl(service));
        QVERIFY(!status.offline());
        later.set(state);
        QCOMPARE(status.offline(), offline);
    }

    void backOnlineOnceAfterTheNetworkWasGone()
    {
        FakeReachability source;
        source.set(State::online);
        NetworkStatus status(&source, QUrl("https://api.kalvento.test"));
        QSignalSpy back(&status, &NetworkStatus::backOnline);
        QSignalSpy changed(&status, &NetworkStatus::offlineChanged);

        source.set(State::unknown); // not a loss: nothing to come back from
        source.set(State::online);
        QCOMPARE(back.count(), 0);
        QCOMPARE(changed.count(), 0);

        // The repeated state must not signal again, so the count stays at 1.
        source.set(State::offline);
        source.set(State::offline);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(back.count(), 0);

        // A backend that stops knowing also ends the banner, and counts as back.
        source.set(State::unknown);
        QVERIFY(!status.offline());
        QCOMPARE(back.count(), 1);
        // The return was already counted at "unknown": back stays at 1, and changed stays at 2,
        // one for the loss and one for its end.
        source.set(State::online);
        QCOMPARE(back.count(), 1);
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_GUILESS_MAIN(NetworkStatusTest)
#include "tst_network_status.moc"
