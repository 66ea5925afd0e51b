/*
 * Checks that markup in received data is shown as plain characters and not rendered. The main test
 * runs once for each entry of screenCases(): it answers the screen's requests with records whose
 * texts are an image tag and a bold tag, opens the screen and, where the case has one, its detail,
 * then walks the item tree and checks each text item's format. The image tag points at a second
 * local server, which must receive no request. The other test reads the QML sources and checks the
 * order of imports, on which the use of the kit's own controls depends.
 */
#include "PanelFixture.h"
#include "RichTextItems.h"
#include "ScreenHarness.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// Every text field a list or detail shows, filled with markup: a record named like this must reach
// the screen as these characters, never as an image fetched or bold type.
QJsonObject markupRecord(int id, const QString& markup)
{
    QJsonObject record{{"id", id}};
    // The same markup goes under each key, so one record serves screens that show quite different
    // fields.
    const char* const keys[] = {"name",      "title",     "body",          "content",       "message",
                                "sender",    "sender_id", "description",   "notes",         "keyword",
                                "reply",     "province",  "sector",        "user",          "user_name",
                                "action",    "entity",    "entity_type",   "ip_address",    "email",
                                "specialty", "clinic",    "template_name", "campaign_name", "originator",
                                "recipient", "company",   "label",         "reason"};
    for (const char* key : keys)
        record.insert(QLatin1String(key), markup);
    // These keep their proper types, so that code expecting a number, a flag or a list gets one
    // and the screen still builds its rows.
    record.insert("msisdn", "905321234567");
    record.insert("active", true);
    record.insert("variables", QJsonArray{});
    return record;
}

// A screen, the lists it loads (each answered with the markup records) and how a record's detail,
// sheet or tab is opened, if it has one.
struct ScreenCase {
    // Path below qrc:/Kalvento/, without the .qml ending, which the test adds.
    QString screen;
    // Each path is registered on the server before the screen is created. One that ends in a
    // number is answered with that single record.
    QStringList paths;
    // Returns nothing, because QVERIFY and QTRY_VERIFY leave the function they stand in with a
    // plain return. A check that fails inside therefore ends only this step, and is recorded as a
    // failure of the test.
    std::function<void(ScreenHarness&)> open = {};
    // What shows once it is open.
    QString opened = {};
    // The screen's own properties, given the two markup names.
    std::function<QVariantMap(const QString&, const QString&)> properties = {};
    // The answer's data at a path when it is not a list of the markup records (an undefined value).
    std::function<QJsonValue(const QString&, const QJsonArray&)> data = {};
};

