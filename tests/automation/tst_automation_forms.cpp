// The automation forms' own rules: what each sends for blank, cleared and odd values, the birthday
// time window and template-or-text rule, the campaign checks in order, and stored choices that are
// no longer offered.
#include "BirthdayForm.h"
#include "DoctorCampaignForm.h"
#include "DoctorForm.h"
#include "PanelFixture.h"
#include "SmsRuleForm.h"
#include "SnackBarHost.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// An explicit JSON null, for a key that is present but holds nothing. A left-out key is something
// else: QJsonObject::value() reads it as undefined, and isNull() is false for that.
const QJsonValue null(QJsonValue::Null);

// Turns a JSON literal into the variant map that edit() takes. A JSON null becomes a variant
// holding nullptr, so a stored null and a missing key can still be told apart in the map.
QVariantMap record(const QJsonObject& object)
{
    return object.toVariantMap();
}

QVariantList records(const QJsonArray& list)
{
    return list.toVariantList();
}

// The entry of a drop-down with this value.
QVariantMap entryFor(const QVariantList& entries, const QVariant& value)
{
    // Takes the first entry that matches. QVariant compares numbers across types, so the plain int
    // 77 in a test finds an ID that came out of JSON as a 64-bit integer.
    for (const QVariant& entry : entries)
        if (entry.toMap().value("value") == value)
            return entry.toMap();
    // No match gives an empty map, so a check chained onto it reads an empty text or false and
    // fails in the ordinary way.
    return {};
}
} // namespace

// The forms are given a raw pointer to the fixture's services. Each test keeps its form in a local
// variable, so the form is gone before cleanup() takes the fixture down; a form held as a member
// would have to be reset first.
class AutomationFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

