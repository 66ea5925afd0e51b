#pragma once

#include "Problems.h"
#include "ProgramDriver.h"

#include <QJsonDocument>

#include <functional>

namespace kalvento::test {

// One way the service fails, switched on in the demo service.
struct FaultRow {
    QString name;
    QJsonObject switches;
    bool slow = false;
    // What a failed load or action shows; empty for the slow row, which succeeds late.
    QString failureText;
    // What an interrupted send-like action shows.
    QString sendFailureText;
};

// A screen of an area: the section that opens it, what shows only with its data, and the button
// that loads it again after a failure.
struct ScreenCase {
    QString section;
    std::function<bool()> loaded;
    QString retry = QStringLiteral("placeholderAction");
    // The screen's own text for a failed load, where it shows one in place of the service's.
    QString failureText = {};
    // A tab opened after the section, whose content is what loads.
    QString tab = {};
};

// An action of an area: how to get there and fill it in, the button, the fields whose text must survive
// a failure, and what shows that it went through.
struct ActionCase {
    std::function<void()> fill;
    QString submit;
    QStringList kept;
    std::function<bool()> succeeded;
    bool sendLike = false;
    // The screen's own text for a fault, by the fault's name, where it shows one in place of the service's.
    QMap<QString, QString> ownTexts = {};
    // How a person tries again, where it is more than submitting once more (a fresh one-time code).
    std::function<void()> retry = {};
};

// The fault tables of the end-to-end tests: each area's test runs its loads and actions through every
// row on one signed-in client.
class FaultDriver : public ProgramDriver {
protected:
    static constexpr int latencyMs = 1500;
    // Short, so that locked submit buttons open again soon, yet long enough to see the error line that
    // the sign-in pages clear when the count ends.
    static constexpr int retryAfter = 2;

    static void addFaultRows()
    {
        QTest::addColumn<QString>("fault");
        for (const char* fault : {"slow", "500", "503", "dropped", "429"})
            QTest::newRow(fault) << QString::fromLatin1(fault);
    }

    // The service's own text of a failure, which the client shows in place of its status text.
    static QString serviceDetail(demo::Problem problem)
    {
        const QByteArray body = demo::problemReply(demo::Lang::Tr, problem).body;
        return QJsonDocument::fromJson(body).object().value("detail").toString();
    }

    // Texts come from the catalogue of the running client, so rows are made once it is up.
    static FaultRow faultRow(const QString& fault)
    {
        if (fault == "slow")
            return {fault, {{"latency_ms", latencyMs}}, true, {}, {}};
        if (fault == "500")
            return {fault,
                    {{"fail_rate", 1}, {"fail_status", 500}},
                    false,
                    serviceDetail(demo::Problem::ServerError),
                    {}};
        if (fault == "503")
            return {fault,
                    {{"fail_rate", 1}, {"fail_status", 503}},
                    false,
                    serviceDetail(demo::Problem::ServiceUnavailable),
                    {}};
        if (fault == "dropped")
            return {fault,
                    {{"drop_connection", true}},
                    false,
                    qtTrId("apiErrorConnection"),
                    qtTrId("apiErrorSendInterrupted")};
        // A 429's own detail gives way to the client's text with the wait.
        return {fault,
                {{"force_429", true}, {"retry_after", retryAfter}},
                false,
                qtTrId("apiErrorTooManyRequestsWait").arg(retryAfter),
                {}};
    }

    // Screens that lock their submit button count the seconds down on it and say only that there were
    // too many requests.
    static QMap<QString, QString> countdownTexts() { return {{"429", qtTrId("apiErrorTooManyRequests")}}; }

    // Opens the screen with the fault on: a slow load shows it is busy while the window answers and
    // then shows the data; a failed one shows its text, and Retry after the fault is gone shows the data.
    void loadSurvives(const FaultRow& row, const ScreenCase& screen)
    {
        const QByteArray name = screen.section.toUtf8();
        services->snackBarHost()->clearAll();
        setFaults(row.switches);
        openSection(screen.section);
        if (!screen.tab.isEmpty())
            click(screen.tab);
        if (row.slow) {
            QTRY_VERIFY2_WITH_TIMEOUT(loading(), name.constData(), 5000);
            QVERIFY2(windowAnswers(), name.constData());
            resetFaults();
            QTRY_VERIFY2_WITH_TIMEOUT(screen.loaded(), name.constData(), 15000);
            return;
        }
        const QString expected = screen.failureText.isEmpty() ? row.failureText : screen.failureText;
        QTRY_VERIFY2_WITH_TIMEOUT(
            showsText(expected),
            qPrintable(screen.section + ": " + expected + "\nshown: " + shownTexts().right(700)), 10000);
        QVERIFY2(!screen.loaded(), name.constData());
        resetFaults();
        click(screen.retry);
        QTRY_VERIFY2_WITH_TIMEOUT(screen.loaded(), name.constData(), 10000);
    }

    // Every screen of the area through one row, in order; each opens a section other than the last.
    void screensSurvive(const QString& fault, const QList<ScreenCase>& screens)
    {
        const FaultRow row = faultRow(fault);
        for (const ScreenCase& screen : screens) {
            loadSurvives(row, screen);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // One client for all rows of an area, signed in.
    void startSignedIn(const QString& email)
    {
        startDemo();
        startClient();
        signIn(email);
        QVERIFY(waitForPage(Navigator::shellPage()));
    }

    bool loading() { return busyShown() || showsText(qtTrId("commonLoading")); }

    std::function<bool()> showing(const QString& name)
    {
        return [this, name] { return shows(name); };
    }

    // Submits a filled-in action with the fault on: what was typed stays after a failure, the text says
    // what happened (that a send may have gone through when its connection broke), and submitting again
    // after the fault is gone goes through.
    void actionSurvives(const FaultRow& row, const ActionCase& action)
    {
        action.fill();
        if (QTest::currentTestFailed())
            return;
        QStringList typed;
        for (const QString& field : action.kept)
            typed.append(textOf(field));
        services->snackBarHost()->clearAll();
        setFaults(row.switches);
        press(action.submit);
        if (row.slow) {
            QVERIFY2(windowAnswers(), qPrintable(action.submit));
            resetFaults();
            QTRY_VERIFY2_WITH_TIMEOUT(action.succeeded(), qPrintable(action.submit), 15000);
            return;
        }
        const QString expected = action.ownTexts.contains(row.name) ? action.ownTexts.value(row.name)
                                 : action.sendLike && !row.sendFailureText.isEmpty() ? row.sendFailureText
                                                                                     : row.failureText;
        QTRY_VERIFY2_WITH_TIMEOUT(
            showsText(expected),
            qPrintable(action.submit + ": " + expected + "\nshown: " + shownTexts().right(700)), 10000);
        for (int i = 0; i < action.kept.size(); ++i)
            QCOMPARE(textOf(action.kept.at(i)), typed.at(i));
        resetFaults();
        // A 429 locks the button for its seconds; press waits until it is enabled again.
        if (action.retry)
            action.retry();
        else
            press(action.submit);
        QTRY_VERIFY2_WITH_TIMEOUT(action.succeeded(),
                                  qPrintable(action.submit + ": " + shownTexts().right(700)), 10000);
    }

    // Lets answers still under way arrive, so nothing is in flight when the client goes, and stops.
    void finish()
    {
        resetFaults();
        QTest::qWait(latencyMs + 500);
        stopAll();
    }
};

} // namespace kalvento::test
