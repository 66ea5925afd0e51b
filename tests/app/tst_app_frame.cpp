/*
 * Checks the snack bar queue and the navigator's page bookkeeping as plain objects, without a
 * window. Each test builds its own host or navigator on the stack, so no state passes from one to
 * the next. Time matters only in the test that lets a bar run out.
 */
#include "Navigator.h"
#include "SnackBarHost.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalvento;

class AppFrameTest : public QObject {
    Q_OBJECT
private slots:
    void snackBarsQueueAndClear()
    {
        SnackBarHost host;
        host.showInfo("first");
        host.showError("second");
        QCOMPARE(host.text(), QString("first"));
        // The bar on show is not counted: of two bars one is visible, so the queue holds 1.
        QCOMPARE(host.queuedCount(), 1);
        host.dismissCurrent();
        QCOMPARE(host.text(), QString("second"));
        QVERIFY(host.isError());
        // "second" is still up, so "third" has to wait and clearAll finds both a visible and a
        // queued bar.
        host.showInfo("third");
        host.clearAll();
        QVERIFY(!host.visible());
        QCOMPARE(host.queuedCount(), 0);
    }

    void snackBarActionRunsOnceAndDismisses()
    {
        SnackBarHost host;
        int runs = 0;
        SnackBarHost::SnackBar bar = SnackBarHost::make("copy?", SnackBarHost::Kind::Info);
        bar.actionLabel = "Copy";
        bar.action = [&] { ++runs; };
        host.show(bar);
        host.triggerAction();
        host.triggerAction();
        QCOMPARE(runs, 1);
        QVERIFY(!host.visible());
    }

    void snackBarHidesAfterItsDuration()
    {
        SnackBarHost host;
        SnackBarHost::SnackBar bar = SnackBarHost::make("short", SnackBarHost::Kind::Info);
        bar.durationMs = 20;
        host.show(bar);
        QVERIFY(host.visible());
        QTRY_VERIFY_WITH_TIMEOUT(!host.visible(), 2000);
    }

    void navigatorReplacesPages()
    {
        Navigator navigator;
        QSignalSpy all(&navigator, &Navigator::replaceAllRequested);
        navigator.replaceAllNamed("/login");
        navigator.replaceAllNamed("/nowhere");
        // The unknown name sent no request and left the current page alone.
        QCOMPARE(all.count(), 1);
        QCOMPARE(navigator.currentPage(), Navigator::loginPage());
        navigator.replaceTop(Navigator::shellPage(), {{"user", 1}});
        QCOMPARE(navigator.currentPage(), Navigator::shellPage());
        QCOMPARE(navigator.replaceAllCount(), 1);
    }
};

QTEST_GUILESS_MAIN(AppFrameTest)
#include "tst_app_frame.moc"