private slots:
    // Qt Test calls this ahead of each test function and each data row. Scripted answers, recorded
    // requests and snack bars therefore start afresh, which the checks for an empty request list
    // rely on.
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    // Line counts and priorities that are not whole numbers go out as 0.
    void wholeNumbers_data()
    {
        // Column types must match both what is streamed in and what QFETCH asks for. Hence the
        // qint64(0) below: a plain 0 is an int, and Qt Test stops on the mismatch.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blank") << "   " << qint64(0);
        // A fraction is not cut to its whole part: "2.5" gives 0, not 2. In the same way "3a" does
        // not count as 3, while blanks around a number are dropped, so " 7 " gives 7.
        QTest::newRow("fraction") << "2.5" << qint64(0);
        QTest::newRow("letters") << "3a" << qint64(0);
        QTest::newRow("padded") << " 7 " << qint64(7);
        QTest::newRow("whole") << "12" << qint64(12);
    }
    // Reads requestBody() directly, without submit(), so the refusal of wrong numbers on save does
    // not come in. Three fields in two forms must follow the same table.
    void wholeNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, sent);
        SmsRuleForm rule(f->services.get());
        rule.setValue("outer_lines_count", typed);
        rule.setValue("inner_lines_count", typed);
        QCOMPARE(rule.requestBody().value("outer_lines_count").toInteger(), sent);
        QCOMPARE(rule.requestBody().value("inner_lines_count").toInteger(), sent);
        DoctorForm doctor(f->services.get());
        doctor.setValue("priority", typed);
        QCOMPARE(doctor.requestBody().value("priority").toInteger(), sent);
    }

    // On save, a typed text that is not a whole number is refused under its field instead of going
    // out as 0; an empty field still goes out as 0.
    void wholeNumbersOnSave_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // In the refused rows this number is not looked at, since there is no request to compare
        // it with.
        QTest::addColumn<qint64>("sent");
        QTest::newRow("priority: letters") << "priority"
                                           << "abc" << true << qint64(0);
        // Letters and a negative number get the same refusal. "-1" is an integer, but not one this
        // field takes.
        QTest::newRow("priority: negative") << "priority"
                                            << "-1" << true << qint64(0);
        QTest::newRow("priority: empty") << "priority"
                                         << "" << false << qint64(0);
        QTest::newRow("priority: whole") << "priority"
                                         << "3" << false << qint64(3);
        QTest::newRow("outer lines: fraction") << "outer_lines_count"
                                               << "1.5" << true << qint64(0);
        QTest::newRow("inner lines: empty") << "inner_lines_count"
                                            << "" << false << qint64(0);
    }
    void wholeNumbersOnSave()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(qint64, sent);
        // The field name alone picks the form: "priority" belongs to the doctor form, the line
        // counts to the rule form. A row for another doctor field would need this condition
        // widened.
        const bool doctor = field == "priority";
        const QString path = doctor ? "/v1/panel/doctors" : "/v1/panel/rules";
        // Scripted for the refused rows as well, where it has to stay unused.
        f->server.on("POST", path, ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 1}}}}));
        // Held by the common base class, as setValue(), submit() and fieldErrors() are called the
        // same way for both forms. One test body then serves the two.
        std::unique_ptr<RecordForm> form;
        if (doctor)
            form = std::make_unique<DoctorForm>(f->services.get());
        else
            form = std::make_unique<SmsRuleForm>(f->services.get());
        // Set up before submit(), so that the signal cannot come before anyone listens.
        QSignalSpy saved(form.get(), &FormController::saved);
        // A proper name is filled in so that the number stays the one value in question.
        form->setValue("name", "Mesai");
        form->setValue(field, typed);
        form->submit();
        if (refused) {
            // The error has to be there as soon as submit() returns; the event loop has not run
            // yet.
            QCOMPARE(form->fieldErrors().value(field), UiText::fromKey("commonWholeNumber"));
            // Runs the event loop for a moment, so that a request sent by mistake would reach the
            // server. Without it the request list would be empty even with one on its way.
            QTest::qWait(20);
            QVERIFY(f->server.requests().isEmpty());
        } else {
            QVERIFY(saved.wait());
            // Compares JSON values, not converted numbers. The row with "3" must send the number 3
            // and not the text, and an empty field must send a real 0 and not null.
            QCOMPARE(f->server.lastRequest().json().toObject().value(field), QJsonValue(sent));
        }
    }

    // A new rule's body; the lunch times go out as null while the break is off and come back when it is
    // switched on; a cleared Saturday start is null while its end stays.
    void ruleTimes()
    {
        // No edit() call comes first, so the checks up to is_active see the defaults of a form
        // just built, plus the name.
        SmsRuleForm form(f->services.get());
        form.setValue("name", "  Mesai ");
        QJsonObject body = form.requestBody();
        // The size pins the full set of keys. Unset times are sent as null instead of being left
        // out, so they count towards the 14; a key added to the body needs this number raised.
        QCOMPARE(body.size(), 14);
        QCOMPARE(body.value("name").toString(), QStringLiteral("Mesai"));
        QCOMPARE(body.value("weekday_start").toString(), QStringLiteral("09:00"));
        QCOMPARE(body.value("weekday_end").toString(), QStringLiteral("17:00"));
        // As isNull() is false for a missing key, the loop also proves that these six keys are in
        // the body. QVERIFY2 prints the key that failed.
        for (const char* key : {"saturday_start", "saturday_end", "sunday_start", "sunday_end",
                                "lunch_break_start", "lunch_break_end"})
            QVERIFY2(body.value(key).isNull(), key);
        QCOMPARE(body.value("gender_filter").toString(), QStringLiteral("all"));
        QCOMPARE(body.value("is_active").toBool(), true);

        form.setValue("lunch_break_active", true);
        // Hour and minute are given as numbers and padded to two digits: 12 and 5 become "12:05".
        // Switching the break off afterwards must hide the times from the body without erasing
        // them in the form.
        form.pickTime("lunch_break_start", 12, 5);
        form.pickTime("lunch_break_end", 13, 0);
        form.setValue("lunch_break_active", false);
        body = form.requestBody();
        QCOMPARE(body.value("lunch_break_active").toBool(), false);
        QVERIFY(body.value("lunch_break_start").isNull() && body.value("lunch_break_end").isNull());
        form.setValue("lunch_break_active", true);
        QCOMPARE(form.requestBody().value("lunch_break_start").toString(), QStringLiteral("12:05"));
        QCOMPARE(form.values().value("lunch_break_end").toString(), QStringLiteral("13:00"));

        // Loads a stored rule over the same form. Three conversions are covered: "08:00:00" loses
        // its seconds, a null gender filter becomes "all", and the stored is_active false replaces
        // the default true.
        form.edit(record({{"id", 4},
                          {"name", "Cumartesi"},
                          {"saturday_start", "09:00"},
                          {"saturday_end", "13:00"},
                          {"weekday_start", "08:00:00"},
                          {"weekday_end", "17:30"},
                          {"gender_filter", null},
                          {"is_active", false}}));
        // Clears the start alone. The form neither drops nor refills the other half of the pair,
        // so the body holds null next to "13:00".
        form.clearTime("saturday_start");
        body = form.requestBody();
        QVERIFY(body.value("saturday_start").isNull());
        QCOMPARE(body.value("saturday_end").toString(), QStringLiteral("13:00"));
        QCOMPARE(body.value("weekday_start").toString(), QStringLiteral("08:00"));
        QCOMPARE(body.value("gender_filter").toString(), QStringLiteral("all"));
        QCOMPARE(body.value("is_active").toBool(), false);
    }

    // Blank texts go out as null; "No rule" is null; a rule that is gone stays chosen, is offered as
    // unavailable and goes back unchanged.
    void doctorBody()
    {
        DoctorForm form(f->services.get());
        // Rule 1 is the sole rule on offer while the record below points at 77, which makes 77 a
        // choice that is gone.
        const QVariantList rules = records({QJsonObject{{"id", 1}, {"name", "Mesai"}}});
        form.edit(record({{"id", 9},
                          {"name", "Dr. Ada"},
                          {"branch", "  "},
                          {"sms_rule_id", 77},
                          {"priority", 2},
                          {"is_active", true}}),
                  rules);
        QVERIFY(form.editing());
        QJsonObject body = form.requestBody();
        QCOMPARE(body.size(), 8);
        // Two ways lead to the same null: the branch holds blanks, and the other three keys are
        // missing from the record.
        for (const char* key : {"branch", "phone_internal", "phone_external", "notes"})
            QVERIFY2(body.value(key).isNull(), key);
        QCOMPARE(body.value("sms_rule_id").toInteger(), 77);
        const QVariantMap unavailable = entryFor(form.ruleChoices(), 77);
        QCOMPARE(unavailable.value("key").toString(), QStringLiteral("commonChoiceUnavailable"));
        QCOMPARE(form.ruleChoices().first().toMap().value("key").toString(), QStringLiteral("doctorsNoRule"));
        // "No rule", rule 1 and the unavailable 77 make three.
        QCOMPARE(form.ruleChoices().size(), 3);

        // A variant holding nullptr stands for "No rule". It must become JSON null, not 0 or an
        // empty text.
        form.setValue("sms_rule_id", QVariant::fromValue(nullptr));
        QVERIFY(form.requestBody().value("sms_rule_id").isNull());
        form.setValue("sms_rule_id", 1);
        QCOMPARE(form.requestBody().value("sms_rule_id").toInteger(), 1);

        // The same form goes on to a new doctor. Rule 77 of the record before must not linger,
        // which leaves "No rule" and rule 1.
        form.edit({}, rules);
        QVERIFY(!form.editing());
        QCOMPARE(form.ruleChoices().size(), 2); // nothing stored: no unavailable entry
        QCOMPARE(form.requestBody().value("is_active").toBool(), true);
    }

    // A record's save confirms in a snack bar: a new one as created, an edited one as saved.
    void recordSaveConfirms()
    {
        f->server.on("POST", "/v1/panel/doctors",
                     ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 4}}}}));
        // The ID is part of the path, so the second save meets this answer only if edit() took
        // over the 4 from the record.
        f->server.on("PUT", "/v1/panel/doctors/4",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"id", 4}}}}));
        DoctorForm form(f->services.get());
        QSignalSpy saved(&form, &FormController::saved);
        // An empty record means a new one, so the save goes out as POST.
        form.edit({}, {});
        form.setValue("name", "Dr. Ada");
        form.submit();
        QVERIFY(saved.wait());
        QCOMPARE(f->snackBars()->text(), qtTrId("commonCreatedSnack"));
        // Takes the first message away, as it could otherwise still be on show when the second
        // save is checked.
        f->snackBars()->clearAll();
        form.edit(record({{"id", 4}, {"name", "Dr. Ada"}}), {});
        form.submit();
        // wait() looks for a signal from this call on, so the one from the first save does not
        // satisfy it.
        QVERIFY(saved.wait());
        QCOMPARE(f->snackBars()->text(), qtTrId("commonSavedSnack"));
        QCOMPARE(f->server.lastRequest().method, QByteArray("PUT"));
    }

    // The campaign checks run in order and name the first missing piece; nothing is sent then.
    void campaignChecks_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("fieldError");
        QTest::addColumn<QString>("formError");
        // Two things are missing here, the name and the template. The name's error wins and
        // appears under its field, while the form-wide error stays empty.
        QTest::newRow("name first") << QVariantMap{{"name", " "}, {"templateMode", true}} << "name"
                                    << "";
        QTest::newRow("template") << QVariantMap{{"templateMode", true}} << ""
                                  << "campaignsErrorNoTemplate";
        QTest::newRow("body") << QVariantMap{{"templateMode", false}, {"custom_body", "  "}} << ""
                              << "campaignsErrorNoBody";
        // The template is filled in so that the checks get past it and reach the missing days.
        // Template mode need not be set, as a new campaign starts with it on.
        QTest::newRow("weekdays") << QVariantMap{{"template_id", 3}, {"schedule_type", "weekly"}} << ""
                                  << "campaignsErrorNoDays";
    }
    void campaignChecks()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, fieldError);
        QFETCH(QString, formError);
        DoctorCampaignForm form(f->services.get());
        // One doctor is on offer and becomes the default, so the lack of a doctor cannot be what
        // stops the save.
        form.edit({}, records({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}}),
                  records({QJsonObject{{"id", 3}, {"name", "Hatırlatma"}}}), {});
        form.setValue("name", "Kontrol");
        // The map yields its keys sorted, not as written in the row: "schedule_type" is set before
        // "template_id". The blank name of the first row overwrites the one set above.
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            form.setValue(it.key(), it.value());
        form.submit();
        QTest::qWait(50);
        if (!fieldError.isEmpty())
            QCOMPARE(form.fieldErrors().value(fieldError).key, QStringLiteral("commonRequired"));
        // Compared in the row for the name too, where it must be empty.
        QCOMPARE(form.formError().key, formError);
        QVERIFY(f->server.requests().isEmpty());
    }

    // A new campaign's defaults; weekdays go out ascending and only for "weekly", and are kept while
    // another type is chosen; the day of the month only for "monthly".
    void campaignSchedule()
    {
        DoctorCampaignForm form(f->services.get());
        // Two doctors are offered and nothing is stored, so the first one, 5, becomes the default.
        // The empty last list means no sender IDs, and so no drop-down for them.
        form.edit({}, records({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}, QJsonObject{{"id", 6}}}), {}, {});
        QJsonObject body = form.requestBody();
        QCOMPARE(body.size(), 11);
        QCOMPARE(body.value("doctor_id").toInteger(), 5);
        QCOMPARE(body.value("schedule_type").toString(), QStringLiteral("daily"));
        QCOMPARE(body.value("schedule_time").toString(), QStringLiteral("09:00"));
        QCOMPARE(body.value("channel").toString(), QStringLiteral("sms"));
        QCOMPARE(body.value("is_active").toBool(), true);
        QVERIFY(form.values().value("templateMode").toBool());
        QVERIFY(!form.offersSender());

        form.setValue("schedule_type", "weekly");
        // Chosen in descending order on purpose: 7 and then 1 must still go out as [1, 7].
        form.toggleWeekday(7);
        form.toggleWeekday(1);
        QCOMPARE(form.requestBody().value("schedule_days").toArray(), (QJsonArray{1, 7}));
        form.setValue("schedule_type", "daily");
        QVERIFY(form.requestBody().value("schedule_days").isNull());
        form.setValue("schedule_type", "weekly");
        // The body held null for the days while "daily" was chosen, but the form kept them, so
        // they are back without being chosen again.
        QCOMPARE(form.weekdays(), (QVariantList{1, 7}));
        // A second toggle takes the day out again.
        form.toggleWeekday(7);
        QCOMPARE(form.requestBody().value("schedule_days").toArray(), (QJsonArray{1}));

        // The type is still "weekly" here, so the day of the month is null.
        QVERIFY(form.requestBody().value("schedule_day_of_month").isNull());
        form.setValue("schedule_type", "monthly");
        form.setValue("schedule_day_of_month", 28);
        QCOMPARE(form.requestBody().value("schedule_day_of_month").toInt(), 28);

        // Template mode off sends the text and no template, both kept for the way back.
        form.setValue("template_id", 3);
        // The blanks around the text are removed in the body, as the check further down shows.
        form.setValue("custom_body", " Merhaba ");
        form.setValue("templateMode", false);
        body = form.requestBody();
        QVERIFY(body.value("template_id").isNull());
        QCOMPARE(body.value("custom_body").toString(), QStringLiteral("Merhaba"));
        form.setValue("templateMode", true);
        body = form.requestBody();
        QCOMPARE(body.value("template_id").toInteger(), 3);
        QVERIFY(body.value("custom_body").isNull());
    }

    // An edited campaign keeps its stored sender ID without approved ones (no drop-down) and shows a
    // sender ID or template that is no longer offered as unavailable instead of emptying it.
    void campaignStoredChoices()
    {
        // Gathers odd stored values in one record: a null channel that is read as "sms", days 0
        // and 8 that lie outside 1 to 7 and are dropped, and a template 40 that is not in the list
        // below.
        const QJsonObject stored{{"id", 8},
                                 {"name", "Kontrol"},
                                 {"doctor_id", 5},
                                 {"template_id", 40},
                                 {"sender_id_id", 12},
                                 {"channel", null},
                                 {"schedule_type", "weekly"},
                                 {"schedule_days", QJsonArray{0, 3, 8}},
                                 {"schedule_time", "10:15"},
                                 {"is_active", true}};
        const QVariantList doctors = records({QJsonObject{{"id", 5}, {"name", "Dr. Ada"}}});
        const QVariantList templates = records({QJsonObject{{"id", 3}, {"name", "Hatırlatma"}}});
        DoctorCampaignForm form(f->services.get());
        // No approved sender IDs are passed. The form has no drop-down to show 12 in, yet a save
        // must not wipe it.
        form.edit(record(stored), doctors, templates, {});
        QJsonObject body = form.requestBody();
        QCOMPARE(body.value("sender_id_id").toInteger(), 12);
        QCOMPARE(body.value("template_id").toInteger(), 40);
        QCOMPARE(body.value("channel").toString(), QStringLiteral("sms"));
        QCOMPARE(body.value("schedule_days").toArray(), (QJsonArray{3}));
        QVERIFY(entryFor(form.templateChoices(), 40).value("unavailable").toBool());

        // Now another sender ID is approved, so the drop-down appears. The stored 12 has to be
        // added to it, or the form would show no choice for a value it still sends.
        form.edit(record(stored), doctors, templates, records({QJsonObject{{"id", 2}, {"label", "KLINIK"}}}));
        QVERIFY(form.offersSender());
        QVERIFY(entryFor(form.senderChoices(), 12).value("unavailable").toBool());
        QCOMPARE(form.requestBody().value("sender_id_id").toInteger(), 12);
        // Keeping a stored choice does not lock it: the user can still empty it.
        form.setValue("sender_id_id", QVariant::fromValue(nullptr));
        QVERIFY(form.requestBody().value("sender_id_id").isNull());
    }

    // Picks inside 07:00-12:00 are taken; others are refused with a snack bar and change nothing.
    void birthdayTimeWindow_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("taken");
        QTest::newRow("06:59") << 6 << 59 << false;
        QTest::newRow("07:00") << 7 << 0 << true;
        QTest::newRow("11:59") << 11 << 59 << true;
        // Both ends belong to the window, so 12:00 is taken and 12:01 is the first minute refused.
        QTest::newRow("12:00") << 12 << 0 << true;
        QTest::newRow("12:01") << 12 << 1 << false;
        QTest::newRow("23:00") << 23 << 0 << false;
    }
    void birthdayTimeWindow()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, taken);
        BirthdayForm form(f->services.get());
        QCOMPARE(form.pickSendTime(hour, minute), taken);
        // A taken pick is padded, so 7 and 0 give "07:00". After a refusal the new form must still
        // hold its default, "09:00".
        const QString expected = taken ? QStringLiteral("%1:%2")
                                             .arg(hour, 2, 10, QLatin1Char('0'))
                                             .arg(minute, 2, 10, QLatin1Char('0'))
                                       : QStringLiteral("09:00");
        QCOMPARE(form.requestBody().value("send_time").toString(), expected);
        // A taken pick stays silent, so the snack bar shows exactly when the pick is refused.
        QCOMPARE(f->snackBars()->visible(), !taken);
    }

    // Stored times are read leniently and sent back as HH:MM, an early one unchanged.
    void birthdayStoredTime_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("none") << ""
                              << "09:00";
        // 06:30 lies before the window for picks, but that window does not apply to a stored time.
        QTest::newRow("early") << "6:30"
                               << "06:30";
        QTest::newRow("seconds") << "10:45:30"
                                 << "10:45";
        QTest::newRow("hour only") << "8"
                                   << "08:00";
        // Hour and minute are read apart: the unreadable hour falls back to 09 while the minute 15
        // is kept. With an hour only, as in the row above, the minute is 00.
        QTest::newRow("not a number") << "x:15"
                                      << "09:15";
    }
    void birthdayStoredTime()
    {
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        QCOMPARE(BirthdayForm::storedSendTime(stored), sent);
    }

    // While the greeting is on exactly one of template and text is needed; off, anything goes; a
    // text of blanks is no text and is sent as null.
    void birthdayTemplateOrText_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QVariant>("templateId");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("error");
        // Spelled as a QVariant because the column has that type; the rows with a template wrap
        // the 3 for the same reason.
        const QVariant none = QVariant::fromValue(nullptr);
        // Three blanks count as no text, so this row lacks both.
        QTest::newRow("on, neither") << true << none << "   "
                                     << "birthdaysXorRequired";
        QTest::newRow("on, both") << true << QVariant(3) << "Kutlu olsun"
                                  << "birthdaysXorExclusive";
        QTest::newRow("on, template") << true << QVariant(3) << ""
                                      << "";
        QTest::newRow("on, text") << true << none << "Kutlu olsun"
                                  << "";
        // Switched off, the same pair that is refused above goes out, with both values in the
        // request.
        QTest::newRow("off, both") << false << QVariant(3) << "Kutlu olsun"
                                   << "";
        QTest::newRow("off, neither") << false << none << " "
                                      << "";
    }
    void birthdayTemplateOrText()
    {
        QFETCH(bool, active);
        QFETCH(QVariant, templateId);
        QFETCH(QString, body);
        QFETCH(QString, error);
        f->server.on("PUT", "/v1/panel/birthday",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        BirthdayForm form(f->services.get());
        form.edit({}, records({QJsonObject{{"id", 3}, {"name", "Kutlama"}}}), {});
        form.setRecordLoaded(true); // as the screen does once its load succeeded
        form.setValue("is_active", active);
        form.setValue("template_id", templateId);
        form.setValue("custom_body", body);
        QSignalSpy saved(&form, &FormController::saved);
        form.submit();
        if (!error.isEmpty()) {
            QTest::qWait(50);
            QCOMPARE(form.formError().key, error);
            QVERIFY(f->server.requests().isEmpty());
            // A refused save gives no saved signal, so the wait below would run into its time
            // limit.
            return;
        }
        QVERIFY(saved.wait());
        const QJsonObject sent = f->server.lastRequest().json().toObject();
        // Six keys: the five checked below and send_time.
        QCOMPARE(sent.size(), 6);
        QCOMPARE(sent.value("is_active").toBool(), active);
        QCOMPARE(sent.value("custom_body").isNull(), body.trimmed().isEmpty());
        // isNull() is true for a variant holding nullptr, so this one line covers the rows with
        // and without a template.
        QCOMPARE(sent.value("template_id").isNull(), templateId.isNull());
        QCOMPARE(sent.value("gender_filter").toString(), QStringLiteral("all"));
        QVERIFY(sent.value("sender_id_id").isNull());
    }
};

// Supplies main() with the application object that the spies and waits need for their event loop.
// The .moc include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(AutomationFormsTest)
#include "tst_automation_forms.moc"