// Fills ScreenCase by position, so an entry that needs a later member writes {} for the ones it
// skips. The map is built anew at each call, and its keys become the names of the test's rows.
QMap<QString, ScreenCase> screenCases()
{
    // Makes an opening step from an item's name. The inner lambda copies the name because it runs
    // long after this call has returned.
    const auto click = [](const QString& name) { return [name](ScreenHarness& ui) { ui.click(name); }; };
    return {
        {"templates", {"Messaging/TemplatesScreen", {"/v1/panel/templates"}}},
        {"template sheet",
         {"Messaging/TemplatesScreen", {"/v1/panel/templates"}, click("templateEdit"), "templateName"}},
        {"messages", {"Messaging/MessagesScreen", {"/v1/sms"}}},
        {"message detail",
         {"Messaging/MessagesScreen",
          {"/v1/sms", "/v1/panel/sms/1", "/v1/panel/sms/2"},
          click("messageRow"),
          "smsDetailOriginator"}},
        {"scheduled messages", {"Messaging/ScheduledMessagesScreen", {"/v1/panel/scheduled-messages"}}},
        {"bulk campaigns",
         {"Messaging/BulkSmsScreen", {"/v1/panel/bulk-sms"}, click("bulkTabs_1"), "bulkTabs_1"}},
        {"contacts", {"Contacts/ContactsScreen", {"/v1/panel/contacts"}}},
        {"rules", {"Automation/SmsRulesScreen", {"/v1/panel/rules"}}},
        {"doctors",
         {"Automation/DoctorsScreen", {"/v1/panel/doctors", "/v1/panel/rules", "/v1/panel/campaigns"}}},
        {"doctor campaigns",
         {"Automation/DoctorCampaignsScreen",
          {"/v1/panel/campaigns", "/v1/panel/doctors", "/v1/panel/templates", "/v1/panel/sender-ids"}}},
        {"doctor choice",
         {"Automation/DoctorCampaignsScreen",
          {"/v1/panel/campaigns", "/v1/panel/doctors", "/v1/panel/templates", "/v1/panel/sender-ids"},
          [](ScreenHarness& ui) {
              // Opens the sheet for a new record first, as the box only becomes visible with it.
              // The pause lets the sheet finish moving before the click is aimed at the box; the
              // step is done only when the box's popup reports that it is open.
              ui.click("recordNew");
              QTRY_VERIFY(ui.find("campaignDoctorBox") && ui.find("campaignDoctorBox")->isVisible());
              QTest::qWait(300); // the sheet opens
              ui.click("campaignDoctorBox");
              QTRY_VERIFY(ui.find("campaignDoctorBox")
                              ->property("popup")
                              .value<QObject*>()
                              ->property("opened")
                              .toBool());
          },
          "campaignDoctorBox"}},
        {"shell with its drawer",
         {"App/AppShell",
          {},
          {},
          {},
          [](const QString& image, const QString& bold) {
              // The shell has no paths to answer: its markup comes in through the user property,
              // with the bold tag as the name and the image tag as the email.
              return QVariantMap{{"user", QVariantMap{{"name", bold}, {"email", image}, {"role", "admin"}}}};
          }}},
        {"dashboard chart and its tool tip",
         {"Reports/DashboardScreen",
          {"/v1/panel/reports", "/v1/balance"},
          [](ScreenHarness& ui) {
              QTRY_VERIFY(ui.find("chartColumn1") && ui.find("chartColumn1")->isVisible());
              QQuickItem* column = ui.find("chartColumn1");
              const QPoint centre = column->mapToScene(column->boundingRect().center()).toPoint();
              // Moves the pointer to a point 10 pixels above the centre and then onto it, so the
              // column sees real movement and not just a pointer that is already there. The tool
              // tip has to be open when the texts are collected, or its text would not be checked
              // as it is shown.
              QTest::mouseMove(ui.window(), centre - QPoint(0, 10));
              QTest::mouseMove(ui.window(), centre);
              QObject* tip = column->findChild<QObject*>("barTooltip");
              QVERIFY(tip);
              QTRY_VERIFY(tip->property("opened").toBool());
          },
          "chartColumn1",
          {},
          [](const QString&, const QJsonArray& rows) -> QJsonValue {
              // Row 0 carries the image tag and row 1 the bold tag; the main test looks for both
              // on screen. The path is ignored, so both of this screen's requests get the same
              // chart.
              const QJsonValue image = rows[0]["name"], bold = rows[1]["name"];
              return QJsonObject{{"monthly_chart", QJsonArray{QJsonObject{{"label", image}, {"count", 3}},
                                                              QJsonObject{{"label", bold}, {"count", 5}}}}};
          }}},
        {"audit detail",
         {"Audit/AuditLogScreen", {"/v1/panel/audit-logs"}, click("auditRow"), "auditDetailTitle"}},
        {"settings",
         {"Account/SettingsScreen",
          {"/v1/panel/settings"},
          {},
          {},
          {},
          [](const QString&, const QJsonArray& rows) -> QJsonValue {
              // Settings come as one object and not as a list, so the two markup texts are spread
              // over the user, the tenant and the settings themselves.
              const QJsonValue image = rows[0]["name"], bold = rows[1]["name"];
              return QJsonObject{
                  {"user", QJsonObject{{"name", bold}, {"email", image}, {"role", "admin"}}},
                  {"tenant", QJsonObject{{"name", image}}},
                  {"settings", QJsonObject{{"default_originator", bold}, {"webhook_url", image}}}};
          }}},
        {"birthdays",
         {"Automation/BirthdaysScreen",
          {"/v1/panel/birthday", "/v1/panel/birthday/today", "/v1/panel/birthday/upcoming"},
          {},
          {},
          {},
          [](const QString& path, const QJsonArray& rows) -> QJsonValue {
              // The three paths share a beginning, so they are told apart by their ends: the plain
              // one gives the setting with its choices, the upcoming one groups the records under
              // a date, and the one for today falls through.
              if (path.endsWith("/birthday"))
                  return QJsonObject{{"setting", QJsonValue()}, {"templates", rows}, {"sender_ids", rows}};
              if (path.endsWith("/upcoming"))
                  return QJsonArray{QJsonObject{{"date", "2026-12-20"}, {"contacts", rows}}};
              // Undefined hands the path back to the main test, which answers it with the list of
              // markup records.
              return QJsonValue(QJsonValue::Undefined);
          }}},
        {"resellers",
         {"Account/ResellersScreen", {"/v1/panel/reseller/children", "/v1/panel/reseller/transfers"}}},
        {"audit log", {"Audit/AuditLogScreen", {"/v1/panel/audit-logs"}}},
        {"balance history",
         {"Account/BalanceScreen",
          {"/v1/balance", "/v1/panel/balance/history"},
          {},
          {},
          {},
          [](const QString& path, const QJsonArray&) -> QJsonValue {
              // The balance consists of numbers and has no text to fill; the markup reaches this
              // screen through its history.
              if (path == u"/v1/balance")
                  return QJsonObject{{"balance", 900}, {"reserved", 0}, {"available", 900}};
              return QJsonValue(QJsonValue::Undefined);
          }}},
        {"payments",
         {"Account/PaymentsScreen",
          {"/v1/panel/payments", "/v1/panel/payments/history", "/v1/panel/payments/invoice-info"},
          {},
          {},
          {},
          [](const QString& path, const QJsonArray& rows) -> QJsonValue {
              // Compared in full, because the history and invoice paths begin with the same text.
              if (path == u"/v1/panel/payments") {
                  QJsonArray packages, providers;
                  // Gives each markup record once as a package and once as a provider, so both
                  // tags appear in both lists. Amounts and flags keep plausible values of their
                  // own types.
                  for (const QJsonValue& row : rows) {
                      packages.append(QJsonObject{{"id", row["id"]},
                                                  {"name", row["name"]},
                                                  {"sms_count", 1000},
                                                  {"price_total", 12000},
                                                  {"is_featured", false}});
                      providers.append(QJsonObject{{"id", row["id"]},
                                                   {"label", row["name"]},
                                                   {"code", row["name"]},
                                                   {"test_mode", false}});
                  }
                  return QJsonObject{
                      {"packages", packages}, {"providers", providers}, {"invoice_complete", true}};
              }
              if (path.endsWith("/invoice-info"))
                  return QJsonObject{{"company_name", rows[0]["name"]}, {"tax_office", rows[1]["name"]}};
              return QJsonValue(QJsonValue::Undefined);
          }}},
        {"reports",
         {"Reports/ReportsScreen",
          {"/v1/panel/reports"},
          {},
          {},
          {},
          [](const QString&, const QJsonArray& rows) -> QJsonValue {
              // The same two chart columns as for the dashboard, here without pointing at one, so
              // this case covers the labels drawn on the screen itself.
              const QJsonValue image = rows[0]["name"], bold = rows[1]["name"];
              return QJsonObject{{"monthly_chart", QJsonArray{QJsonObject{{"label", image}, {"count", 3}},
                                                              QJsonObject{{"label", bold}, {"count", 5}}}}};
          }}},
    };
}

