/*
 * Runs the settings controller and its profile, password and alert forms against scripted answers.
 * init() scripts the balance alert and the successful saves; a test then calls open() with a role,
 * which scripts the settings answer, starts the controller and waits until both loads are done.
 * After that the test fills a form, submits it, and checks either the field error with no request
 * sent or the body the server recorded. The role in the settings answer decides which profile
 * fields are sent.
 */
#include "PanelFixture.h"
#include "SettingsController.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString settingsPath = QStringLiteral("/v1/panel/settings");
const QString profilePath = QStringLiteral("/v1/panel/settings/profile");
const QString passwordPath = QStringLiteral("/v1/panel/settings/password");
const QString revokePath = QStringLiteral("/v1/panel/settings/kvkk-revoke");
const QString alertPath = QStringLiteral("/v1/panel/balance-alert");

// An undefined role leaves the key out of the user object altogether, which is how the tests
// produce an account without a role.
ScriptedAnswer settings(const QJsonValue& role)
{
    QJsonObject user{{"name", "Deniz"}, {"email", "d@x.test"}, {"kvkk_consent_at", QJsonValue()}};
    if (!role.isUndefined())
        user.insert("role", role);
    return ScriptedAnswer::json(
        200, QJsonObject{{"data", QJsonObject{{"user", user},
                                              {"tenant", QJsonObject{{"name", "Acme"}}},
                                              {"settings",
                                               QJsonObject{{"default_originator", "ACME"},
                                                           {"webhook_url", "https://a.test/webhook"}}}}}});
}

// Enough for a save to count as successful; the tests read nothing from its empty data object.
ScriptedAnswer ok()
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}});
}
} // namespace

// The settings screen against a scripted service: the role rules, the password and threshold checks,
// and what each save sends.
class SettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<SettingsController> controller;

    // The settings answer has to be scripted before start(), which loads both the settings and the
    // balance alert. Waiting for both matters because the forms are filled from these answers, and
    // a late one could overwrite what a test has typed.
    void open(const QJsonValue& role)
    {
        f->server.on("GET", settingsPath, settings(role));
        controller = std::make_unique<SettingsController>(f->services.get());
        controller->start();
        QTRY_VERIFY(!controller->loading() && controller->alertLoaded());
    }

    // The alert path is used for loading with GET and for saving with PUT. Filtering by method
    // keeps the load made in open() from being counted as a save.
    QList<ReceivedRequest> sent(const QString& path, const QByteArray& method) const
    {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& request : f->requestsTo(path))
            if (request.method == method)
                found.append(request);
        return found;
    }

