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
        screensSurvive(fault,
                       {
                           {"channelsSend", showing("channelsInfo"), "channelsInfoRetry"},
                           {"channelsSettings",
                            [this] { return shows("whatsAppCard") && !shows("channelsSettingsResult"); },
                            "channelsSettingsReload"},
                           {"whatsAppQr", showing("waQrStatus")},
                       });
    }

    void sendSurvives_data() { addFaultRows(); }
    void sendSurvives()
    {
        QFETCH(QString, fault);
        openSection("channelsSend");
        actionSurvives(faultRow(fault), {[this] {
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
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    ChannelsFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_channels.moc"
