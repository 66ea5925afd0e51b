// Contacts and bulk campaigns end to end: the real client against the demo service.
#include "ProgramDriver.h"

#include <QTemporaryDir>

using namespace kalvento;
using namespace kalvento::test;

// Each test gets its own demo service from init but starts the client itself through
// signInAsAdmin. The tests share only the temporary directory, which is removed with the object.
class ContactsBulkEndToEndTest : public QObject, protected ProgramDriver {
    Q_OBJECT

    QTemporaryDir dir;

    void signInAsAdmin()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
    }

    // The items of that name that are shown.
    QList<QQuickItem*> shown(const QString& name)
    {
        // Items that exist but are hidden are left out, so an index or a count here refers to what
        // a person could see.
        QList<QQuickItem*> visible;
        for (QQuickItem* item : findAll(name))
            if (item->isVisible())
                visible.append(item);
        return visible;
    }

    void clickItem(QQuickItem* item)
    {
        // Clicks one given item, for rows that share a name and cannot be told apart by it. The
        // centre is in the item's own coordinates and has to be mapped to the scene for the
        // window's mouse event.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }

    QString detailText(const QString& name) { return find(name)->property("text").toString(); }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void threeContactsIntoTheComposer()
    {
        signInAsAdmin();
        openSection("sendSms");
        type("sendSmsRecipients", "905001112233");
        click("sendSmsPickFromContacts");
        // The loop below takes rows 0 to 2 by index, so at least three must be visible first.
        QTRY_VERIFY_WITH_TIMEOUT(shown("pickerRow").size() >= 3, 10000);
        QStringList picked;
        for (int i = 0; i < 3; ++i) {
            QQuickItem* row = shown("pickerRow").at(i);
            // The number is read from the row's model data before the click, to be compared with
            // the composer's text at the end.
            picked.append(row->property("modelData").toMap().value("number").toString());
            clickItem(row);
            // Waiting for the count after each click, 1 after the first row and 3 after the last,
            // ensures a pick has registered before the next row is looked up.
            QTRY_COMPARE(find("pickerSelectedCount")->property("text").toString(),
                         qtTrId("contactPickerSelected").arg(i + 1));
        }
        QTRY_COMPARE(find("pickerAdd")->property("text").toString(), qtTrId("contactPickerAdd").arg(3));
        click("pickerAdd");
        // The number typed by hand stays first, followed by the picked ones in click order, one to
        // a line.
        QTRY_COMPARE(find("sendSmsRecipients")->property("text").toString(),
                     (QStringList{"905001112233"} + picked).join('\n'));
    }

    void campaignFromAFileRunsToTheEndAndAnotherIsCancelled()
    {
        signInAsAdmin();
        openSection("bulkSms");
        QTRY_VERIFY(find("bulkNewTab"));

        // A CSV with a header, names and numbers.
        const QString csv = dir.filePath("liste.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ad;telefon\nAli;5321110001\nVeli;5321110002\nAyşe;5321110003\n");
        // Closing writes out the buffered text, so the form finds the whole file when it is given
        // the path. The header line is not a recipient: four lines give a total of 3 below.
        file.close();

        QObject* form = find("bulkNewTab")->findChild<QObject*>("bulkForm");
        QVERIFY(form);
        type("bulkName", "Dosya kampanyasi");
        type("bulkBody", "Merhaba");
        click("bulkSourceFile");
        // The file chooser is the desktop's; the test hands its answer to the form directly.
        QMetaObject::invokeMethod(form, "pickFile", Q_ARG(QUrl, QUrl::fromLocalFile(csv)));
        QTRY_VERIFY(find("bulkFileName")->isVisible());
        press("bulkSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("bulkCreated"), 10000);
        QTRY_VERIFY(find("bulkDetailTab")->isVisible());
        QTRY_COMPARE(detailText("bulkDetailTotal"), QStringLiteral("3"));
        // Cancel is visible while the campaign is unfinished; seeing it here gives meaning to the
        // later check that it has gone.
        QTRY_VERIFY(find("bulkDetailCancel")->isVisible());

        // Moving the service's clock lets the campaign run to its end without a real wait of that
        // length.
        demo->service().advanceClock(120000);
        QTRY_COMPARE_WITH_TIMEOUT(detailText("bulkDetailPercent"), QStringLiteral("%100"), 10000);
        QTRY_VERIFY(!find("bulkDetailCancel")->isVisible());
        QCOMPARE(detailText("bulkDetailStatus"), qtTrId("bulkListStatCompleted"));

        // A second campaign from typed numbers, cancelled while it runs.
        click("bulkTabs_0");
        type("bulkName", "Iptal edilecek");
        type("bulkBody", "Merhaba");
        click("bulkSourceManual");
        type("bulkManual", "5321110004 5321110005");
        press("bulkSubmit");
        // The first campaign's total was 3, so waiting for 2 also waits for the detail tab to
        // change to the new campaign.
        QTRY_COMPARE_WITH_TIMEOUT(detailText("bulkDetailTotal"), QStringLiteral("2"), 10000);
        QTRY_VERIFY(find("bulkDetailCancel")->isVisible());
        click("bulkDetailCancel");
        click("confirmAccept");
        QTRY_COMPARE_WITH_TIMEOUT(detailText("bulkDetailStatus"), qtTrId("bulkStatusCancelled"), 10000);
        QTRY_VERIFY(!find("bulkDetailCancel")->isVisible());

        // The list shows both, newest first.
        click("bulkTabs_1");
        // The finished and the cancelled campaign both stay listed, and no others are expected.
        QTRY_COMPARE_WITH_TIMEOUT(shown("bulkCampaignCard").size(), 2, 10000);
    }
};

QTEST_MAIN(ContactsBulkEndToEndTest)
#include "tst_e2e_contacts_bulk.moc"
