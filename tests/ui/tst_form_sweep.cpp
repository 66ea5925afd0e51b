// Every form of the program, opened as a person opens it, against a scripted service: a refusal of a
// field that has no error line of its own shows in the form's box, a server error shows there, a
// send-like form whose connection drops after the request went out says it may have gone through,
// the typed text survives every failure, and a sheet opened again shows nothing of the last attempt.
// The sweep fails on any form type of the program that it did not open, so a new form cannot slip by.
#include "FormController.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QDir>
#include <QJsonArray>
#include <QMetaType>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <functional>

using namespace kalvento;
using namespace kalvento::test;

namespace {

const char* const refusal = "Sunucu bu alanı reddetti";

ScriptedAnswer list(const QJsonArray& rows = {})
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", rows}});
}

ScriptedAnswer data(const QJsonObject& record)
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", record}});
}

// How one form is reached, filled in and saved.
struct FormCase {
    QString screen;
    std::function<void(ScriptedServer&)> script;
    // Opens the form: a sheet over the screen, or a tab of it (then there is no closing and opening
    // again: the form stays on the screen).
    std::function<void(ScreenHarness&)> open;
    bool sheet = true;
    // Fills in what the client's own checks need; the last typed field's text must survive.
    std::function<void(ScreenHarness&)> fill;
    QString typedField;
    QString submit = QStringLiteral("sheetSubmit");
    QByteArray method;
    QString path;
    // A key the service refuses that has no error line of its own, and how the box names it.
    QString refusedKey;
    QString shownAs;
    // Where a refusal of that key shows when it is not the box (an entry of a listed field).
    QString underField = {};
    bool sendLike = false;
    // An editing dialog outside the form kit that tells its failures in a red snack bar.
    bool snack = false;
    QString cancel = QStringLiteral("sheetCancel");
    // Answers the question the submit button asks first, if it asks one.
    std::function<void(ScreenHarness&)> confirm = {};
};

QString box(const FormCase& form)
{
    return form.sheet ? QStringLiteral("sheetError") : QStringLiteral("formErrorBox");
}

void clickTab(ScreenHarness& ui, const QString& controller, int tab)
{
    ui.findObject(controller)->setProperty("currentTab", tab);
}

QJsonObject settingsRecord(const QString& role)
{
    return {{"user", QJsonObject{{"name", "Ayşe Yılmaz"}, {"email", "ayse@x.test"}, {"role", role}}},
            {"tenant", QJsonObject{{"name", "Acme"}}},
            {"settings", QJsonObject{{"default_originator", "ACME"}, {"webhook_url", ""}}}};
}

void scriptSettings(ScriptedServer& server, const QString& role)
{
    server.on("GET", "/v1/panel/settings", data(settingsRecord(role)));
    server.on("GET", "/v1/panel/balance-alert",
              data({{"current_balance", 900},
                    {"available_balance", 800},
                    {"thresholds", QJsonArray{500, 100}},
                    {"emails", QJsonArray{"a@x.test"}}}));
}

void scriptResellers(ScriptedServer& server)
{
    server.on("GET", "/v1/panel/reseller/children",
              ScriptedAnswer::json(
                  200, QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 4}, {"name", "Eczane"}}}},
                                   {"reseller", QJsonObject{{"available", 100}, {"distributed_total", 0}}}}));
    server.on("GET", "/v1/panel/reseller/transfers",
              ScriptedAnswer::json(
                  200, QJsonObject{{"data", QJsonArray{}}, {"meta", QJsonObject{{"last_page", 1}}}}));
}

