/*
 * Runs panel screens against a scripted HTTP server to check that a form cannot overwrite a stored
 * record it has not loaded. Builder functions describe each form as data: the loads to answer, the
 * one to break, the item names to click, and the request a save must produce. One data-driven test
 * pairs those descriptions with three kinds of fault, tries to save while the record is absent,
 * then lets the load succeed and compares the request with the stored values. Answers are
 * registered before the screen is created, because creating it is what starts the loads.
 */
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

#include <functional>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// Wraps an object in the "data" envelope with status 200, so record({}) answers {"data": {}}.
// Loads whose data is a list build the envelope by hand, since this takes only an object.
ScriptedAnswer record(const QJsonObject& data)
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", data}});
}

// One scripted answer, keyed by method and path when it is registered with the server.
struct Load {
    QByteArray method;
    QString path;
    ScriptedAnswer answer;
};

// A form that edits a stored record, on the screen that loads it.
struct GatedForm {
    QString screen;
    // Every load of the screen, each answered with the stored data.
    QList<Load> loads;
    // The load that the fault hits: the one that brings the record.
    QString failing;
    // The controller, and the tab that holds the form when it is not the first.
    QString controller;
    // -1 leaves the screen on the tab it starts with; 0 or more is written to the controller's
    // currentTab.
    int tab = -1;
    // The action that opens the form; empty where the form sits on the page.
    QString open;
    QString save;
    // Opens and saves the form around its buttons, as a stray shortcut or a binding might.
    std::function<void(ScreenHarness&)> saveDirectly;
    // Needed beside the path because birthday, alert and invoice load and save on the same path
    // and differ only by method.
    QByteArray saveMethod = "PUT";
    QString savePath;
    // The stored values a save after the load must send.
    QJsonObject sent;
};

// QVERIFY returns from this helper alone, so a caller carries on after a failure here and has to
// check for itself before relying on the target.
void invoke(QObject* target, const char* method)
{
    QVERIFY(target);
    QVERIFY(QMetaObject::invokeMethod(target, method));
}

// Fills a form with values its checks accept and submits it, bypassing its hidden fields.
void submitFilled(QObject* form, const QVariantMap& values)
{
    // The values must pass the form's own checks. Otherwise validation would refuse the submit,
    // and the test would pass without the load gate having stopped anything.
    QVERIFY(form);
    for (auto it = values.begin(); it != values.end(); ++it)
        QVERIFY(QMetaObject::invokeMethod(form, "setValue", Q_ARG(QString, it.key()),
                                          Q_ARG(QVariant, it.value())));
    invoke(form, "submit");
}

// Reads the form object from a property of the controller. A missing controller or property gives
// null, which submitFilled reports as a failure.
QObject* formOf(ScreenHarness& ui, const QString& controller, const char* form)
{
    QObject* owner = ui.findObject(controller);
    return owner ? owner->property(form).value<QObject*>() : nullptr;
}

GatedForm birthdayForm()
{
    // These values differ from the defaults that noStoredSettingOpensTheDefaults expects: true
    // against false, "10:30" against "09:00", "female" against "all". A save that sent defaults in
    // place of the record would therefore be noticed.
    const QJsonObject setting{
        {"is_active", true},          {"send_time", "10:30"},        {"template_id", 3},
        {"template_name", "Kutlama"}, {"custom_body", QJsonValue()}, {"sender_id_id", 7},
        {"sender_id_label", "ACME"},  {"gender_filter", "female"}};
    const QJsonArray templates{QJsonObject{{"id", 3}, {"name", "Kutlama"}}};
    const QJsonArray senders{QJsonObject{{"id", 7}, {"label", "ACME"}}};
    GatedForm form;
    form.screen = "qrc:/Kalvento/Automation/BirthdaysScreen.qml";
    form.loads = {
        {"GET", "/v1/panel/birthday",
         record({{"setting", setting}, {"templates", templates}, {"sender_ids", senders}})},
        {"GET", "/v1/panel/birthday/today", ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray()}})},
        {"GET", "/v1/panel/birthday/upcoming",
         ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray()}})}};
    form.failing = "/v1/panel/birthday";
    form.controller = "birthdaysController";
    form.open = "birthdaysEditSettings";
    form.save = "sheetSubmit";
    form.saveDirectly = [](ScreenHarness& ui) {
        QObject* sheet = ui.findObject("birthdayFormSheet");
        invoke(sheet, "openFor");
        // The sheet is tested for null again because a failed check inside invoke does not leave
        // this lambda. Asking the sheet to open must have no visible effect while the record is
        // absent; only then is the form behind it submitted.
        QVERIFY(sheet && !sheet->property("visible").toBool());
        invoke(ui.findObject("birthdayForm"), "submit");
    };
    form.savePath = "/v1/panel/birthday";
    // The display names that come with the load, template_name and sender_id_label, are not
    // listed, as only the ids are expected back.
    form.sent = {{"is_active", true}, {"template_id", 3},     {"custom_body", QJsonValue()},
                 {"sender_id_id", 7}, {"send_time", "10:30"}, {"gender_filter", "female"}};
    return form;
}