// Walks the visual tree depth first and takes hidden items too, so a text that is not visible at
// the moment still has its format checked. The types are compared by class name, which needs none
// of Qt Quick's private headers.
void collectTexts(QQuickItem* item, QList<QQuickItem*>& found)
{
    // Text fields hold no markup at all; they count where the names must show as typed.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collectTexts(child, found);
}

// Names an item for the failure message by itself and up to three ancestors, outermost first.
// Items without an object name appear by class, so an unnamed text in a named row might read
// "auditRow > QQuickText" at its end.
QString describe(QQuickItem* item)
{
    QStringList path;
    for (QQuickItem* at = item; at && path.size() < 4; at = at->parentItem())
        path.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                : at->objectName());
    return path.join(" > ");
}

} // namespace

class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    // Fixes the time zone before any screen is built, so dates do not depend on the machine the
    // test runs on.
    void initTestCase() { useTimeZone("Europe/Istanbul"); }

    void receivedMarkupStaysText_data()
    {
        QTest::addColumn<QString>("name");
        // Only the name goes into the table. The case holds functions and is looked up again in
        // the test, which spares it from being a QVariant type.
        for (const QString& name : screenCases().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    // A list of records named with markup: the client fetches nothing the names point at, every text
    // item shows plain text (bar the kit's few rich ones), and the names appear as typed.
    void receivedMarkupStaysText()
    {
        QFETCH(QString, name);
        // Copied out with value(), since the map is a temporary that is gone after this statement.
        const ScreenCase c = screenCases().value(name);

        // Stands in for the foreign address an image tag could name. It has to listen before the
        // markup is made, because the tag contains its port.
        ScriptedServer beacon;
        QVERIFY(beacon.listen());
        const QString image = QStringLiteral("<img src=\"http://127.0.0.1:%1/x\">").arg(beacon.port());
        const QString bold = QStringLiteral("<b>bold</b>");

        PanelFixture f;
        // The ids match the positions plus one, which the lookup by id below relies on.
        const QJsonArray rows{markupRecord(1, image), markupRecord(2, bold)};
        for (const QString& path : c.paths) {
            // A record's own address answers with that record, a list's with both.
            const int id = path.section('/', -1).toInt();
            // The path "/v1/panel/sms/2" ends in 2 and gets rows[1], the bold record.
            // "/v1/panel/templates" ends in a word, which toInt() turns into 0, and gets both. A
            // case's own data function comes before either rule.
            QJsonValue body = c.data ? c.data(path, rows) : QJsonValue(QJsonValue::Undefined);
            // Tests for undefined and not for null, so a data function could still answer with a
            // JSON null on purpose.
            if (body.isUndefined())
                body = id > 0 ? rows[id - 1] : QJsonValue(rows);
            f.server.on(
                "GET", path,
                ScriptedAnswer::json(
                    200, QJsonObject{{"data", body}, {"meta", QJsonObject{{"can_see_full_msisdn", true}}}}));
        }

        ScreenHarness ui(f.services.get(), "qrc:/Kalvento/" + c.screen + ".qml",
                         c.properties ? c.properties(image, bold) : QVariantMap{}, QSize(1100, 1000));
        QVERIFY2(ui.ready(), qPrintable(ui.errors()));
        if (c.open) {
            QTest::qWait(300); // the screen's loads
            c.open(ui);
            QTRY_VERIFY(ui.find(c.opened) && ui.find(c.opened)->isVisible());
            QTest::qWait(500); // the sheet's own loads and its opening
        }
        QList<QQuickItem*> texts;
        // Waits until a visible item shows the bold markup, tags included, which proves that the
        // records arrived and were not rendered. The list is rebuilt on each attempt because views
        // create and destroy their delegates meanwhile; the checks below use the list of the last
        // attempt.
        QVERIFY(ScreenHarness::waitFor([&] {
            texts.clear();
            // Starts at the very top of the window, as sheets, popups and tool tips live in its
            // overlay and not below the screen's own item.
            QQuickItem* root = ui.window()->contentItem();
            while (root->parentItem())
                root = root->parentItem();
            collectTexts(root, texts);
            return std::any_of(texts.begin(), texts.end(), [&](QQuickItem* t) {
                return t->isVisible() && t->property("text").toString().contains(bold);
            });
        }));
        QTest::qWait(300); // images, if any were asked for, go out now

        // KALVENTO_PLAIN_SHOTS=<folder> keeps a picture of each screen, to look at.
        if (const QString shots = qEnvironmentVariable("KALVENTO_PLAIN_SHOTS"); !shots.isEmpty())
            ui.window()->grabWindow().save(shots + "/" + QString(name).replace(' ', '-') + ".png");

        // Object names of the items that may show rich text; an offender is excused by its name
        // alone, whatever it shows.
        const QStringList allowed = richTextItems();
        QStringList offenders;
        // The wait above looked for the bold record only. This makes sure the image tag was on
        // screen too, without which the empty beacon would say nothing.
        bool imageShown = false;
        for (QQuickItem* text : std::as_const(texts)) {
            const QString shown = text->property("text").toString();
            imageShown = imageShown || (text->isVisible() && shown.contains(image));
            // A single-line input has no text format and shows its characters as they are. For the
            // others anything but PlainText counts, including AutoText, the default of Text, which
            // renders whatever looks like markup.
            if (text->inherits("QQuickTextInput") || text->property("textFormat").toInt() == Qt::PlainText ||
                allowed.contains(text->objectName()))
                continue;
            offenders.append(describe(text) + ": " + shown.left(60));
        }
        // Compared before the formats, so an image that was really fetched is reported first.
        QCOMPARE(beacon.requests().size(), 0);
        QVERIFY2(offenders.isEmpty(), qPrintable("not plain text:\n" + offenders.join('\n')));
        QVERIFY(imageShown);
    }

    // Kalvento.Core's Label, CheckBox, ComboBox ... stand in for Qt's only where Core is imported
    // after every unqualified import of Qt's controls (the last import wins): a file in another
    // order would show markup again.
    void everyFileTakesTheKitsControls()
    {
        // The test reads the source tree and not the compiled resources, so the environment has to
        // say where it is. A missing value fails the test instead of skipping it.
        const QString sources = qEnvironmentVariable("KALVENTO_SOURCE_DIR");
        QVERIFY2(!sources.isEmpty(), "KALVENTO_SOURCE_DIR is not set");
        // Finds files that create one of the replaced controls: a type name, optional space and an
        // opening brace. The word boundary keeps a name such as MyLabel from matching.
        const QRegularExpression uses(
            QStringLiteral(R"(\b(Label|CheckBox|RadioButton|Switch|ComboBox|ItemDelegate|MenuItem)\s*\{)"));
        // Matches only imports without a qualifier: "import QtQuick.Controls.Basic" counts, while
        // one ending in "as T" does not, since its names cannot hide the kit's. The multiline
        // option lets ^ and $ match at each line.
        const QRegularExpression qtControls(
            QStringLiteral(R"(^import QtQuick\.(Controls|Templates)[\w.]*\s*$)"),
            QRegularExpression::MultilineOption);
        const QRegularExpression core(QStringLiteral(R"(^import Kalvento\.Core\s*$)"),
                                      QRegularExpression::MultilineOption);
        QStringList wrong;
        int checked = 0;
        QDirIterator files(sources + "/src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.contains("/src/core/"))
                continue; // the stand-ins themselves
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            if (!text.contains(uses))
                continue;
            // Counted after both filters, so the number covers only files in which the order of
            // imports matters.
            ++checked;
            // Ends up as the offset of the last such import, or stays -1 if there is none, in
            // which case the file passes.
            qsizetype lastQt = -1;
            for (auto match = qtControls.globalMatch(text); match.hasNext();)
                lastQt = match.next().capturedStart();
            // This is -1 when Core is not imported at all, which is below any real offset, so a
            // file with Qt's controls alone is listed too. With Qt's import at offset 16 and
            // Core's at 40 the file passes; the other way round it is listed.
            const qsizetype coreAt = core.match(text).capturedStart();
            if (lastQt >= 0 && coreAt < lastQt)
                wrong.append(path.mid(sources.size() + 1));
        }
        // Guards against passing on nothing: with a wrong folder or a pattern that no longer
        // matches, the list of wrong files would be empty as well.
        QVERIFY(checked > 50);
        QVERIFY2(wrong.isEmpty(),
                 qPrintable("import Kalvento.Core after Qt's controls in:\n" + wrong.join('\n')));
    }
};

// Unlike a test of a model alone, this one creates windows and items, so it needs the full GUI
// application.
QTEST_MAIN(TestPlainText)
#include "tst_plain_text.moc"
