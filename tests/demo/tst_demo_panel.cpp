// The demo service's contacts and bulk campaigns over HTTP.
#include "DemoFixture.h"
#include "SpreadsheetFixtures.h"

#include <QTemporaryDir>
#include <QUrlQuery>

using namespace kalvento::demo;

namespace {

// The address to sign in with, not a token; init() exchanges it for the one in m_token.
const QString admin = QStringLiteral("admin@kalvento.test");

// One field of a multipart form. The constructor lets a test write a text field as two values in
// braces and a file as three.
struct Part {
    Part(QByteArray name, QByteArray value, QByteArray fileName = {})
        : name(std::move(name)), value(std::move(value)), fileName(std::move(fileName))
    {}
    QByteArray name;
    QByteArray value;
    QByteArray fileName; // empty for a text part
};

// Builds a form body by hand. Nothing is escaped, so names must not contain quotes or line breaks,
// and no value may contain the boundary line. The boundary must equal the one in the request's
// Content-Type. An empty list gives just the closing line.
QByteArray multipart(const QList<Part>& parts, const QByteArray& boundary = "demo-boundary")
{
    QByteArray body;
    for (const Part& p : parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + p.name + "\"";
        // The file name is what marks a part as an upload; a text part has neither it nor a
        // content type.
        if (!p.fileName.isEmpty())
            body += "; filename=\"" + p.fileName + "\"\r\nContent-Type: application/octet-stream";
        // The blank line ends the part's headers. The line break after the value belongs to the
        // next boundary, so it does not become part of an uploaded file.
        body += "\r\n\r\n" + p.value + "\r\n";
    }
    // The two extra dashes mark the end of the form; a body without them is incomplete.
    return body + "--" + boundary + "--\r\n";
}

// Takes the fixture and token as arguments because it stands outside the class. Campaign tests
// read it before and after, and compare the difference.
qint64 available(DemoFixture& demo, const QString& token)
{
    return demo.call("GET", "/v1/balance", {}, token).json.value("available").toInteger();
}

} // namespace

// Tests contacts first, then campaigns, each against a fresh service. Contact tests check what is
// stored and what each role may see or change. Campaign tests post a form through
// createCampaign(), move the service's clock where sending matters, and read the state back with
// progress(). Credit is the cross-check: what a campaign finally costs must match what it sent.
class TestDemoPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> m_demo;
    QString m_token;
    // Shared by all the tests of the run and removed with the test object, unlike m_demo, which is
    // renewed for each test.
    QTemporaryDir m_dir;

    // Posts the campaign form and returns the answer unchecked, so the same helper serves accepted
    // and refused forms. The boundary here must match the default of multipart(). An empty token
    // stands for the admin's.
    Answer createCampaign(const QList<Part>& parts, const QString& token = {})
    {
        return m_demo->callRaw("POST", "/v1/panel/bulk-sms", multipart(parts),
                               "multipart/form-data; boundary=demo-boundary",
                               token.isEmpty() ? m_token : token);
    }

    // The progress fields stand at the top level of this answer, not under `data` as in the answer
    // that creates a campaign.
    QJsonObject progress(qint64 id)
    {
        return m_demo->call("GET", QStringLiteral("/v1/panel/bulk-sms/%1/progress").arg(id), {}, m_token)
            .json;
    }