// Both channel forms sit on one screen and are filled by one load, so the flag changes only the
// save button, the direct call, the save path and the expected values.
GatedForm channelForm(bool whatsApp)
{
    GatedForm form;
    form.screen = "qrc:/Kalvento/Channels/ChannelsSettingsScreen.qml";
    form.loads = {{"GET", "/v1/panel/channels/settings",
                   record({{"whatsapp", QJsonObject{{"phone_number_id", "1055512345"},
                                                    {"business_account_id", "2055512345"},
                                                    {"has_token", true}}},
                           {"telegram", QJsonObject{{"default_chat_id", "-100777"}, {"has_token", true}}}})}};
    form.failing = "/v1/panel/channels/settings";
    form.controller = "channelsSettingsController";
    form.save = whatsApp ? "waSave" : "tgSave";
    // The flag is captured by value because the lambda is stored in the form and runs after this
    // function has returned.
    form.saveDirectly = [whatsApp](ScreenHarness& ui) {
        invoke(ui.findObject("channelsSettingsController"), whatsApp ? "saveWhatsApp" : "saveTelegram");
    };
    form.savePath =
        whatsApp ? "/v1/panel/channels/settings/whatsapp" : "/v1/panel/channels/settings/telegram";
    form.sent = whatsApp
                    ? QJsonObject{{"phone_number_id", "1055512345"}, {"business_account_id", "2055512345"}}
                    : QJsonObject{{"default_chat_id", "-100777"}};
    return form;
}

// Shared by the profile and alert forms, which sit on the same screen. Each names a different one
// of these two loads as failing, so the other is answered normally and the gate is tested for one
// form at a time.
QList<Load> settingsLoads()
{
    return {{"GET", "/v1/panel/settings",
             record({{"user", QJsonObject{{"name", "Deniz"}, {"email", "d@x.test"}, {"role", "admin"}}},
                     {"tenant", QJsonObject{{"name", "Acme"}}},
                     {"settings", QJsonObject{{"default_originator", "ACME"},
                                              {"webhook_url", "https://a.test/webhook"}}}})},
            {"GET", "/v1/panel/balance-alert",
             record({{"current_balance", 900},
                     {"thresholds", QJsonArray{500, 100}},
                     {"emails", QJsonArray{"finance@a.test"}}})}};
}

GatedForm profileForm()
{
    GatedForm form;
    form.screen = "qrc:/Kalvento/Account/SettingsScreen.qml";
    form.loads = settingsLoads();
    form.failing = "/v1/panel/settings";
    form.controller = "settingsController";
    form.save = "profileSave";
    form.saveDirectly = [](ScreenHarness& ui) {
        // The typed name differs from the stored "Deniz", so if it survived the later load, the
        // final comparison of the sent values would fail.
        submitFilled(formOf(ui, "settingsController", "profile"), {{"name", "Typed Name"}});
    };
    form.savePath = "/v1/panel/settings/profile";
    form.sent = {{"name", "Deniz"},
                 {"tenant_name", "Acme"},
                 {"default_originator", "ACME"},
                 {"webhook_url", "https://a.test/webhook"}};
    return form;
}

GatedForm alertForm()
{
    GatedForm form;
    form.screen = "qrc:/Kalvento/Account/SettingsScreen.qml";
    form.loads = settingsLoads();
    form.failing = "/v1/panel/balance-alert";
    form.controller = "settingsController";
    form.tab = 3;
    form.save = "alertSave";
    form.saveDirectly = [](ScreenHarness& ui) {
        // The field is filled with text, while the loaded record and the expected request hold the
        // thresholds as an array of numbers.
        submitFilled(formOf(ui, "settingsController", "alert"), {{"thresholds", "50"}});
    };
    form.savePath = "/v1/panel/balance-alert";
    form.sent = {{"thresholds", QJsonArray{500, 100}}, {"emails", QJsonArray{"finance@a.test"}}};
    return form;
}

