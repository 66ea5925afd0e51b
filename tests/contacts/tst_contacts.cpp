// The address book's logic against a scripted service: the list query, the form's request body and
// the contact picker's selection.
#include "ContactForm.h"
#include "ContactPickerController.h"
#include "ContactsController.h"
#include "PanelFixture.h"
#include "SnackBarHost.h"

#include <QJsonArray>
#include <QTest>
#include <QTimer>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// The list and the create use this path as it stands; update and delete append the id, as in "/7".
const QString contactsPath = QStringLiteral("/v1/panel/contacts");

// One contact as the service sends it. An empty tag becomes JSON null, whereas an empty number
// stays an empty string, which the picker test uses for a contact without a number.
QJsonObject contact(qint64 id, const QString& name, const QString& number, const QString& tag = {})
{
    return {{"id", id},
            {"name", name},
            {"msisdn", number},
            {"tag", tag.isEmpty() ? QJsonValue() : QJsonValue(tag)}};
}

// One list answer with no further page, as next_cursor is null. The stats are fixed and do not
// follow the rows: a page with one contact still reports 12, 10 and 2. Passing false for
// fullNumbers withdraws the right to see whole numbers without changing the rows.
ScriptedAnswer page(const QJsonArray& rows, bool fullNumbers = true)
{
    return ScriptedAnswer::json(
        200, QJsonObject{
                 {"data", rows},
                 {"meta", QJsonObject{{"next_cursor", QJsonValue()}, {"can_see_full_msisdn", fullNumbers}}},
                 {"stats", QJsonObject{{"total", 12}, {"active", 10}, {"opted_out", 2}}}});
}

} // namespace

