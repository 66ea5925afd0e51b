#include "FaultDriver.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace kalvento;
using namespace kalvento::test;

// The dashboard, the report and the audit log while the service is slow, fails, drops the connection
// or limits the rate.
class ReportsFaultsTest : public QObject, public FaultDriver {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startSignedIn("admin@kalvento.test");
        QTRY_VERIFY_WITH_TIMEOUT(shows("dashboardCards"), 10000);
    }
    // A row that failed half-way leaves no fault behind for the next.
    void init() { resetFaults(); }
    void cleanupTestCase() { finish(); }

    void loadsSurvive_data() { addFaultRows(); }
    void loadsSurvive()
    {
        QFETCH(QString, fault);
        // The dashboard last: the shell starts on it, and a section opened again does not reload.
        const QList<ScreenCase> screens{
            {"reports", showing("reportsCards")},
            {"auditLog", showing("auditRow")},
            {"dashboard", showing("dashboardCards")},
        };
        screensSurvive(fault, screens);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    ReportsFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_reports.moc"