QMap<QString, FormCase> formCases()
{
    QMap<QString, FormCase> cases;
    cases["sms rule"] = {
        .screen = "Automation/SmsRulesScreen",
        .script = [](ScriptedServer& s) { s.on("GET", "/v1/panel/rules", list()); },
        .open = [](ScreenHarness& ui) { ui.click("recordNew"); },
        .fill = [](ScreenHarness& ui) { ui.type("ruleName", "Hafta içi"); },
        .typedField = "ruleName",
        .method = "POST",
        .path = "/v1/panel/rules",
        .refusedKey = "weekday_end",
        .shownAs = "Weekdays, End: ",
    };
    cases["doctor"] = {
        .screen = "Automation/DoctorsScreen",
        .script =
            [](ScriptedServer& s) {
                s.on("GET", "/v1/panel/doctors", list());
                s.on("GET", "/v1/panel/rules", list());
                s.on("GET", "/v1/panel/campaigns", list());
            },
        .open = [](ScreenHarness& ui) { ui.click("recordNew"); },
        .fill = [](ScreenHarness& ui) { ui.type("doctorName", "Dr. Ada"); },
        .typedField = "doctorName",
        .method = "POST",
        .path = "/v1/panel/doctors",
        .refusedKey = "is_active",
        .shownAs = "Active: ",
    };
    cases["doctor campaign"] = {
        .screen = "Automation/DoctorCampaignsScreen",
        .script =
            [](ScriptedServer& s) {
                s.on("GET", "/v1/panel/campaigns", list());
                s.on("GET", "/v1/panel/doctors", list({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}}));
                s.on("GET", "/v1/panel/templates", list());
                s.on("GET", "/v1/panel/sender-ids", list());
            },
        .open = [](ScreenHarness& ui) { ui.click("recordNew"); },
        .fill =
            [](ScreenHarness& ui) {
                ui.click("campaignModeCustom");
                ui.type("campaignBody", "Randevunuzu unutmayın");
                ui.type("campaignName", "Hatırlatma");
            },
        .typedField = "campaignName",
        .method = "POST",
        .path = "/v1/panel/campaigns",
        .refusedKey = "schedule_days",
        .shownAs = "Frequency: ",
    };
    cases["birthday setting"] = {
        .screen = "Automation/BirthdaysScreen",
        .script =
            [](ScriptedServer& s) {
                s.on("GET", "/v1/panel/birthday",
                     data({{"setting", QJsonValue()},
                           {"templates", QJsonArray{}},
                           {"sender_ids", QJsonArray{}}}));
                s.on("GET", "/v1/panel/birthday/today", list());
                s.on("GET", "/v1/panel/birthday/upcoming", list());
            },
        .open = [](ScreenHarness& ui) { ui.click("birthdaysEditSettings"); },
        .fill = [](ScreenHarness& ui) { ui.type("birthdayBody", "İyi ki doğdun"); },
        .typedField = "birthdayBody",
        .method = "PUT",
        .path = "/v1/panel/birthday",
        .refusedKey = "send_time",
        .shownAs = "Send Time: ",
    };
    cases["template"] = {
        .screen = "Messaging/TemplatesScreen",
        .script = [](ScriptedServer& s) { s.on("GET", "/v1/panel/templates", list()); },
        .open = [](ScreenHarness& ui) { ui.click("templatesNew"); },
        .fill =
            [](ScreenHarness& ui) {
                ui.type("templateBody", "Merhaba {ad}");
                ui.type("templateName", "Karşılama");
            },
        .typedField = "templateName",
        .method = "POST",
        .path = "/v1/panel/templates",
        .refusedKey = "is_active",
        .shownAs = "Template is active: ",
    };
    cases["contact"] = {
        .screen = "Contacts/ContactsScreen",
        .script =
            [](ScriptedServer& s) {
                s.on("GET", "/v1/panel/contacts",
                     ScriptedAnswer::json(200,
                                          QJsonObject{{"data", QJsonArray{}},
                                                      {"meta", QJsonObject{{"can_see_full_msisdn", true}}}}));
            },
        .open = [](ScreenHarness& ui) { ui.click("contactsNew"); },
        .fill = [](ScreenHarness& ui) { ui.type("contactMsisdn", "5321234567"); },
        .typedField = "contactMsisdn",
        .method = "POST",
        .path = "/v1/panel/contacts",
        .refusedKey = "address_country",
        .shownAs = "Country: ",
    };
    cases["reseller sub-customer"] = {
        .screen = "Account/ResellersScreen",
        .script = scriptResellers,
        .open =
            [](ScreenHarness& ui) {
                clickTab(ui, "resellersController", 1);
                ui.click("resellerOpenNew");
            },
        .fill =
            [](ScreenHarness& ui) {
                ui.type("childName", "ABC Eczanesi");
                ui.type("childAdminName", "Ali Veli");
                ui.type("childAdminEmail", "ali@abc.test");
                ui.type("childAdminPassword", "uzun-bir-parola");
                // The blank is filtered out of a URL key as it is typed.
                ui.type("childSlug", "abc eczane");
            },
        .typedField = "childSlug",
        .method = "POST",
        .path = "/v1/panel/reseller/children",
        .refusedKey = "plan",
        .shownAs = "",
        .sendLike = true,
    };
    cases["reseller transfer"] = {
        .screen = "Account/ResellersScreen",
        .script = scriptResellers,
        .open = [](ScreenHarness& ui) { ui.click("resellerTransfer"); },
        .fill = [](ScreenHarness& ui) { ui.type("transferAmount", "25"); },
        .typedField = "transferAmount",
        .method = "POST",
        .path = "/v1/panel/reseller/transfers",
        .refusedKey = "kind",
        .shownAs = "Transfer Type: ",
        .sendLike = true,
    };
    cases["invoice details"] = {
        .screen = "Account/PaymentsScreen",
        .script =
            [](ScriptedServer& s) {
                s.on("GET", "/v1/panel/payments",
                     data({{"packages", QJsonArray{}},
                           {"providers", QJsonArray{}},
                           {"invoice_complete", false}}));
                s.on("GET", "/v1/panel/payments/history", list());
                s.on("GET", "/v1/panel/payments/invoice-info", data({{"invoice_info", QJsonValue()}}));
            },
        .open = [](ScreenHarness& ui) { clickTab(ui, "paymentsController", 2); },
        .sheet = false,
        .fill =
            [](ScreenHarness& ui) {
                ui.type("invoiceVkn", "1234567890");
                ui.type("invoiceAdres", "Atatürk Cad. No 1 İstanbul");
                ui.type("invoiceUnvan", "Acme AŞ");
            },
        .typedField = "invoiceUnvan",
        .submit = "invoiceSave",
        .method = "PUT",
        .path = "/v1/panel/payments/invoice-info",
        .refusedKey = "tenant_id",
        .shownAs = "",
    };
    // A user who is no administrator has no organisation fields, so their errors go to the box.
    cases["profile"] = {
        .screen = "Account/SettingsScreen",
        .script = [](ScriptedServer& s) { scriptSettings(s, "viewer"); },
        .open = [](ScreenHarness& ui) { clickTab(ui, "settingsController", 0); },
        .sheet = false,
        .fill = [](ScreenHarness& ui) { ui.type("profileName", " Kaya"); },
        .typedField = "profileName",
        .submit = "profileSave",
        .method = "PUT",
        .path = "/v1/panel/settings/profile",
        .refusedKey = "tenant_name",
        .shownAs = "Organization Name: ",
    };
    cases["password"] = {
        .screen = "Account/SettingsScreen",
        .script = [](ScriptedServer& s) { scriptSettings(s, "admin"); },
        .open = [](ScreenHarness& ui) { clickTab(ui, "settingsController", 1); },
        .sheet = false,
        .fill =
            [](ScreenHarness& ui) {
                ui.type("passwordCurrent", "eski-parola-1");
                ui.type("passwordConfirm", "yeni-parola-12345");
                ui.type("passwordNew", "yeni-parola-12345");
            },
        .typedField = "passwordNew",
        .submit = "passwordSave",
        .method = "PUT",
        .path = "/v1/panel/settings/password",
        .refusedKey = "password",
        .shownAs = "New Password: ",
        .sendLike = true,
    };
    // An entry of the e-mail list is refused under the e-mails field.
    cases["balance alert"] = {
        .screen = "Account/SettingsScreen",
        .script = [](ScriptedServer& s) { scriptSettings(s, "admin"); },
        .open = [](ScreenHarness& ui) { clickTab(ui, "settingsController", 3); },
        .sheet = false,
        .fill = [](ScreenHarness& ui) { ui.type("alertEmails", ", b@x"); },
        .typedField = "alertEmails",
        .submit = "alertSave",
        .method = "PUT",
        .path = "/v1/panel/balance-alert",
        .refusedKey = "emails.1",
        .shownAs = "",
        .underField = "alertEmails",
    };
    // The test e-mail is a request beside the alert form: told in a snack bar, the form's text kept.
    cases["balance alert test e-mail"] = {
        .screen = "Account/SettingsScreen",
        .script = [](ScriptedServer& s) { scriptSettings(s, "admin"); },
        .open = [](ScreenHarness& ui) { clickTab(ui, "settingsController", 3); },
        .sheet = false,
        .fill = [](ScreenHarness& ui) { ui.type("alertEmails", ", b@x.test"); },
        .typedField = "alertEmails",
        .submit = "alertTest",
        .method = "POST",
        .path = "/v1/panel/balance-alert/test",
        .refusedKey = "emails",
        .shownAs = "",
        .sendLike = true,
        .snack = true,
    };
    // Not a form of the kit: its failures show in a red snack bar and the dialog keeps the text.
    cases["scheduled message"] = {
        .screen = "Messaging/ScheduledMessagesScreen",
        .script =
            [](ScriptedServer& s) {
                const QJsonObject message{{"id", 5},
                                          {"body", "Merhaba"},
                                          {"run_at", "2035-01-20T09:00:00Z"},
                                          {"status", "pending"}};
                s.on("GET", "/v1/panel/scheduled-messages",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{message}},
                                                           {"meta", QJsonObject{}},
                                                           {"stats", QJsonObject{}}}));
            },
        .open = [](ScreenHarness& ui) { ui.click("scheduledEdit"); },
        .fill = [](ScreenHarness& ui) { ui.type("scheduledEditBody", " dünya"); },
        .typedField = "scheduledEditBody",
        .submit = "scheduledEditSave",
        .method = "PATCH",
        .path = "/v1/panel/scheduled-messages/5",
        .refusedKey = "run_at",
        .shownAs = "",
        .snack = true,
        .cancel = "scheduledEditCancel",
    };
    // The consent withdrawal is a request, not a form: asked first, told in a snack bar.
    cases["consent withdrawal"] = {
        .screen = "Account/SettingsScreen",
        .script = [](ScriptedServer& s) { scriptSettings(s, "admin"); },
        .open = [](ScreenHarness& ui) { clickTab(ui, "settingsController", 2); },
        .sheet = false,
        .fill = [](ScreenHarness& ui) { ui.type("kvkkReason", "Hesabı kapatıyorum"); },
        .typedField = "kvkkReason",
        .submit = "kvkkSubmit",
        .method = "POST",
        .path = "/v1/panel/settings/kvkk-revoke",
        .refusedKey = "reason",
        .shownAs = "",
        .sendLike = true,
        .snack = true,
        .confirm =
            [](ScreenHarness& ui) {
                QTRY_VERIFY(ui.find("confirmAccept") && ui.find("confirmAccept")->isVisible());
                ui.click("confirmAccept");
            },
    };
    return cases;
}

