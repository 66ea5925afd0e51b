#include "ProgramDriver.h"

#include <QQuickItem>
#include <QTest>

#include <cstring>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// A write action on a section and the roles ('v'iewer, 'o'perator, 'a'dmin) it is offered to. A field
// counts as offered while it takes typing; a button while it is shown (and, for a role it is not for,
// while it is shown and enabled). Actions that the demo's data may not show at once (a row's buttons)
// are checked only for the roles that must not get them.
struct WriteAction {
    const char* section;
    const char* tab; // a tab to open first, or empty
    const char* item;
    bool field;
    const char* offeredTo;
    bool alwaysShownWhenOffered;
};

const WriteAction writeActions[] = {
    {"sendSms", "", "sendSmsSubmit", false, "oa", true},
    {"sendSms", "", "roleSendNotice", false, "v", true},
    {"bulkSms", "", "bulkSubmit", false, "oa", true},
    {"bulkSms", "", "roleSendNotice", false, "v", true},
    {"channelsSend", "", "channelsSend", false, "oa", true},
    {"channelsSettings", "", "waSave", false, "a", true},
    {"channelsSettings", "", "tgSave", false, "a", true},
    {"channelsSettings", "", "waToken", true, "a", true},
    {"channelsSettings", "", "waPhoneId", true, "a", true},
    {"channelsSettings", "", "tgDefaultChatId", true, "a", true},
    {"channelsSettings", "", "roleAdminNotice", false, "vo", true},
    {"whatsAppQr", "", "waQrConnect", false, "a", false},
    {"whatsAppQr", "", "waQrDisconnect", false, "a", false},
    {"scheduledMessages", "", "scheduledEdit", false, "oa", false},
    {"scheduledMessages", "", "scheduledCancel", false, "oa", false},
    {"contacts", "", "contactsNew", false, "oa", true},
    {"contacts", "", "contactMenu", false, "oa", true},
    {"channelsSend", "", "roleSendNotice", false, "v", true},
    {"templates", "", "templatesNew", false, "oa", true},
    {"templates", "", "templateEdit", false, "oa", true},
    {"templates", "", "templateDelete", false, "oa", true},
    {"templates", "", "templateSendWith", false, "oa", true},
    {"smsRules", "", "recordNew", false, "a", true},
    {"smsRules", "", "recordEdit", false, "a", true},
    {"smsRules", "", "recordDelete", false, "a", true},
    {"smsRules", "", "roleAdminNotice", false, "vo", true},
    {"doctors", "", "recordNew", false, "a", true},
    {"doctors", "", "recordEdit", false, "a", true},
    {"doctorCampaigns", "", "recordNew", false, "a", true},
    {"birthdays", "", "birthdaysEditSettings", false, "a", true},
    {"birthdays", "", "roleAdminNotice", false, "vo", true},
    {"payments", "", "paymentsStart", false, "a", true},
    {"payments", "", "roleAdminNotice", false, "vo", true},
    {"payments", "paymentsTabs_2", "invoiceSave", false, "a", true},
    {"payments", "paymentsTabs_2", "invoiceVkn", true, "a", true},
    {"payments", "paymentsTabs_2", "invoiceUnvan", true, "a", true},
    // Everyone keeps their own name and password; the organisation and the alert are administrators'.
    {"settings", "", "profileName", true, "voa", true},
    {"settings", "", "profileSave", false, "voa", true},
    {"settings", "", "profileTenantName", true, "a", true},
    {"settings", "settingsTabs_1", "passwordSave", false, "voa", true},
    {"settings", "settingsTabs_3", "alertSave", false, "a", true},
    {"settings", "settingsTabs_3", "alertTest", false, "a", true},
    {"settings", "settingsTabs_3", "alertThresholds", true, "a", true},
};

} // namespace

// Signed in as each role, every section offers exactly the write actions that role may perform.
class RolesTest : public QObject, public ProgramDriver {
    Q_OBJECT

    void signInAs(const QString& role)
    {
        if (role == u"operator") {
            signIn("twofactor@kalvento.test");
            QVERIFY(waitForPage(Navigator::twoFactorPage()));
            type("twoFactorCode", currentTotp());
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            signIn(role + "@kalvento.test");
        }
        QVERIFY(waitForPage(Navigator::shellPage()));
    }

    // What the person sees of that name: shown at all, and shown ready to use.
    struct Seen {
        bool shown = false;
        bool usable = false;
    };

    Seen seen(const WriteAction& action)
    {
        Seen result;
        for (QQuickItem* item : findAll(QString::fromLatin1(action.item))) {
            if (!item->isVisible() || item->opacity() == 0.0)
                continue;
            const bool takesInput = action.field ? !item->property("readOnly").toBool() : true;
            result.shown = result.shown || takesInput;
            result.usable = result.usable || (takesInput && item->isEnabled());
        }
        return result;
    }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void sectionsOfferWhatTheRoleMayDo_data()
    {
        QTest::addColumn<QString>("role");
        QTest::newRow("viewer") << "viewer";
        QTest::newRow("operator") << "operator";
        QTest::newRow("admin") << "admin";
    }

    void sectionsOfferWhatTheRoleMayDo()
    {
        QFETCH(QString, role);
        startClient();
        signInAs(role);
        const char letter = role.at(0).toLatin1();

        QStringList wrong;
        QString openSectionName;
        QString openTab;
        for (const WriteAction& action : writeActions) {
            const QString section = QString::fromLatin1(action.section);
            const QString tab = QString::fromLatin1(action.tab);
            if (section != openSectionName) {
                openSection(section);
                openSectionName = section;
                openTab.clear();
                QTRY_VERIFY_WITH_TIMEOUT(!busyShown(), 10000);
                QTest::qWait(300);
            }
            if (tab != openTab) {
                if (!tab.isEmpty()) {
                    click(tab);
                    QTRY_VERIFY_WITH_TIMEOUT(!busyShown(), 10000);
                    QTest::qWait(300);
                }
                openTab = tab;
            }
            const bool offered = std::strchr(action.offeredTo, letter) != nullptr;
            const Seen now = seen(action);
            if (!offered && now.usable)
                wrong.append(section + ": " + action.item + " is offered");
            if (offered && action.alwaysShownWhenOffered && !now.shown)
                wrong.append(section + ": " + action.item + " is missing");
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));

        // The rights go with the session.
        services->sessionController()->logOut();
        QVERIFY(waitForPage(Navigator::loginPage()));
        QVERIFY(services->roles()->readOnly());
    }
};

QTEST_MAIN(RolesTest)
#include "tst_e2e_roles.moc"
