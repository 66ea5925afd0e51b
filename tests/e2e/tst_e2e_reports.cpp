#include "ProgramDriver.h"

#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The dashboard, the reports and the audit log in the running client against the demo service: a sent
// message is counted and recorded.
class ReportsEndToEndTest : public QObject, public ProgramDriver {
    Q_OBJECT

    // The figure of a card inside a card grid.
    int figure(const QString& grid, const QString& card)
    {
        QQuickItem* within = find(grid);
        if (!within)
            return -1;
        QList<QQuickItem*> cards;
        collect(within, card, cards);
        QList<QQuickItem*> values;
        if (!cards.isEmpty())
            collect(cards.first(), "statCardValue", values);
        return values.isEmpty() ? -1 : values.first()->property("text").toString().toInt();
    }

    QString text(const QString& name)
    {
        QQuickItem* item = topmost(name);
        return item ? item->property("text").toString() : QString();
    }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void aSentMessageIsCountedAndRecorded()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        // The shell starts on the dashboard.
        QTRY_VERIFY_WITH_TIMEOUT(find("dashboardContent") && find("dashboardContent")->isVisible(), 10000);
        const int sentBefore = figure("dashboardCards", "cardSentThisMonth");
        QVERIFY(sentBefore >= 0);
        QVERIFY(figure("dashboardCards", "cardBalance") > 0);

        openSection("sendSms");
        type("sendSmsBody", "Rapor uctan uca");
        type("sendSmsRecipients", "905321112233");
        QTRY_VERIFY_WITH_TIMEOUT(find("sendSmsRecipientCount") && find("sendSmsRecipientCount")->isVisible(),
                                 10000);
        press("sendSmsSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("sendSmsSuccessSnack").arg(1),
                                  10000);

        openSection("dashboard");
        QTRY_VERIFY_WITH_TIMEOUT(find("dashboardContent") && find("dashboardContent")->isVisible(), 10000);
        QCOMPARE(figure("dashboardCards", "cardSentThisMonth"), sentBefore + 1);

        // The quick action, below the chart, opens the reports, which count the same.
        QQuickItem* content = find("dashboardContent");
        content->setProperty("contentY", content->property("contentHeight").toReal() - content->height());
        // The send's notice sits over the actions and takes clicks until it goes, as a person waits.
        QTRY_VERIFY_WITH_TIMEOUT(!services->snackBarHost()->visible(), 15000);
        click("actionViewReports");
        QTRY_VERIFY_WITH_TIMEOUT(find("reportsContent") && find("reportsContent")->isVisible(), 10000);
        QVERIFY(find("section_reports")->property("highlighted").toBool());
        QCOMPARE(figure("reportsCards", "cardSentThisMonth"), sentBefore + 1);

        // The side bar's last entries lie below an 800-pixel window: scroll it as a person would.
        QQuickItem* entry = find("section_auditLog");
        QVERIFY(entry);
        for (QQuickItem* up = entry->parentItem(); up; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) {
                up->setProperty("contentY", up->property("contentHeight").toReal() - up->height());
                break;
            }
        openSection("auditLog");
        QTRY_VERIFY_WITH_TIMEOUT(topmost("auditRowLabel"), 10000);
        QTRY_COMPARE(text("auditRowLabel"), qtTrId("auditActionSmsSent"));
        QVERIFY(find("auditMaskedNotice") == nullptr || !find("auditMaskedNotice")->isVisible()); // an admin
    }
};

QTEST_MAIN(ReportsEndToEndTest)
#include "tst_e2e_reports.moc"