// The class names of every form type the program registers with QML, its kit bases left out.
QSet<QString> registeredForms()
{
    // Importing every module of the program registers its types.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    for (const QString& module : QDir(QStringLiteral(":/Kalvento")).entryList(QDir::Dirs)) {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import Kalvento.%1\nimport QtQml\nQtObject {}").arg(module).toUtf8(), QUrl());
        std::unique_ptr<QObject> made(component.create());
        if (!made)
            qWarning() << "module" << module << "did not import:" << component.errorString();
    }
    QSet<QString> forms;
    const QSet<QString> bases{"kalvento::FormController", "kalvento::RecordForm"};
    for (int id = QMetaType::User; id < QMetaType::User + 100000; ++id) {
        const QMetaType type(id);
        if (!type.isValid())
            continue;
        const QMetaObject* meta = type.metaObject();
        if (!meta || !meta->inherits(&FormController::staticMetaObject) ||
            meta->indexOfClassInfo("QML.Element") < 0 || bases.contains(meta->className()))
            continue;
        forms.insert(meta->className());
    }
    return forms;
}

} // namespace

class FormSweepTest : public QObject {
    Q_OBJECT

    // The form types that a row opened.
    QSet<QString> opened;

    // The form behind the sheet that is open, or behind the tab whose submit button this is.
    static QObject* formOf(ScreenHarness& ui, const FormCase& c)
    {
        if (c.sheet)
            return ui.find(box(c))->property("form").value<QObject*>();
        for (QQuickItem* item = ui.find(c.submit); item; item = item->parentItem())
            if (auto* form = qobject_cast<FormController*>(item->property("form").value<QObject*>()))
                return form;
        return nullptr;
    }