GatedForm invoiceForm()
{
    GatedForm form;
    form.screen = "qrc:/Kalvento/Account/PaymentsScreen.qml";
    form.loads = {
        {"GET", "/v1/panel/payments",
         record({{"packages", QJsonArray()}, {"providers", QJsonArray()}, {"invoice_complete", true}})},
        {"GET", "/v1/panel/payments/history", ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray()}})},
        {"GET", "/v1/panel/payments/invoice-info",
         record({{"invoice_info", QJsonObject{{"vkn_tckn", "1234567890"},
                                              {"unvan", "Acme Ltd"},
                                              {"adres", "Long street 12, Istanbul"},
                                              {"eposta", "fatura@a.test"}}}})}};
    form.failing = "/v1/panel/payments/invoice-info";
    form.controller = "paymentsController";
    form.tab = 2;
    form.save = "invoiceSave";
    form.saveDirectly = [](ScreenHarness& ui) {
        submitFilled(formOf(ui, "paymentsController", "invoiceForm"),
                     {{"vkn_tckn", "1111111111"}, {"unvan", "Typed"}, {"adres", "Typed street 1, Ankara"}});
    };
    form.savePath = "/v1/panel/payments/invoice-info";
    form.sent = {{"vkn_tckn", "1234567890"},
                 {"unvan", "Acme Ltd"},
                 {"adres", "Long street 12, Istanbul"},
                 {"eposta", "fatura@a.test"}};
    return form;
}

// The names must match the rows of gatedUntilLoaded_data. Anything not listed here falls through
// to the invoice form, so a new row needs its own branch.
GatedForm gatedForm(const QString& name)
{
    if (name == "birthday")
        return birthdayForm();
    if (name == "whatsapp" || name == "telegram")
        return channelForm(name == "whatsapp");
    if (name == "profile")
        return profileForm();
    if (name == "alert")
        return alertForm();
    return invoiceForm();
}

} // namespace

