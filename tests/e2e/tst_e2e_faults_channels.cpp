/*
 * Covers loading, sending and saving in the channel screens while faults are switched on.
 * initTestCase signs in once and stores WhatsApp settings directly through the service, because
 * the composer's send button must become enabled before sendSurvives can fill the form. The rows
 * share that session and those stored identifiers, and the last test compares against the same
 * values, so the two places must agree.
 */
#include "FaultDriver.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace kalvento;
using namespace kalvento::test;

// The channel composer, channel settings and WhatsApp pairing while the service is slow, fails, drops
// the connection or limits the rate.
class ChannelsFaultsTest : public QObject, public FaultDriver {
    Q_OBJECT

    bool sent()
    {
        QQuickItem* result = find("channelsResult");
        // All four conditions are needed: the result item exists, is visible, reports success and
        // carries a message id. A failure shown in the same item does not count as sent.
        return result && result->isVisible() && result->property("success").toBool() &&
               textOf("channelsResult").contains("wamid-");
    }

private slots:
    void initTestCase()
    {
        startSignedIn("admin@kalvento.test");
        window->resize(1280, 1000);
        const Answer configured = demo->call("PUT", "/v1/panel/channels/settings/whatsapp",
                                             {{"phone_number_id", "1055512345"},
                                              {"business_account_id", "2055512345"},
                                              {"access_token", "EAAGendToEndTokenForTheDemo42"}},
                                             store->values.value("kalvento_token"));
        QCOMPARE(configured.status, 200);
    }
    // A row that failed half-way leaves no fault behind for the next.
    void init() { resetFaults(); }
    void cleanupTestCase() { finish(); }

    void loadsSurvive_data() { addFaultRows(); }
    void loadsSurvive()
    {
        QFETCH(QString, fault);
        // For the settings screen a visible card is not enough: the result text must be absent as
        // well before the screen counts as loaded.
        screensSurvive(fault,
                       {
                           {"channelsSend", showing("channelsInfo"), "channelsInfoRetry"},
                           {"channelsSettings",
                            [this] { return shows("whatsAppCard") && !shows("channelsSettingsResult"); }},
                           {"whatsAppQr", showing("waQrStatus")},
                       });
    }

    void sendSurvives_data() { addFaultRows(); }
    void sendSurvives()
    {
        QFETCH(QString, fault);
        openSection("channelsSend");
        actionSurvives(faultRow(fault), {[this] {
                                             // The button must be found and enabled before the
                                             // fields are filled, so that a row does not begin
                                             // while sending is still locked.
                                             QTRY_VERIFY_WITH_TIMEOUT(find("channelsSend") &&
                                                                          find("channelsSend")->isEnabled(),
                                                                      10000);
                                             replaceText("channelsRecipient", "905321234567");
                                             replaceText("channelsBody", "Ariza denemesi");
                                         },
                                         "channelsSend",
                                         {"channelsRecipient", "channelsBody"},
                                         [this] { return sent(); },
                                         true,
                                         countdownTexts()});
    }

    // Saving both cards after a load that failed once keeps every stored identifier: the cards are
    // not offered until the load has succeeded, so their empty fields are never sent.
    void settingsSavedAfterAFailedLoadKeepTheStoredIds()
    {
        const QString token = store->values.value("kalvento_token");
        // Gives the Telegram card a stored identifier too, so that a save made from empty fields
        // would show up as a loss in the final check.
        QCOMPARE(demo->call("PUT", "/v1/panel/channels/settings/telegram",
                            {{"default_chat_id", "-100424242"}}, token)
                     .status,
                 200);
        // Switched on before the section is opened, so that its first load is the one that fails.
        setFaults({{"fail_rate", 1}, {"fail_status", 500}});
        openSection("channelsSettings");
        QTRY_VERIFY_WITH_TIMEOUT(shows("placeholderAction"), 10000);
        // With the placeholder up, neither card offers its save button, so nothing can be saved
        // from fields that were not loaded.
        QVERIFY(!shows("waSave") && !shows("tgSave"));
        // The fault has to be off before the retry is clicked, or the second load would fail as
        // well.
        resetFaults();
        click("placeholderAction");
        // The identifier appearing in its field shows that the load has filled the card; saving
        // waits for that.
        QTRY_COMPARE_WITH_TIMEOUT(textOf("waPhoneId"), QString("1055512345"), 10000);
        press("waSave");
        QTRY_VERIFY_WITH_TIMEOUT(showsText(qtTrId("channelsWaSaved")), 10000);
        // The second card is saved after the first one's confirmation has appeared, so each
        // message is tied to its own save.
        press("tgSave");
        QTRY_VERIFY_WITH_TIMEOUT(showsText(qtTrId("channelsTgSaved")), 10000);

        // Reads the settings back from the service, since the fields on screen would not prove
        // what was stored. The token is checked only through has_token.
        const Answer stored = demo->call("GET", "/v1/panel/channels/settings", {}, token);
        QCOMPARE(stored.status, 200);
        const QJsonObject whatsApp = stored.data().value("whatsapp").toObject();
        QCOMPARE(whatsApp.value("phone_number_id").toString(), QString("1055512345"));
        QCOMPARE(whatsApp.value("business_account_id").toString(), QString("2055512345"));
        QVERIFY(whatsApp.value("has_token").toBool());
        QCOMPARE(stored.data().value("telegram").toObject().value("default_chat_id").toString(),
                 QString("-100424242"));
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    ChannelsFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_channels.moc"