    static QString errorTextOf(ScreenHarness& ui, const QString& field)
    {
        return ui.find(field)->property("errorText").toString();
    }

private slots:
    void initTestCase() { useTimeZone("Europe/Istanbul"); }

    void everyFormTellsAndKeeps_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("failure");
        const QMap<QString, FormCase> cases = formCases();
        for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
            QStringList failures{"refused field without a line", "server error"};
            if (it.value().sendLike)
                failures.append("connection lost after sending");
            for (const QString& failure : failures)
                QTest::newRow(qPrintable(it.key() + ": " + failure)) << it.key() << failure;
        }
    }

    void everyFormTellsAndKeeps()
    {
        QFETCH(QString, form);
        QFETCH(QString, failure);
        const FormCase c = formCases().value(form);
        PanelFixture f;
        c.script(f.server);
        ScriptedAnswer answer = ScriptedAnswer::json(500, QJsonObject{{"message", "boom"}});
        QString expected = qtTrId("apiErrorServer");
        if (failure == u"refused field without a line") {
            answer = ScriptedAnswer::json(
                422, QJsonObject{{"message", "The given data was invalid."},
                                 {"errors", QJsonObject{{c.refusedKey, QJsonArray{refusal}}}}});
            expected = c.shownAs + refusal;
        } else if (failure == u"connection lost after sending") {
            answer = {};
            answer.closeWithoutAnswer = true;
            expected = qtTrId("apiErrorSendInterrupted");
        }
        f.server.on(c.method, c.path, answer);

        ScreenHarness ui(f.services.get(), "qrc:/Kalvento/" + c.screen + ".qml", {}, QSize(1100, 1000));
        QVERIFY2(ui.ready(), qPrintable(ui.errors()));
        QTest::qWait(300); // the screen's loads
        c.open(ui);
        QTRY_VERIFY(ui.find(c.submit) && ui.find(c.submit)->isVisible());
        QObject* formObject = c.snack ? nullptr : formOf(ui, c);
        QVERIFY(formObject || c.snack);
        if (formObject)
            opened.insert(formObject->metaObject()->className());
        c.fill(ui);
        const QString typed = ui.find(c.typedField)->property("text").toString();
        QVERIFY(!typed.isEmpty());

        const auto saves = [&] {
            int count = 0;
            for (const ReceivedRequest& request : f.requestsTo(c.path))
                count += request.method == c.method ? 1 : 0;
            return count;
        };
        ui.click(c.submit);
        if (c.confirm)
            c.confirm(ui);
        QTRY_COMPARE(saves(), 1);
        if (formObject)
            QTRY_VERIFY(!formObject->property("saving").toBool());
        if (c.snack) {
            QTRY_VERIFY(f.snackBars()->isError());
            QVERIFY2(f.snackBars()->text().contains(expected), qPrintable(f.snackBars()->text()));
        } else if (c.underField.isEmpty() || failure != u"refused field without a line") {
            QTRY_VERIFY(ui.find(box(c))->isVisible());
            QVERIFY2(ui.find(box(c))->property("message").toString().contains(expected),
                     qPrintable(ui.find(box(c))->property("message").toString()));
        } else {
            QTRY_COMPARE(errorTextOf(ui, c.underField), QString(refusal));
        }
        QCOMPARE(ui.find(c.typedField)->property("text").toString(), typed);
        QCOMPARE(saves(), 1); // never sent twice
        // KALVENTO_SWEEP_SHOTS=<folder> keeps a picture of each failure, to look at.
        if (const QString shots = qEnvironmentVariable("KALVENTO_SWEEP_SHOTS"); !shots.isEmpty())
            ui.window()->grabWindow().save(shots + "/" + QString(QTest::currentDataTag()).replace(' ', '_') +
                                           ".png");
        if (!c.sheet)
            return;

        // Opened again, the sheet shows nothing of the last attempt.
        QPointer<QQuickItem> shownBox = c.snack ? nullptr : ui.find(box(c));
        QPointer<QQuickItem> submit = ui.find(c.submit);
        ui.click(c.cancel);
        QTRY_VERIFY(!submit->isVisible());
        QTest::qWait(300); // the closing transition
        c.open(ui);
        QTRY_VERIFY(submit->isVisible());
        QVERIFY(ui.find(c.typedField)->property("errorText").toString().isEmpty());
        if (c.snack)
            return;
        // Every row opens a new record (or the defaults): the field is empty again.
        QCOMPARE(ui.find(c.typedField)->property("text").toString(), QString());
        QVERIFY(shownBox && !shownBox->isVisible());
        QVERIFY(formObject->property("fieldErrors").toMap().isEmpty());
        QVERIFY(formObject->property("boxLines").toList().isEmpty());
    }

    // Runs after the sweep: a form type of the program that no row opened is a form nobody checked.
    void everyFormWasOpened()
    {
        if (opened.isEmpty())
            QSKIP("the sweep did not run in this invocation");
        const QSet<QString> registered = registeredForms();
        QVERIFY2(registered.size() >= 12, qPrintable(QStringList(registered.values()).join(", ")));
        QSet<QString> missed = registered - opened;
        QVERIFY2(missed.isEmpty(), qPrintable("not swept: " + QStringList(missed.values()).join(", ")));
    }
};

QTEST_MAIN(FormSweepTest)
#include "tst_form_sweep.moc"
