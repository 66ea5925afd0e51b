/*
 * Checks which actions each role may perform, and that the static functions and the bindable
 * object agree. The table gives the expected rights per role name; the same row is checked against
 * RolePolicy::allows() and against an object that was given the role through setUser(). The
 * remaining tests cover the object's own state: before anyone signs in, with the super
 * administrator flag, and across a repeated setUser() and a clear().
 */
#include "RolePolicy.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using Action = RolePolicy::Action;

class RolePolicyTest : public QObject {
    Q_OBJECT

private slots:
    void rolesAllowTheirActions_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("contacts");
        QTest::addColumn<bool>("templates");
        QTest::addColumn<bool>("administer");
        // Only administer separates an operator from an admin; admin and super_admin have equal
        // rights here.
        QTest::newRow("viewer") << "viewer" << false << false << false << false;
        QTest::newRow("operator") << "operator" << true << true << true << false;
        QTest::newRow("admin") << "admin" << true << true << true << true;
        QTest::newRow("super_admin") << "super_admin" << true << true << true << true;
        // A role the program does not know, or one spelt differently, gets a viewer's rights.
        QTest::newRow("unknown") << "accountant" << false << false << false << false;
        QTest::newRow("empty") << "" << false << false << false << false;
        // Role names are compared as they come, with no change of case and no trimming, so a
        // misspelt name loses rights and never gains them.
        QTest::newRow("capitalised") << "Admin" << false << false << false << false;
        QTest::newRow("padded") << " admin" << false << false << false << false;
    }

    void rolesAllowTheirActions()
    {
        QFETCH(QString, role);
        QFETCH(bool, send);
        QFETCH(bool, contacts);
        QFETCH(bool, templates);
        QFETCH(bool, administer);
        QCOMPARE(RolePolicy::allows(role, Action::send), send);
        QCOMPARE(RolePolicy::allows(role, Action::keepContacts), contacts);
        QCOMPARE(RolePolicy::allows(role, Action::keepTemplates), templates);
        QCOMPARE(RolePolicy::allows(role, Action::administer), administer);
        QCOMPARE(RolePolicy::isAdministrator(role), administer);

        // The object QML binds to says the same.
        RolePolicy policy;
        policy.setUser(role);
        QCOMPARE(policy.maySend(), send);
        QCOMPARE(policy.mayKeepContacts(), contacts);
        QCOMPARE(policy.mayKeepTemplates(), templates);
        QCOMPARE(policy.mayAdminister(), administer);
        // Read-only means that not one of the four rights is given: true for a viewer, false for
        // an operator, who lacks only administer.
        QCOMPARE(policy.readOnly(), !send && !contacts && !templates && !administer);
    }

    void nobodySignedInMayChangeNothing()
    {
        RolePolicy policy;
        QVERIFY(policy.readOnly());
        QVERIFY(!policy.maySend());
        QVERIFY(!policy.mayAdminister());
    }

    void superAdministratorFlagGivesEveryRight()
    {
        RolePolicy policy;
        // The flag outranks the role name: an operator with it is reported as super_admin, not
        // just given the rights.
        policy.setUser(QStringLiteral("operator"), true);
        QVERIFY(policy.mayAdminister());
        QCOMPARE(policy.role(), QStringLiteral("super_admin"));
    }

    void changesAreSignalledAndClearedWithTheSession()
    {
        RolePolicy policy;
        QSignalSpy changed(&policy, &RolePolicy::changed);
        policy.setUser(QStringLiteral("admin"));
        // Setting the same role again changes nothing and must not signal.
        policy.setUser(QStringLiteral("admin"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(policy.mayAdminister());

        // Clearing falls back to viewer, the same state as before any sign-in. The spy keeps
        // adding up, so 2 means one signal for setUser() and one for clear().
        policy.clear();
        QCOMPARE(changed.count(), 2);
        QVERIFY(policy.readOnly());
        QCOMPARE(policy.role(), QStringLiteral("viewer"));
    }
};

QTEST_GUILESS_MAIN(RolePolicyTest)
#include "tst_role_policy.moc"