// Every form that edits a stored record, while its load runs and after it failed: it cannot be
// opened or saved (saving would write defaults over the stored record), the error and Retry stand
// where it would be, and once Retry has loaded it a save sends the stored values.
class LoadGateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Null until a test builds it, which happens only after the server has its answers. The
    // helpers usable and clickSettled need it set.
    std::unique_ptr<ScreenHarness> ui;

    // Filters the requests on the save path by method. For the birthday form the GET that loads
    // the record and the PUT that saves it share one path, and without the filter the load would
    // count as a save.
    QList<ReceivedRequest> saves(const GatedForm& gated) const
    {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& request : f->requestsTo(gated.savePath))
            if (request.method == gated.saveMethod)
                found.append(request);
        return found;
    }

    // Several items may carry the same name, so one that is both visible and enabled is enough.
    // The result is false when no item has the name, which makes a button that was never created
    // count as gated.
    bool usable(const QString& name)
    {
        for (QQuickItem* item : ui->findAll(name))
            if (item->isVisible() && item->isEnabled())
                return true;
        return false;
    }

    // Clicks the usable item of that name once the layout that just showed it has settled.
    void clickSettled(const QString& name)
    {
        QTRY_VERIFY2(usable(name), qPrintable(name));
        QTest::qWait(200);
        // The items are looked up again after the wait, since the layout may have changed. Only
        // the first usable one is clicked, so a single call cannot cause two saves.
        for (QQuickItem* item : ui->findAll(name))
            if (item->isVisible() && item->isEnabled())
                return ui->click(item);
    }

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }

    void cleanup()
    {
        // The screen goes first because it was given a plain pointer to the services that the
        // fixture owns.
        ui.reset();
        f.reset();
    }

    // Six forms times three faults give 18 rows, named like "alert, dropped". Qt Test calls init
    // and cleanup around each row, so no server state or screen carries over.
    void gatedUntilLoaded_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("fault");
        for (const char* form : {"birthday", "whatsapp", "telegram", "profile", "alert", "invoice"})
            for (const char* fault : {"slow", "500", "dropped"})
                QTest::addRow("%s, %s", form, fault) << QString(form) << QString(fault);
    }
    // Goes through the gate in order: script the fault, open the screen, check that neither the
    // buttons nor a direct call can save, let the load succeed, then save and compare.
    void gatedUntilLoaded()
    {
        QFETCH(QString, form);
        QFETCH(QString, fault);
        const GatedForm gated = gatedForm(form);
        // Keeps the good answer of the load under test, so that it can be put back before Retry.
        ScriptedAnswer stored;
        for (const Load& load : gated.loads) {
            if (load.path == gated.failing)
                stored = load.answer;
            f->server.on(load.method, load.path, load.answer);
        }
        ScriptedAnswer failing = stored;
        if (fault == "slow") {
            // Long enough for the checks below, with their 100 ms wait, to run while the load is
            // still pending, and shorter than the default five-second limit of the QTRY macros
            // that later wait for the form to appear.
            failing.delay = std::chrono::milliseconds(1500);
        } else if (fault == "500") {
            failing = ScriptedAnswer::json(500, QJsonObject{{"message", "Sunucu hatası"}});
        } else {
            failing = ScriptedAnswer();
            failing.closeWithoutAnswer = true;
        }
        // Registered after the loop because it has to take the place of the good answer given
        // there for the same method and path.
        f->server.on("GET", gated.failing, failing);
        f->server.on(gated.saveMethod, gated.savePath, record({}));

        ui = std::make_unique<ScreenHarness>(f->services.get(), gated.screen, QVariantMap{},
                                             QSize(1000, 1100));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        // The tab is chosen before any check, since an item on a hidden tab is not visible and
        // usable would report it as gated for the wrong reason.
        if (gated.tab >= 0)
            ui->findObject(gated.controller)->setProperty("currentTab", gated.tab);

        if (fault == "slow") {
            // Waits until the server has received the request, so the checks below run during the
            // load and not before it has begun.
            QTRY_VERIFY(!f->requestsTo(gated.failing).isEmpty());
        } else {
            QTRY_VERIFY(usable("placeholderAction"));
            // The expected text is the app's own translated message for the kind of error, not the
            // message in the body of the 500 answer.
            const QString expected = qtTrId(fault == "500" ? "apiErrorServer" : "apiErrorConnection");
            QCOMPARE(ui->text("placeholderText"), expected);
        }
        if (!gated.open.isEmpty())
            QVERIFY(!usable(gated.open));
        QVERIFY(!usable(gated.save));
        gated.saveDirectly(*ui);
        // A failed QVERIFY inside the lambda or its helpers returns only from there, so the test
        // has to stop itself here.
        if (QTest::currentTestFailed())
            return;
        // That no request arrives cannot be polled for, so a wrongly sent save is given a fixed
        // time to reach the server before the count is checked.
        QTest::qWait(100);
        QVERIFY(saves(gated).isEmpty());

        if (fault != "slow") {
            // Retry must find the good answer already in place. The slow case skips this step, as
            // its delayed answer carries the stored record and arrives without a click.
            f->server.on("GET", gated.failing, stored);
            clickSettled("placeholderAction");
        }
        if (!gated.open.isEmpty())
            clickSettled(gated.open);
        clickSettled(gated.save);
        // The count was zero before the click, so this one request comes from the save button and
        // not from the earlier direct attempt.
        QTRY_COMPARE(saves(gated).size(), 1);
        const QJsonObject sent = saves(gated).first().json().toObject();
        // Only the listed keys are compared, and a form may send more. A key left out reads as
        // undefined, which is not equal to null, so a stored null such as custom_body has to be
        // sent explicitly.
        for (auto it = gated.sent.begin(); it != gated.sent.end(); ++it)
            QVERIFY2(sent.value(it.key()) == it.value(),
                     qPrintable(it.key() + " sent as " + QJsonDocument(sent).toJson(QJsonDocument::Compact)));
    }

    // A load that succeeds without a stored setting opens the form on its defaults, and saving sends
    // them.
    void noStoredSettingOpensTheDefaults()
    {
        const QJsonArray none;
        // The answer is a success whose setting is null, which must open the gate just as a stored
        // record does. Only a load that is pending or has failed keeps the form shut.
        f->server.on("GET", "/v1/panel/birthday",
                     record({{"setting", QJsonValue()}, {"templates", none}, {"sender_ids", none}}));
        f->server.on("GET", "/v1/panel/birthday/today",
                     ScriptedAnswer::json(200, QJsonObject{{"data", none}}));
        f->server.on("GET", "/v1/panel/birthday/upcoming",
                     ScriptedAnswer::json(200, QJsonObject{{"data", none}}));
        f->server.on("PUT", "/v1/panel/birthday", record({}));
        ui =
            std::make_unique<ScreenHarness>(f->services.get(), "qrc:/Kalvento/Automation/BirthdaysScreen.qml",
                                            QVariantMap{}, QSize(1000, 1100));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        clickSettled("birthdaysEditSettings");
        clickSettled("sheetSubmit");
        // Used only for its save path and method, which saves needs; its stored values play no
        // part in this test.
        GatedForm gated = birthdayForm();
        QTRY_COMPARE(saves(gated).size(), 1);
        // Compares the whole object, so an extra key fails here, unlike in gatedUntilLoaded. The
        // parentheses around the expected object keep the macro from splitting it at its commas.
        QCOMPARE(saves(gated).first().json().toObject(), (QJsonObject{{"is_active", false},
                                                                      {"template_id", QJsonValue()},
                                                                      {"custom_body", QJsonValue()},
                                                                      {"sender_id_id", QJsonValue()},
                                                                      {"send_time", "09:00"},
                                                                      {"gender_filter", "all"}}));
    }
};

// Supplies main and runs the private slots as tests. The moc output is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LoadGateTest)
#include "tst_load_gate.moc"