private slots:
    void init()
    {
        f = std::make_unique<PanelFixture>();
        f->server.on("GET", alertPath,
                     ScriptedAnswer::json(
                         200, QJsonObject{{"data", QJsonObject{{"current_balance", 900},
                                                               {"available_balance", 800},
                                                               {"thresholds", QJsonArray{500, 100}},
                                                               {"emails", QJsonArray{"a@x.test"}}}}}));
        // One successful answer per save path. The refusal tests have it too, so the absence of a
        // PUT there comes from the form's own check.
        for (const QString& path : {profilePath, passwordPath, alertPath})
            f->server.on("PUT", path, ok());
    }
    void cleanup()
    {
        // The controller works on services held by the fixture, so it has to be destroyed first.
        controller.reset();
        f.reset();
    }

    void profileSendsWhatTheRoleAllows_data()
    {
        QTest::addColumn<QJsonValue>("role");
        QTest::addColumn<QByteArray>("body");
        // The emptied webhook is sent as "" and not left out, so that clearing the field reaches
        // the service as a change.
        QTest::newRow("admin empties the webhook")
            << QJsonValue("admin")
            << QByteArray(
                   R"({"name":"Deniz","tenant_name":"Acme","default_originator":"ACME","webhook_url":""})");
        QTest::newRow("super admin")
            << QJsonValue("super_admin")
            << QByteArray(
                   R"({"name":"Deniz","tenant_name":"Acme","default_originator":"ACME","webhook_url":""})");
        // The test edits the webhook for this role as well, yet the body holds the name alone:
        // fields the role may not change are withheld when the form is sent.
        QTest::newRow("operator") << QJsonValue("operator") << QByteArray(R"({"name":"Deniz"})");
        // The undefined value passes through settings() as a missing key, and the result is the
        // same narrow body as for an operator.
        QTest::newRow("missing role counts as viewer")
            << QJsonValue(QJsonValue::Undefined) << QByteArray(R"({"name":"Deniz"})");
    }

    void profileSendsWhatTheRoleAllows()
    {
        QFETCH(QJsonValue, role);
        QFETCH(QByteArray, body);
        open(role);
        QCOMPARE(controller->isAdmin(), role == QJsonValue("admin") || role == QJsonValue("super_admin"));
        controller->profile()->setValue("webhook_url", "");
        controller->profile()->setValue("name", " Deniz ");
        controller->profile()->submit();
        QTRY_COMPARE(sent(profilePath, "PUT").size(), 1);
        // A byte comparison, so field order counts. It also shows the name trimmed from " Deniz "
        // to "Deniz".
        QCOMPARE(sent(profilePath, "PUT").first().body, body);
        // The first load comes from open() and the second follows the save. The profile is saved
        // under a different path, so it doesn't add to this count.
        QTRY_COMPARE(f->requestsTo(settingsPath).size(), 2); // a save loads the screen again
    }

    void profileNameNeedsTwoCharacters()
    {
        open("admin");
        // Three characters as typed but one after trimming, so the length is measured on the
        // trimmed name.
        controller->profile()->setValue("name", "A  ");
        controller->profile()->submit();
        QCOMPARE(controller->profile()->fieldErrors().value("name").key,
                 QStringLiteral("settingsProfileNameRequired"));
        QVERIFY(sent(profilePath, "PUT").isEmpty());
    }

    void passwordChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("error");
        // "Abcdefghij1" has 11 characters, one short of the minimum of 12. The confirmation
        // matches, so length is the one thing wrong.
        QTest::newRow("eleven characters") << "old"
                                           << "Abcdefghij1"
                                           << "Abcdefghij1"
                                           << "new_password"
                                           << "settingsPasswordMin12";
        // The new password is 12 characters long and passes; the blank makes the confirmation
        // differ. Trimming before the comparison would hide the mismatch.
        QTest::newRow("trailing blank in the confirmation") << "old"
                                                            << "Abcdefghij12"
                                                            << "Abcdefghij12 "
                                                            << "new_password_confirmation"
                                                            << "settingsPasswordMismatch";
        // The new password and its confirmation are valid here, so the error belongs to the
        // current password field alone.
        QTest::newRow("no current password") << ""
                                             << "Abcdefghij12"
                                             << "Abcdefghij12"
                                             << "current_password"
                                             << "settingsPasswordRequired";
        // The leading blank counts toward the length: 1 + 11 gives exactly 12. An empty error
        // marks the row that is sent, with the blanks intact in all three values.
        QTest::newRow("blanks are kept") << " old "
                                         << " Abcdefghij1"
                                         << " Abcdefghij1"
                                         << ""
                                         << "";
    }

    void passwordChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirmation);
        QFETCH(QString, field);
        QFETCH(QString, error);
        open("viewer");
        PasswordForm* form = controller->password();
        form->setValue("current_password", current);
        form->setValue("new_password", next);
        form->setValue("new_password_confirmation", confirmation);
        form->submit();
        // A refused row ends here: the error sits on the expected field and nothing has been sent.
        if (!error.isEmpty()) {
            QCOMPARE(form->fieldErrors().value(field).key, error);
            QVERIFY(sent(passwordPath, "PUT").isEmpty());
            return;
        }
        QTRY_COMPARE(sent(passwordPath, "PUT").size(), 1);
        // Compared as a JSON object, so the order of the keys doesn't matter, unlike in the
        // profile test.
        QCOMPARE(sent(passwordPath, "PUT").first().json().toObject(),
                 (QJsonObject{{"current_password", current},
                              {"new_password", next},
                              {"new_password_confirmation", confirmation}}));
        QTRY_COMPARE(form->text("new_password"), QString()); // emptied after the change
    }

    void thresholds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error"); // empty: saved
        QTest::addColumn<QJsonArray>("sent");
        // The text splits at commas into 500, a blank, 100 and 100. The blank piece is skipped and
        // the rest is sent as typed, giving [500, 100, 100], neither sorted nor merged.
        QTest::newRow("empty pieces dropped, order and duplicates kept") << "500, , 100,100"
                                                                         << "" << QJsonArray{500, 100, 100};
        // One bad piece refuses the whole list; the valid 500 and 100 are not saved on their own.
        QTest::newRow("a word is refused, naming it") << "500, , word, 100"
                                                      << "settingsAlertThresholdInvalid" << QJsonArray();
        // Once the blank pieces are dropped nothing is left, so the error says that thresholds are
        // required, not that one is invalid.
        QTest::newRow("nothing") << " , "
                                 << "settingsAlertThresholdsRequired" << QJsonArray();
    }

    void thresholds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        // This local hides the sent() method, which is why the calls below go through this->.
        QFETCH(QJsonArray, sent);
        open("admin");
        // The array [500, 100] loaded by open() is shown as one editable line joined by a comma
        // and a blank.
        QCOMPARE(controller->alert()->text("thresholds"), QStringLiteral("500, 100"));
        controller->alert()->setValue("thresholds", typed);
        // The addresses are split and trimmed in the same way, and the piece after the last comma
        // is dropped, which leaves two.
        controller->alert()->setValue("emails", " a@x.test ,b@x.test, ");
        controller->alert()->submit();
        if (!error.isEmpty()) {
            const UiText shown = controller->alert()->fieldErrors().value("thresholds");
            QCOMPARE(shown.key, error);
            // The error carries the refused piece as its argument, so the message can name it.
            if (typed.contains("word"))
                QCOMPARE(shown.args, QStringList{"word"});
            QVERIFY(this->sent(alertPath, "PUT").isEmpty());
            QCOMPARE(controller->alert()->text("thresholds"), typed); // what was typed stays
            return;
        }
        QTRY_COMPARE(this->sent(alertPath, "PUT").size(), 1);
        QCOMPARE(this->sent(alertPath, "PUT").first().json().toObject(),
                 (QJsonObject{{"thresholds", sent}, {"emails", QJsonArray{"a@x.test", "b@x.test"}}}));
    }

    void consentWithdrawalSendsTheTrimmedReasonOrNothing()
    {
        open("viewer");
        f->server.on("POST", revokePath,
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"message", "Received"}}}}));
        controller->requestRevoke("   ");
        QTRY_COMPARE(f->requestsTo(revokePath).size(), 1);
        // A reason made of blanks is treated as none: the body is an empty object, not one with an
        // empty reason.
        QCOMPARE(f->requestsTo(revokePath).first().body, QByteArray("{}"));
        // The text comes from the service's own message, not from a translation key.
        QTRY_COMPARE(f->snackBars()->text(), QStringLiteral("Received"));
        // The second withdrawal starts after the first has ended, so the two requests can be told
        // apart by order.
        QTRY_VERIFY(!controller->revoking());
        controller->requestRevoke(" moving away ");
        QTRY_COMPARE(f->requestsTo(revokePath).size(), 2);
        QCOMPARE(f->requestsTo(revokePath).last().body, QByteArray(R"({"reason":"moving away"})"));
    }
};

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
