/*
 * Checks the template list, its cards and the edit form without a screen, by calling the
 * controllers directly against the scripted server of a fresh fixture. Requests are asynchronous,
 * so tests wait for a request count, a signal, the end of saving or a snack bar text before they
 * read results. Queries and bodies are compared as sent, which makes the order of fields part of
 * what is checked. The data-driven tests give one input to the form and to the composer or the
 * card, so that the two cannot drift apart.
 */
#include "PanelFixture.h"
#include "SendSmsController.h"
#include "SnackBarHost.h"
#include "TemplateForm.h"
#include "TemplatesController.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// Saving and deleting use this path too, with "/" and the id added for an existing template.
const QString listPath = QStringLiteral("/v1/panel/templates");
using Query = QList<std::pair<QString, QString>>;

// The counters travel in stats, beside data and meta and not inside them. Tests that do not look
// at counters leave it empty.
ScriptedAnswer listAnswer(const QJsonArray& rows, const QJsonObject& stats = {})
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", rows}, {"meta", QJsonObject{}}, {"stats", stats}});
}

// A successful save answers with the id, from which the form fills createdRecord after a create.
ScriptedAnswer saved(qint64 id)
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"id", id}}}});
}
} // namespace

// Templates: the query the list sends, how cards read a record, the form counting like the composer,
// and saving with the service's field errors.
class TemplatesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

    // The count is the total since the fixture was built, not since the last call, hence 1, 2, 3
    // and then 5 in the search test. It must match exactly, so a surplus request is noticed as
    // well.
    void waitLoaded(TemplatesController& c, qsizetype requests)
    {
        QVERIFY(waitUntil(
            [&] { return f->server.requests().size() == requests && c.templates()->loadedOnce(); }));
    }

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    void searchAndChipsGoOverTheWire()
    {
        // Three different numbers, so that the value at index 2 can be the inactive count and no
        // other.
        f->server.on("GET", listPath, listAnswer({}, {{"total", 5}, {"active", 3}, {"inactive", 2}}));
        TemplatesController controller(f->services.get());
        controller.start();
        waitLoaded(controller, 1);
        // Query is an ordered list of pairs, so the order is compared too. With no search and no
        // filter chosen, neither is sent, not even as an empty value.
        QCOMPARE(f->server.lastRequest().query, (Query{{"per_page", "30"}}));
        QCOMPARE(controller.counters().at(2).toMap().value("value").toInt(), 2);

        controller.selectActivity("inactive");
        waitLoaded(controller, 2);
        QCOMPARE(f->server.lastRequest().query, (Query{{"active", "inactive"}, {"per_page", "30"}}));
        controller.applySearch("  randevu ");
        waitLoaded(controller, 3);
        // The search text is trimmed, and the filter chosen before stays in force.
        QCOMPARE(f->server.lastRequest().query,
                 (Query{{"search", "randevu"}, {"active", "inactive"}, {"per_page", "30"}}));
        // Each of the two changes sends its own request, which takes the total from 3 to 5. The
        // last query is back to the plain one.
        controller.selectActivity("all");
        controller.applySearch("");
        waitLoaded(controller, 5);
        QCOMPARE(f->server.lastRequest().query, (Query{{"per_page", "30"}}));
    }

    void answerWithoutDataIsAnError()
    {
        // A 200 answer without data must not pass for an empty list. The wait below relies on
        // loadedOnce turning true after a failed load as well.
        f->server.on("GET", listPath, ScriptedAnswer::json(200, QJsonObject{{"meta", QJsonObject{}}}));
        TemplatesController controller(f->services.get());
        controller.start();
        waitLoaded(controller, 1);
        QCOMPARE(controller.templates()->error().key, QStringLiteral("apiErrorUnexpected"));
    }

    void cardFallbacks()
    {
        // With nothing but an id, a card shows a dash for the name, counts as active and falls
        // back to GSM7 with no variables.
        const QVariantMap bare = TemplatesController::presentCard({{"id", 4}});
        QCOMPARE(bare.value("name").toString(), QStringLiteral("-"));
        QVERIFY(bare.value("active").toBool());
        QCOMPARE(bare.value("encoding").toString(), QStringLiteral("GSM7"));
        QCOMPARE(bare.value("variables").toStringList(), QStringList());
        // An explicit false must win over the active default, and the encoding is shown in
        // capitals whatever the record holds.
        const QVariantMap full = TemplatesController::presentCard({{"name", "A"},
                                                                   {"is_active", false},
                                                                   {"encoding", "ucs2"},
                                                                   {"variables", QJsonArray{"ad", "soyad"}}});
        QVERIFY(!full.value("active").toBool());
        QCOMPARE(full.value("encoding").toString(), QStringLiteral("UCS2"));
        QCOMPARE(full.value("variables").toStringList(), (QStringList{"ad", "soyad"}));
    }

    // The form counts with the composer's rules: what it shows is what the composer will send.
    void formAgreesWithTheComposer_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("empty") << QString();
        QTest::newRow("160 GSM") << QString(160, 'a');
        // One GSM part holds 160 characters, so this is the first length that needs a second part.
        QTest::newRow("161 GSM") << QString(161, 'a');
        // The backtick is not in the GSM 7-bit alphabet, and neither is the no-break space in the
        // next row. 101 characters are well past the 70 of a single UCS2 part.
        QTest::newRow("backtick") << QString(100, 'a') + "`";
        QTest::newRow("no-break space") << QString(100, 'a') + QChar(0xA0);
        // The capital Ç is in the GSM alphabet while the small ç is not, so the two letters must
        // not be treated alike.
        QTest::newRow("C cedilla in 70") << QString(69, 'a') + QString::fromUtf8("Ç");
        QTest::newRow("euro") << QString(150, 'a') + QString::fromUtf8("€");
        // The emoji takes two UTF-16 units: 69 + 2 = 71, one more than a UCS2 part holds, although
        // a reader sees 70 characters.
        QTest::newRow("emoji") << QString(69, 'a') + QString::fromUtf8("👍");
        QTest::newRow("Turkish letters") << QString::fromUtf8("Sayın müşterimiz, şubemiz açıldı.");
        // Braces come from the GSM extension table and take two places each: 158 + 2 × 2 = 162,
        // over the 160 of one part although the text has 160 characters.
        QTest::newRow("extension characters") << QString(158, 'a') + "{}";
    }

    // The rows carry no expected figures; form and composer are compared with each other. A
    // counting rule changed on one side alone fails here, one changed on both sides does not.
    void formAgreesWithTheComposer()
    {
        QFETCH(QString, body);
        TemplateForm form(f->services.get());
        form.edit({});
        form.setValue("body", body);
        SendSmsController composer(f->services.get());
        composer.setBody(body);
        QCOMPARE(form.encoding(), composer.encoding());
        QCOMPARE(form.parts(), composer.parts());
        QCOMPARE(form.characters(), composer.characters());
        QCOMPARE(form.charLimit(), composer.charLimit());
    }

    // The form opens with the switch as the template's card shows it.
    void formOpensActiveAsTheCardShowsIt_data()
    {
        QTest::addColumn<QVariant>("isActive");
        QTest::addColumn<bool>("active");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        // Becomes a key that is present with a JSON null, unlike the next row, where the key is
        // left out.
        QTest::newRow("null") << QVariant::fromValue(nullptr) << true;
        QTest::newRow("missing") << QVariant() << true;
        // A string is not a boolean, so even the text "false" leaves the template active.
        QTest::newRow("a text") << QVariant("false") << true;
    }

    void formOpensActiveAsTheCardShowsIt()
    {
        QFETCH(QVariant, isActive);
        QFETCH(bool, active);
        QJsonObject record{{"id", 4}, {"name", "Kampanya"}, {"body", "Merhaba"}};
        // An invalid variant would be inserted as JSON null, and the "missing" row would then test
        // the same as "null".
        if (isActive.isValid())
            record.insert("is_active", QJsonValue::fromVariant(isActive));
        QCOMPARE(TemplatesController::presentCard(record).value("active").toBool(), active);
        TemplateForm form(f->services.get());
        form.edit(record.toVariantMap());
        QCOMPARE(form.values().value("isActive").toBool(), active);
    }

    void formListsVariablesOnce()
    {
        TemplateForm form(f->services.get());
        form.edit({});
        form.setValue("body", "Sayın {{ Ad }} {{ad}}, {{Tarih}}");
        // Names are trimmed, put in lower case and listed in order of first appearance, so "{{ Ad
        // }}" and "{{ad}}" are one variable.
        QCOMPARE(form.variables(), (QStringList{"ad", "tarih"}));
    }

    void createSendsTheFieldsInOrderAndShowsFieldErrors()
    {
        // Two answers in a row for two submits: first a refusal that names a field, then a
        // success.
        f->server.enqueue(ScriptedAnswer::json(
            422,
            QJsonObject{
                {"title", "Validation failed"},
                {"detail", "Please check the form fields."},
                {"errors", QJsonObject{{"name", QJsonArray{"A template with this name already exists."}}}}}));
        f->server.enqueue(saved(9));
        TemplateForm form(f->services.get());
        QSignalSpy done(&form, &FormController::saved);
        form.edit({});
        form.setValue("name", "  Randevu ");
        form.setValue("body", "Sayın {{ad}}");
        form.submit();
        // A refusal never emits saved, so the end of saving is what can be waited for.
        QVERIFY(waitUntil([&] { return !form.saving(); }));
        QCOMPARE(f->server.lastRequest().method, QByteArray("POST"));
        // Compared as raw bytes because the order counts: a QJsonObject sorts its keys and would
        // put body first. The name is trimmed, and is_active is sent as true without having been
        // set.
        QCOMPARE(f->server.lastRequest().body,
                 QByteArray(R"({"name":"Randevu","body":"Sayın {{ad}}","is_active":true})"));
        QCOMPARE(form.fieldErrors().value("name").text,
                 QStringLiteral("A template with this name already exists."));
        QCOMPARE(done.size(), 0);
        QVERIFY(f->snackBars()->text().isEmpty()); // a refusal confirms nothing

        form.submit(); // the next save clears the field error first
        // Checked right after submit, before the second answer can arrive: the old error must not
        // stay on show while saving.
        QVERIFY(!form.fieldErrors().contains("name"));
        QVERIFY(done.wait(5000));
        QCOMPARE(f->snackBars()->text(), qtTrId("templatesCreatedSnack"));
        QCOMPARE(form.createdRecord().value("id").toInt(), 9); // for the list to show it
    }

    void editPutsToTheTemplateAndKeepsTheSwitch()
    {
        f->server.on("PUT", listPath + "/4", saved(4));
        TemplateForm form(f->services.get());
        QSignalSpy done(&form, &FormController::saved);
        form.edit({{"id", 4}, {"name", "A"}, {"body", "B"}}); // no is_active: on
        QVERIFY(form.isEdit());
        QVERIFY(form.values().value("isActive").toBool());
        form.setValue("isActive", false);
        form.submit();
        QVERIFY(done.wait(5000));
        // All three fields are sent although just the switch was changed.
        QCOMPARE(f->server.lastRequest().body, QByteArray(R"({"name":"A","body":"B","is_active":false})"));
        QCOMPARE(f->snackBars()->text(), qtTrId("templatesSavedSnack"));
        // Stays empty after an edit, so a new record can be told from a changed one.
        QVERIFY(form.createdRecord().isEmpty());
    }

    void deleteThenReload()
    {
        f->server.on("GET", listPath, listAnswer({}));
        f->server.on("DELETE", listPath + "/4", ScriptedAnswer::json(200, QJsonObject{}));
        TemplatesController controller(f->services.get());
        // start is not called, so the DELETE is the first request, and the list load that follows
        // can have come from the deletion alone.
        controller.deleteTemplate(4);
        QVERIFY(waitUntil([&] { return f->snackBars()->text() == qtTrId("templatesDeletedSnack"); }));
        QVERIFY(waitUntil([&] { return controller.templates()->loadedOnce(); }));
        QCOMPARE(f->server.requests().first().method, QByteArray("DELETE"));
    }
};

// No window or clipboard is used here, so a core application is enough.
QTEST_GUILESS_MAIN(TemplatesTest)
#include "tst_templates.moc"