// Each test scripts its answers on a new fixture. Controllers and forms are locals of the tests,
// so they are destroyed before cleanup() drops the services they point to.
class ContactsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

    void waitForRequests(qsizetype count)
    {
        QVERIFY(waitUntil([&] { return f->server.requests().size() >= count; }));
    }

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    // The search is sent trimmed and only when not blank; "all" filters send nothing; the counts and
    // the edit right come with the page.
    void listQueryAndPageInfo()
    {
        f->server.on("GET", contactsPath, page({contact(1, "Ali", "5321234567")}));
        ContactsController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.contacts()->count() == 1; }));
        ReceivedRequest first = f->server.lastRequest();
        QCOMPARE(first.queryValue("per_page"), QStringLiteral("30"));
        // Looks in the path as well as in the parsed query, so a filter sent in either place is
        // noticed. An unset filter must be absent, not sent with an empty value.
        for (const char* absent : {"search", "status", "gender", "cursor"})
            QVERIFY2(!first.path.contains(QLatin1String(absent)) &&
                         std::none_of(first.query.cbegin(), first.query.cend(),
                                      [&](const auto& item) { return item.first == QLatin1String(absent); }),
                     absent);
        QVERIFY(controller.canEdit());
        // The counts keep the order total, active, opted out, so index 2 is the opted-out count of
        // 2.
        QCOMPARE(controller.stats().at(2).toMap().value("value").toLongLong(), 2);

        controller.searchFor("  Ali  ");
        controller.selectStatus("opted_out");
        controller.selectGender("female");
        // Gender is the last filter set, so the request that carries it must carry the search and
        // the status too. This holds however many requests the three calls cause.
        QVERIFY(waitUntil([&] { return f->server.lastRequest().queryValue("gender") == u"female"; }));
        const ReceivedRequest filtered = f->server.lastRequest();
        QCOMPARE(filtered.queryValue("search"), QStringLiteral("Ali"));
        QCOMPARE(filtered.queryValue("status"), QStringLiteral("opted_out"));

        controller.searchFor("   ");
        QVERIFY(waitUntil([&] { return f->server.lastRequest().queryValue("search").isEmpty(); }));
        // Lets the last list request finish before the controller goes out of scope.
        QVERIFY(waitUntil([&] { return !controller.contacts()->loading(); }));
    }

    void listWithoutRightsHasNoActions()
    {
        // The answer has no meta object. Missing rights count as not granted, and a missing cursor
        // counts as no further page.
        f->server.on(
            "GET", contactsPath,
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{contact(1, "Ali", "532*****67")}}}));
        ContactsController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil(
            [&] { return controller.contacts()->count() == 1 && !controller.contacts()->loading(); }));
        QVERIFY(!controller.canEdit());
        QVERIFY(!controller.contacts()->hasMore());
    }

    void deleteNamesAndRow_data()
    {
        QTest::addColumn<QVariantMap>("contact");
        QTest::addColumn<QString>("name");
        // The title falls back step by step: the name if there is one, then the number, then "-".
        // The last row has an invalid name and no number key, so both count as empty.
        QTest::newRow("name") << QVariantMap{{"name", "Ali"}, {"msisdn", "5321"}} << "Ali";
        QTest::newRow("number") << QVariantMap{{"name", ""}, {"msisdn", "5321"}} << "5321";
        QTest::newRow("neither") << QVariantMap{{"name", QVariant()}} << "-";
    }
    void deleteNamesAndRow()
    {
        QFETCH(QVariantMap, contact);
        QFETCH(QString, name);
        QCOMPARE(ContactsController::displayName(contact), name);
    }

    // A second Delete while the first is on its way: each tells its own outcome. A delete whose
    // answer was lost asks for the list again, so the row does not stay as a ghost.
    void deletesKeepTheirOutcomes()
    {
        f->server.on("GET", contactsPath, page({contact(1, "Ali", "5321"), contact(2, "Veli", "5322")}));
        ScriptedAnswer slowRefusal =
            ScriptedAnswer::json(409, QJsonObject{{"message", "Kampanyada kullanılıyor"}});
        // Contact 1 is deleted first but answered last, so the two outcomes come back in the
        // opposite order to the requests.
        slowRefusal.delay = std::chrono::milliseconds(300);
        f->server.on("DELETE", contactsPath + "/1", slowRefusal);
        f->server.on("DELETE", contactsPath + "/2", ScriptedAnswer::json(200, QJsonObject{}));
        ContactsController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.contacts()->loadedOnce(); }));
        QStringList shown;
        // Collects each message as it appears. Dismissing is put off with a zero timer, so it runs
        // after the signal has been delivered, and makes room for the next message. The change
        // that leaves the bar empty is skipped by the text check.
        connect(f->snackBars(), &SnackBarHost::currentChanged, this, [&] {
            if (!f->snackBars()->text().isEmpty())
                shown.append(f->snackBars()->text());
            QTimer::singleShot(0, f->snackBars(), &SnackBarHost::dismissCurrent);
        });
        controller.remove(1);
        controller.remove(2);
        QVERIFY(waitUntil([&] { return shown.size() == 2 && !controller.deleting(); }));
        // The success for contact 2 comes first, then the refusal for contact 1 with the service's
        // own message. An outcome overwritten by the other would leave this list short.
        QCOMPARE(shown, (QStringList{qtTrId("contactsDeletedSnack"), "Kampanyada kullanılıyor"}));

        ScriptedAnswer dropped;
        // The connection closes without an answer, so the client cannot know whether the contact
        // was deleted.
        dropped.closeWithoutAnswer = true;
        f->server.on("DELETE", contactsPath + "/1", dropped);
        // A reload caused by the earlier deletes has to end before the count is taken; otherwise
        // it could pass for the one that the lost answer must cause.
        QVERIFY(waitUntil([&] { return !controller.contacts()->loading(); }));
        const qsizetype listed = f->requestsTo(contactsPath).size();
        controller.remove(1);
        // A lost answer is reported as well: it brings the third message, besides the new list
        // request.
        QVERIFY(waitUntil([&] { return shown.size() == 3; }));
        QVERIFY(waitUntil([&] { return f->requestsTo(contactsPath).size() == listed + 1; }));
    }

    // The nine keys, trimmed; a masked stored number is never sent back.
    void formBody_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("typed");
        QTest::addColumn<QJsonObject>("expected");
        // The body of a form with nothing filled in. All nine keys are present, and two of them
        // have defaults: the country is "TR" and the gender "unknown". The rows below state their
        // expected bodies as changes to this one.
        const QJsonObject empty{{"name", ""},
                                {"msisdn", ""},
                                {"tags", ""},
                                {"address_country", "TR"},
                                {"address_province", ""},
                                {"address_district", ""},
                                {"landline", ""},
                                {"sector", ""},
                                {"gender", "unknown"}};
        QJsonObject typed = empty;
        typed.insert("name", "Ali Veli");
        typed.insert("msisdn", "5321234567");
        typed.insert("tags", "vip, müşteri");
        // Tags typed as one text are trimmed at the ends only: " vip, müşteri " goes out as "vip,
        // müşteri" with its inner blank kept.
        QTest::newRow("new, trimmed, tags as one text")
            << QVariantMap()
            << QVariantMap{{"name", " Ali Veli "}, {"msisdn", " 5321234567 "}, {"tags", " vip, müşteri "}}
            << typed;

        // A stored contact with values the form has to convert: a masked number, a gender that
        // goes out as "unknown", and tags as a list, which are joined to "a,b".
        const QVariantMap masked{{"id", 7},
                                 {"name", "Ayşe"},
                                 {"msisdn", "532*****67"},
                                 {"gender", "other"},
                                 {"address_province", "izmir"},
                                 {"tags", QVariantList{"a", "b"}}};
        QJsonObject keep = empty;
        // The key is removed, not emptied. An empty msisdn would ask the service to change the
        // number, while leaving it out keeps the stored one.
        keep.remove("msisdn");
        keep.insert("name", "Ayşe");
        keep.insert("address_province", "izmir");
        keep.insert("tags", "a,b");
        QTest::newRow("masked number left out, unknown gender, odd province kept")
            << masked << QVariantMap() << keep;
        // Typing a whole number over the masked one brings the key back, so the number can still
        // be replaced by someone who could not read it.
        QJsonObject replaced = keep;
        replaced.insert("msisdn", "5329998877");
        QTest::newRow("masked number replaced")
            << masked << QVariantMap{{"msisdn", "5329998877"}} << replaced;

        // The country is changed to "DE" after the contact is loaded, and the stored province
        // "Ankara" must still be sent: a new country does not clear it.
        QJsonObject raw = empty;
        raw.insert("msisdn", "905321234567");
        raw.insert("address_country", "DE");
        raw.insert("address_province", "Ankara");
        QTest::newRow("raw number preferred, province kept across countries")
            << QVariantMap{{"id", 3},
                           {"msisdn", "905321234567"},
                           {"msisdn_raw", "905321234567"},
                           {"address_province", "Ankara"}}
            << QVariantMap{{"address_country", "DE"}} << raw;
    }
    void formBody()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, typed);
        QFETCH(QJsonObject, expected);
        ContactForm form(f->services.get());
        // An empty stored map stands for a new contact, so edit() is skipped and the form keeps
        // its defaults. The typed values are set after edit(), which would otherwise overwrite
        // them.
        if (!stored.isEmpty())
            form.edit(stored);
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            form.setValue(it.key(), it.value());
        QCOMPARE(form.requestBody(), expected);
    }

    void formSavesAndShowsFieldErrors()
    {
        // The path ends in the id of the contact being edited. The answer holds a general detail,
        // "invalid", and two messages for one field.
        f->server.on(
            "PUT", contactsPath + "/7",
            ScriptedAnswer::json(
                422, QJsonObject{{"detail", "invalid"},
                                 {"errors", QJsonObject{{"msisdn", QJsonArray{"first", "second"}}}}}));
        ContactForm form(f->services.get());
        form.edit({{"id", 7}, {"name", "Ali"}, {"msisdn", "5321234567"}});
        form.submit();
        QVERIFY(waitUntil([&] { return !form.saving() && !form.fieldErrors().isEmpty(); }));
        // The first message of the field's list is the one shown. With an error tied to a field,
        // the general form error stays empty although the answer has a detail.
        QCOMPARE(form.fieldErrors().value("msisdn").resolved(), QStringLiteral("first"));
        QVERIFY(form.formError().isEmpty());
        // This number was not masked when loaded, so it is sent back unchanged, in contrast to the
        // masked rows of formBody.
        QCOMPARE(f->server.lastRequest().json().toObject().value("msisdn").toString(),
                 QStringLiteral("5321234567"));
    }

    // A create confirms in a snack bar and its contact stays on top of the searched list until the next
    // reload, without a second row of its own; an update confirms as a save and pins nothing.
    void createdContactStaysInSight()
    {
        // This answer is tied to the search "zz" and finds nothing, so a row that appears later
        // cannot come from the list itself.
        f->server.on("GET", contactsPath, {{"search", "zz"}}, page({}));
        f->server.on("POST", contactsPath,
                     ScriptedAnswer::json(201, QJsonObject{{"data", contact(9, "Zeynep", "5320000000")}}));
        ContactsController controller(f->services.get());
        controller.start();
        controller.searchFor("zz");
        // loadedOnce() is checked too, because not loading is also true before any load has begun.
        QVERIFY(waitUntil(
            [&] { return controller.contacts()->loadedOnce() && !controller.contacts()->loading(); }));
        QCOMPARE(controller.contacts()->count(), 0);
        QVERIFY(controller.contacts()->filtered());

        ContactForm form(f->services.get());
        form.createNew();
        form.setValue("name", "Zeynep");
        form.setValue("msisdn", "5320000000");
        bool saved = false;
        // The flag is the only sign of a finished save used here. It serves both submits and
        // therefore has to be reset before the second.
        connect(&form, &FormController::saved, this, [&] { saved = true; });
        form.submit();
        QVERIFY(waitUntil([&] { return saved; }));
        QCOMPARE(f->snackBars()->text(), qtTrId("contactsCreatedSnack"));
        QVERIFY(!f->snackBars()->isError());

        // Reads the title of every row in order, so one comparison catches a missing row, a second
        // copy and a wrong position.
        const auto titles = [&] {
            QStringList shown;
            for (int row = 0; row < controller.contacts()->count(); ++row)
                shown.append(controller.contacts()->valueAt(row, "title").toString());
            return shown;
        };
        const auto settled = [&] { return !controller.contacts()->loading(); };
        // Hands over the record the service returned for the create. The scripted page is still
        // empty, so the single row "Zeynep" is the one kept in sight by this call.
        controller.contacts()->reloadShowing(form.createdRecord());
        QVERIFY(waitUntil(settled));
        QCOMPARE(titles(), QStringList{"Zeynep"});
        QCOMPARE(f->server.lastRequest().queryValue("search"), QStringLiteral("zz")); // the search stays

        // The service lists it too: shown once, on top.
        f->server.on("GET", contactsPath, {{"search", "zz"}},
                     page({contact(1, "Ali", "5321234567"), contact(9, "Zeynep", "5320000000")}));
        controller.contacts()->reloadShowing(form.createdRecord());
        QVERIFY(waitUntil([&] { return settled() && controller.contacts()->count() > 0; }));
        // The service lists Ali and then Zeynep, contact 9. The kept record takes the top and its
        // listed copy is dropped, which gives two rows, not three.
        QCOMPARE(titles(), (QStringList{"Zeynep", "Ali"}));

        f->server.on("GET", contactsPath, {{"search", "zz"}}, page({}));
        // A plain reload lets go of the kept contact: with the empty page the count has to return
        // to 0.
        controller.reload();
        QVERIFY(waitUntil([&] { return settled() && controller.contacts()->count() == 0; }));

        // The message of the create is cleared first, so the text read after the update must be
        // the update's own.
        f->snackBars()->clearAll();
        f->server.on("PUT", contactsPath + "/9",
                     ScriptedAnswer::json(200, QJsonObject{{"data", contact(9, "Zeynep", "5320000000")}}));
        // The same form object moves from creating to editing, which makes the next submit a PUT
        // to "/9" instead of a POST.
        form.edit(contact(9, "Zeynep", "5320000000").toVariantMap());
        saved = false;
        form.submit();
        QVERIFY(waitUntil([&] { return saved; }));
        QCOMPARE(f->snackBars()->text(), qtTrId("contactsSavedSnack"));
        // After an update there is no created record, so nothing would be kept on top of the list.
        QVERIFY(form.createdRecord().isEmpty());
    }

    // Select-all takes exactly the listed selectable numbers, a second press empties everything;
    // choices survive a new search; masked, missing and repeated numbers are handled.
    void pickerSelection()
    {
        // Five contacts but two numbers that can be chosen: contact 3 is masked, contact 4 has no
        // number, and contact 5 repeats the number of contact 1.
        f->server.on(
            "GET", contactsPath, {{"search", "a"}},
            page({contact(1, "Ali", "5321"), contact(2, "Ayşe", "5322", "vip"), contact(3, "Gizli", "53**"),
                  contact(4, "Yok", QString()), contact(5, "Ali 2", "5321")}));
        // Answers the requests without a search. The answer tied to "a" still wins for that
        // search, although this one is scripted later.
        f->server.on("GET", contactsPath, page({contact(9, "Zeki", "5329")}));
        ContactPickerController picker(f->services.get());
        picker.start();
        QVERIFY(waitUntil([&] { return !picker.loading() && picker.contacts().size() == 1; }));
        picker.toggle("5329");
        QCOMPARE(picker.selection(), QStringList{"5329"});

        picker.setSearch("a");
        QVERIFY(waitUntil([&] { return !picker.loading() && picker.contacts().size() == 5; }));
        QCOMPARE(picker.selection(), QStringList{"5329"}); // kept across searches
        // Index 2 is the masked contact and index 3 the one without a number. Both are listed with
        // their names but cannot be selected.
        const QVariantMap masked = picker.contacts().at(2).toMap();
        QVERIFY(!masked.value("selectable").toBool());
        const QVariantMap noNumber = picker.contacts().at(3).toMap();
        QCOMPARE(noNumber.value("title").toString(), QStringLiteral("Yok"));
        QVERIFY(!noNumber.value("selectable").toBool());
        // A contact with a tag shows both parts in its subtitle, the number first.
        QCOMPARE(picker.contacts().at(1).toMap().value("subtitle").toString(),
                 QStringLiteral("5322  •  vip"));
        // Toggling a masked number has no effect: the count stays at 1, which is the "5329" chosen
        // before the search.
        picker.toggle("53**");
        QCOMPARE(picker.selectedCount(), 1);

        // The earlier "5329" is replaced, not added to, because it is not in the current list.
        // "5321" appears once although contacts 1 and 5 share it.
        picker.toggleAll();
        QCOMPARE(picker.selection(), (QStringList{"5321", "5322"}));
        picker.toggleAll();
        QVERIFY(picker.selection().isEmpty());
    }

    // Typing quickly searches once, after the pause; a slower earlier answer never replaces a later one.
    void pickerLatestSearchWins()
    {
        f->server.on("GET", contactsPath, page({}));
        ContactPickerController picker(f->services.get());
        picker.start();
        QVERIFY(waitUntil([&] { return !picker.loading(); }));
        // Drops the opening request from the log, so the counts below cover the searches alone.
        f->server.clearLog();

        ScriptedAnswer slow = page({contact(1, "Eski", "5321")});
        // 800 ms outlasts the 400 ms wait below, so "ab" is still unanswered when "abc" is typed.
        slow.delay = std::chrono::milliseconds(800);
        f->server.on("GET", contactsPath, {{"search", "ab"}}, slow);
        f->server.on("GET", contactsPath, {{"search", "abc"}}, page({contact(2, "Yeni", "5322")}));
        picker.setSearch("a");
        picker.setSearch("ab");
        QTest::qWait(400);
        QCOMPARE(f->server.requests().size(), 1); // one search for "a" and "ab" together
        picker.setSearch("abc");
        // loading() has to end with the answer for "abc", while the one for "ab" is still
        // outstanding.
        QVERIFY(waitUntil([&] { return f->server.requests().size() == 2 && !picker.loading(); }));
        QTest::qWait(700); // the slow answer for "ab" arrives now
        QCOMPARE(picker.contacts().size(), 1);
        QCOMPARE(picker.contacts().first().toMap().value("title").toString(), QStringLiteral("Yeni"));
    }

    void pickerWithoutRightsEmptiesTheSelection()
    {
        f->server.on("GET", contactsPath, page({contact(1, "Ali", "5321")}));
        // The same contact with the same whole number, but without the right to see numbers. The
        // right is the sole difference, so the selection is emptied by it and not by a missing
        // row.
        f->server.on("GET", contactsPath, {{"search", "x"}}, page({contact(1, "Ali", "5321")}, false));
        ContactPickerController picker(f->services.get());
        picker.start();
        QVERIFY(waitUntil([&] { return !picker.loading() && picker.anySelectable(); }));
        picker.toggle("5321");
        picker.setSearch("x");
        picker.fetch();
        // Waits for the right to be withdrawn as well, as not loading could still describe the
        // time before the new request.
        QVERIFY(waitUntil([&] { return !picker.loading() && !picker.canSeeFullNumbers(); }));
        QVERIFY(picker.selection().isEmpty());
        // "5321" has no mask and could be selected a moment ago; without the right no contact can
        // be, whatever its number looks like.
        QVERIFY(!picker.anySelectable());
    }
};

QTEST_MAIN(ContactsTest)
#include "tst_contacts.moc"