private slots:
    // Runs before each test and each data row, so contacts added by one row cannot count as
    // duplicates in the next.
    void init()
    {
        m_demo = std::make_unique<DemoFixture>();
        QVERIFY(m_demo->started());
        m_token = m_demo->signIn(admin);
        QVERIFY(!m_token.isEmpty());
    }
    void cleanup() { m_demo.reset(); }

    void contactListFiltersSearchesAndCounts()
    {
        const Answer all = m_demo->call("GET", "/v1/panel/contacts?per_page=5", {}, m_token);
        QCOMPARE(all.status, 200);
        QCOMPARE(all.json.value("data").toArray().size(), 5);
        const QJsonObject stats = all.json.value("stats").toObject();
        // The counts cover all contacts and not just the five on this page. The seeded data must
        // hold at least 300.
        QVERIFY(stats.value("total").toInt() >= 300);
        // A contact is either active or opted out, so the two counts make up the total.
        QCOMPARE(stats.value("active").toInt() + stats.value("opted_out").toInt(),
                 stats.value("total").toInt());
        QCOMPARE(all.json.value("meta").toObject().value("can_see_full_msisdn").toBool(), true);

        const Answer optedOut =
            m_demo->call("GET", "/v1/panel/contacts?per_page=100&status=opted_out", {}, m_token);
        for (const QJsonValue& c : optedOut.json.value("data").toArray())
            QVERIFY(!c.toObject().value("opt_out_at").isNull());
        const Answer female =
            m_demo->call("GET", "/v1/panel/contacts?per_page=100&gender=female", {}, m_token);
        for (const QJsonValue& c : female.json.value("data").toArray())
            QCOMPARE(c.toObject().value("gender").toString(), QStringLiteral("female"));

        // Six digits from inside the number, so the match has to work in the middle: 905321112233
        // would give "321112". The admin's list shows numbers in full, which makes the slice
        // usable.
        const QString number = all.json.value("data").toArray().first().toObject().value("msisdn").toString();
        const Answer found =
            m_demo->call("GET", "/v1/panel/contacts?search=" + number.mid(3, 6), {}, m_token);
        QVERIFY(!found.json.value("data").toArray().isEmpty());
        // LIKE patterns in a search are literal.
        QCOMPARE(m_demo->call("GET", "/v1/panel/contacts?search=%25", {}, m_token)
                     .json.value("data")
                     .toArray()
                     .size(),
                 0);
    }

    void viewersSeeMaskedNumbersAndCannotChange()
    {
        const QString viewer = m_demo->signIn("viewer@kalvento.test");
        const Answer list = m_demo->call("GET", "/v1/panel/contacts?per_page=3", {}, viewer);
        // The default of true makes a missing flag fail the check instead of passing for "not
        // allowed".
        QCOMPARE(list.json.value("meta").toObject().value("can_see_full_msisdn").toBool(true), false);
        const QJsonObject first = list.json.value("data").toArray().first().toObject();
        QVERIFY(first.value("msisdn").toString().contains('*'));
        // The number as it was typed must be left out as well, or it would reveal the digits that
        // the mask hides.
        QVERIFY(!first.contains("msisdn_raw"));
        QCOMPARE(m_demo->call("POST", "/v1/panel/contacts", {{"msisdn", "5321234567"}}, viewer).status, 403);
        // The id is one the viewer can see in the list, so the refusal comes from the role and not
        // from a missing record.
        QCOMPARE(m_demo
                     ->call("DELETE",
                            QStringLiteral("/v1/panel/contacts/%1").arg(first.value("id").toInteger()), {},
                            viewer)
                     .status,
                 403);
    }

    void contactCreateUpdateDelete()
    {
        // Several values need tidying on the way in: the name has blanks around it, the tags are
        // one string split at commas, the number lacks its country code and the district is empty.
        const QJsonObject body{
            {"name", " Ayşe Yılmaz "},      {"msisdn", "5321112233"},      {"tags", "vip, müşteri"},
            {"address_country", "TR"},      {"address_province", "İzmir"}, {"address_district", ""},
            {"landline", "0232 111 22 33"}, {"sector", "Sağlık"},          {"gender", "female"}};
        const Answer created = m_demo->call("POST", "/v1/panel/contacts", body, m_token);
        QCOMPARE(created.status, 201);
        const qint64 id = created.data().value("id").toInteger();
        QCOMPARE(created.data().value("name").toString(), QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(created.data().value("tags").toArray(), (QJsonArray{"vip", "müşteri"}));

        // Without `msisdn` the stored number stays.
        QJsonObject edit = body;
        // The rest of the form is sent again unchanged, which leaves the absent number as the case
        // under test.
        edit.remove("msisdn");
        edit.insert("name", "Ayşe Kaya");
        const Answer updated =
            m_demo->call("PUT", QStringLiteral("/v1/panel/contacts/%1").arg(id), edit, m_token);
        QCOMPARE(updated.status, 200);
        QCOMPARE(updated.data().value("msisdn").toString(), QStringLiteral("905321112233"));
        QCOMPARE(updated.data().value("name").toString(), QStringLiteral("Ayşe Kaya"));

        // Field errors by key; a masked number is not a number.
        const Answer bad = m_demo->call(
            "PUT", QStringLiteral("/v1/panel/contacts/%1").arg(id),
            {{"msisdn", "532*****33"}, {"gender", "other"}, {"address_country", "XX"}}, m_token, "en");
        QCOMPARE(bad.status, 422);
        const QJsonObject errors = bad.json.value("errors").toObject();
        QVERIFY(errors.contains("msisdn") && errors.contains("gender") && errors.contains("address_country"));
        // The keys are compared as a whole: the other fields are valid and must not be reported.
        // The contact being edited above was allowed to keep this number; a new one may not take
        // it.
        QCOMPARE(
            m_demo->call("POST", "/v1/panel/contacts", body, m_token).json.value("errors").toObject().keys(),
            QStringList{"msisdn"}); // the number is taken

        // Success has no body here, hence 204; deleting the same id again gives 404.
        QCOMPARE(m_demo->call("DELETE", QStringLiteral("/v1/panel/contacts/%1").arg(id), {}, m_token).status,
                 204);
        QCOMPARE(m_demo->call("DELETE", QStringLiteral("/v1/panel/contacts/%1").arg(id), {}, m_token).status,
                 404);
    }

    // A viewer finds contacts by what the list shows, never by the digits it hides.
    void viewerSearchSkipsHiddenDigits_data()
    {
        // 905327654398 is shown to a viewer with its middle five digits, 76543, as stars. "7654"
        // lies within them, so a match would confirm digits the viewer cannot see. The whole
        // number must fail for the same reason.
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("viewerFinds");
        QTest::addColumn<bool>("adminFinds");
        QTest::newRow("name") << "Zerrin Arıkan" << true << true;
        QTest::newRow("part of the name") << "arıkan" << true << true;
        QTest::newRow("hidden middle digits") << "7654" << false << true;
        QTest::newRow("whole number") << "905327654398" << false << true;
    }
    void viewerSearchSkipsHiddenDigits()
    {
        QFETCH(QString, search);
        QFETCH(bool, viewerFinds);
        QFETCH(bool, adminFinds);
        const Answer created = m_demo->call("POST", "/v1/panel/contacts",
                                            {{"name", "Zerrin Arıkan"}, {"msisdn", "905327654398"}}, m_token);
        QCOMPARE(created.status, 201);
        const qint64 id = created.data().value("id").toInteger();
        // Looks for the contact by id instead of counting rows, because other contacts may match
        // the same search. The page of 100 leaves room for them.
        const auto finds = [&](const QString& token) {
            QUrlQuery query{{"per_page", "100"}};
            query.addQueryItem("search", QString::fromUtf8(QUrl::toPercentEncoding(search)));
            const Answer found = m_demo->call("GET", "/v1/panel/contacts?" + query.toString(), {}, token);
            for (const QJsonValue& c : found.json.value("data").toArray())
                if (c.toObject().value("id").toInteger() == id)
                    return true;
            return false;
        };
        // The search and the contact are the same for both; only the token differs, so a different
        // result comes from the role.
        QCOMPARE(finds(m_demo->signIn("viewer@kalvento.test")), viewerFinds);
        QCOMPARE(finds(m_token), adminFinds);
    }

    // Letters beyond ASCII match in any case, Turkish dotted and dotless i included.
    void searchIgnoresCaseOfEveryLetter_data()
    {
        // The stored name starts with İ. Standard Unicode lower-casing turns İ into i plus a
        // combining dot and leaves ı a separate letter, so plain case folding would miss some
        // rows. İ, ı and i all have to end up as one letter for these to match.
        QTest::addColumn<QString>("search");
        QTest::newRow("lower") << "ülküdağ";
        QTest::newRow("upper") << "ÜLKÜDAĞ";
        QTest::newRow("title") << "Ülküdağ";
        QTest::newRow("dotted capital İ") << "İLKNUR ÜLKÜDAĞ";
        QTest::newRow("dotless ı") << "ılknur ülküdağ";
        QTest::newRow("plain i") << "ilknur ülküdağ";
    }
    void searchIgnoresCaseOfEveryLetter()
    {
        QFETCH(QString, search);
        QCOMPARE(m_demo
                     ->call("POST", "/v1/panel/contacts",
                            {{"name", "İlknur Ülküdağ"}, {"msisdn", "5329876543"}}, m_token)
                     .status,
                 201);
        // The name appears in the template's body and not in its title, so the search must look
        // into the text as well.
        QCOMPARE(m_demo
                     ->call("POST", "/v1/panel/templates",
                            {{"name", "Kampanya"}, {"body", "Sayın İlknur Ülküdağ, indirim başladı."}},
                            m_token)
                     .status,
                 201);
        const QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(search));
        const Answer contacts = m_demo->call("GET", "/v1/panel/contacts?search=" + encoded, {}, m_token);
        // Exactly one match also shows that the folding is not so loose that it brings in seeded
        // contacts.
        QCOMPARE(contacts.json.value("data").toArray().size(), 1);
        QCOMPARE(contacts.json.value("data").toArray().first().toObject().value("name").toString(),
                 QStringLiteral("İlknur Ülküdağ"));
        const Answer templates = m_demo->call("GET", "/v1/panel/templates?search=" + encoded, {}, m_token);
        QCOMPARE(templates.json.value("data").toArray().size(), 1);
    }

    // However a number is typed, it is kept in one form and is one contact.
    void contactNumbersHaveOneForm_data()
    {
        QTest::addColumn<QString>("typed");
        // The four spellings stand for one number. Ten digits get 90 in front; a leading 0 is
        // replaced by it, so 05321234598 becomes 905321234598; a plus and blanks are dropped.
        QTest::newRow("national") << "5321234598";
        QTest::newRow("with country code") << "905321234598";
        QTest::newRow("with plus and blanks") << "+90 532 123 45 98";
        QTest::newRow("with trunk zero") << "05321234598";
    }
    void contactNumbersHaveOneForm()
    {
        QFETCH(QString, typed);
        const Answer created =
            m_demo->call("POST", "/v1/panel/contacts", {{"name", "Bir"}, {"msisdn", typed}}, m_token);
        QCOMPARE(created.status, 201);
        QCOMPARE(created.data().value("msisdn").toString(), QStringLiteral("905321234598"));
        // The typed form is kept beside the uniform one with just its blanks removed: "+90 532 123
        // 45 98" stays as "+905321234598", plus included.
        QCOMPARE(created.data().value("msisdn_raw").toString(), QString(typed).remove(' '));
        // Whichever spelling came first, both the short and the long form must be recognised as
        // the same contact.
        for (const QString& again : {"5321234598", "905321234598"}) {
            const Answer duplicate =
                m_demo->call("POST", "/v1/panel/contacts", {{"name", "İki"}, {"msisdn", again}}, m_token);
            QCOMPARE(duplicate.status, 422);
            QVERIFY(duplicate.json.value("errors").toObject().contains("msisdn"));
        }
    }

    // A campaign from a CSV runs to its end as the clock moves; failures are refunded.
    void campaignFromFileRunsToTheEnd()
    {
        const qint64 before = available(*m_demo, m_token);
        // The file starts with a UTF-8 byte order mark and uses semicolons, so the reader must
        // cope with both to recognise the header. The text may follow \xBF directly because "n" is
        // not a hex digit; a letter from a to f would be read as part of the escape.
        QByteArray csv = "\xEF\xBB\xBFname;phone\n";
        // Counting from 10 keeps the last two digits at a fixed width, so the numbers run from
        // 5320000010 to 5320000059, ten digits each and all different.
        for (int i = 0; i < 50; ++i)
            csv +=
                QByteArray("Kişi ") + QByteArray::number(i) + ";53200000" + QByteArray::number(10 + i) + "\n";
        const Answer created = createCampaign({{"name", "Mayıs kampanyası"},
                                               {"body", "Merhaba"},
                                               {"source_type", "file"},
                                               {"file", csv, "liste.csv"}});
        QCOMPARE(created.status, 201);
        const qint64 id = created.data().value("id").toInteger();
        // 50 and not 51: the header line is not a recipient.
        QCOMPARE(created.data().value("total_recipients").toInt(), 50);
        // The form names no originator, so this is the default the service fills in.
        QCOMPARE(created.data().value("originator").toString(), QStringLiteral("KALVENTO"));
        // One part for each of 50 recipients is charged when the campaign is created, before
        // anything is sent.
        QCOMPARE(available(*m_demo, m_token), before - 50);
        QCOMPARE(progress(id).value("is_active").toBool(), true);

        // Twenty seconds must land in the middle of the run. If the sending pace changes, this
        // step and the next need adjusting together.
        m_demo->service().advanceClock(20000);
        const QJsonObject half = progress(id);
        QCOMPARE(half.value("status").toString(), QStringLiteral("processing"));
        QVERIFY(half.value("progress_percent").toInt() > 0 && half.value("progress_percent").toInt() < 100);

        // Eighty seconds in all, enough for the remaining recipients.
        m_demo->service().advanceClock(60000);
        const QJsonObject done = progress(id);
        QCOMPARE(done.value("is_final").toBool(), true);
        QCOMPARE(done.value("is_active").toBool(), false);
        // "partial" means that some were sent and some failed, so the 50 numbers above must
        // include at least one that fails.
        QCOMPARE(done.value("status").toString(), QStringLiteral("partial"));
        QCOMPARE(done.value("sent_count").toInt() + done.value("failed_count").toInt(), 50);
        QCOMPARE(done.value("progress_percent").toInt(), 100);
        // The 50 credits less the refunds leave the number sent: with 3 failures, for example, the
        // balance would be 47 lower than at the start.
        QCOMPARE(available(*m_demo, m_token), before - done.value("sent_count").toInt());
        // A finished campaign has nothing left to cancel, and the request is refused with 422.
        QCOMPARE(
            m_demo->call("POST", QStringLiteral("/v1/panel/bulk-sms/%1/cancel").arg(id), {}, m_token).status,
            422);

        const Answer listed = m_demo->call("GET", "/v1/panel/bulk-sms?status=partial", {}, m_token);
        QCOMPARE(listed.json.value("data").toArray().first().toObject().value("id").toInteger(), id);
    }

    void cancellingRefundsWhatWasNotSent()
    {
        const qint64 before = available(*m_demo, m_token);
        // One recipient per line, with an optional name after a comma: the first line has one, the
        // other two do not.
        const Answer created =
            createCampaign({{"name", "İptal"},
                            {"body", "Test"},
                            {"source_type", "manual"},
                            {"manual_recipients", "5321234567,Ali\n5321234568\n5321234569"}});
        QCOMPARE(created.status, 201);
        QCOMPARE(created.data().value("total_recipients").toInt(), 3);
        const qint64 id = created.data().value("id").toInteger();
        // The clock is not moved before this, so the campaign is cancelled before its recipients
        // are worked through.
        const Answer cancelled =
            m_demo->call("POST", QStringLiteral("/v1/panel/bulk-sms/%1/cancel").arg(id), {}, m_token);
        QCOMPARE(cancelled.status, 200);
        QCOMPARE(cancelled.data().value("status").toString(), QStringLiteral("cancelled"));
        QCOMPARE(progress(id).value("is_final").toBool(), true);
        // All 3 credits are back, so a campaign cancelled before sending costs nothing.
        QCOMPARE(available(*m_demo, m_token), before);
    }

    void spreadsheetsAreAccepted()
    {
        const QString path = m_dir.filePath("numbers.xlsx");
        // One number is stored as a numeric cell and one as text, as both occur in real sheets.
        // 5321234567 exceeds 32 bits but is exact as a double, so it must come out with all its
        // digits and no exponent or decimals.
        QVERIFY(spreadsheet::writeXlsx(path, {{"Telefon"}, {5321234567.0}, {"5321234568"}}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Answer created = createCampaign({{"name", "Tablo"},
                                               {"body", "Test"},
                                               {"source_type", "file"},
                                               {"file", file.readAll(), "numbers.xlsx"}});
        QCOMPARE(created.status, 201);
        // The title cell is not counted, which leaves the two numbers.
        QCOMPARE(created.data().value("total_recipients").toInt(), 2);
    }

    void badUploadsAreExplained_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("field");
        // Three stages at which a file can fail: its extension, its content not matching the
        // extension, and a readable file with no number in it. All are reported under the same
        // form field.
        QTest::newRow("wrong extension") << QByteArray("list.pdf") << QByteArray("5321234567") << "file";
        QTest::newRow("not a spreadsheet") << QByteArray("list.xlsx") << QByteArray("5321234567") << "file";
        QTest::newRow("no numbers") << QByteArray("list.csv") << QByteArray("a;b\n") << "file";
    }
    void badUploadsAreExplained()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, field);
        const Answer answer = createCampaign(
            {{"name", "Hatalı"}, {"body", "Test"}, {"source_type", "file"}, {"file", content, fileName}});
        QCOMPARE(answer.status, 422);
        // The errors of a field form a list; its first entry must be a message to show, not just a
        // key.
        QVERIFY(!answer.json.value("errors").toObject().value(field).toArray().first().toString().isEmpty());
    }

    void formErrorsAndLimits()
    {
        // A two-letter name, a blank body and a manual campaign without recipients: all three must
        // be reported in one answer.
        const Answer invalid = createCampaign({{"name", "ab"}, {"body", " "}, {"source_type", "manual"}});
        QCOMPARE(invalid.status, 422);
        const QJsonObject errors = invalid.json.value("errors").toObject();
        QVERIFY(errors.contains("name") && errors.contains("body") && errors.contains("manual_recipients"));

        // One byte over 10 MiB, 10485761 in all, before the form's own lines are added.
        const Answer tooLarge = createCampaign({{"name", "Büyük"},
                                                {"body", "Test"},
                                                {"source_type", "file"},
                                                {"file", QByteArray(10 * 1024 * 1024 + 1, '5'), "big.csv"}});
        QCOMPARE(tooLarge.status, 413);
        // The size is refused for the request as a whole, so the reason is in `detail` and not
        // under a form field.
        QVERIFY(!tooLarge.json.value("detail").toString().isEmpty());

        // The body opens with the right boundary but has no complete part and no closing line. A
        // form that cannot be read gives 400, while one that reads well but holds bad values gives
        // 422.
        const Answer notMultipart = m_demo->callRaw("POST", "/v1/panel/bulk-sms", "--x\r\nbroken",
                                                    "multipart/form-data; boundary=x", m_token);
        QCOMPARE(notMultipart.status, 400);
    }
};

// Supplies main() with an event loop and no GUI. The .moc file included below holds the
// meta-object code for the class above, through which Qt Test finds its private slots.
QTEST_GUILESS_MAIN(TestDemoPanel)
#include "tst_demo_panel.moc"
