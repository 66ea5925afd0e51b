/*
 * Drives the demo service over HTTP through DemoFixture and checks sign-in, sending, the credit
 * ledger, paging, limits, fault switches, the movable clock, restarts and the public pages. Before
 * each test init() puts a new fixture into m_demo; tests that need other limits or a state file
 * build a second one from DemoFixture::testOptions(). Tokens come from signIn() or from a login
 * step and are passed to the later calls. Beside the requests, scalar() works on the database
 * directly and advanceClock() moves the service's time, which lets a test check a rule without
 * relying on the route under test.
 */
#include "DemoFixture.h"

#include "Credentials.h"
#include "SmsParts.h"
#include "Totp.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace kalvento::demo;

namespace {

const QString admin = QStringLiteral("admin@kalvento.test");

// Builds that many different, well-formed numbers: a fixed prefix and the index padded to seven
// digits, so index 12 ends in 0000012. The padding keeps the length equal, and up to ten million
// entries no two are alike.
QJsonArray numbers(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("90532%1").arg(i, 7, 10, QLatin1Char('0')));
    return list;
}

// Counts in the database and not through the API, so it can serve as the reference for what the
// history route returns. The reason is bound twice, which lets one statement work with and without
// the filter. The join relies on a single user having the admin's address; a second one would
// count the rows twice.
qint64 ledgerRows(DemoFixture& demo, const QString& reason = {})
{
    return demo
        .scalar("SELECT count(*) FROM ledger JOIN users ON users.tenant_id = ledger.tenant_id"
                " WHERE users.email = ? AND (? = '' OR reason = ?)",
                {admin, reason, reason})
        .toLongLong();
}

// Relies on the history being ordered newest first, so a page of one row is the latest entry. A
// test that uses it must not let another ledger entry slip in between its action and this call.
QJsonObject newestLedgerRow(DemoFixture& demo, const QString& token)
{
    return demo.call("GET", "/v1/panel/balance/history?per_page=1", {}, token)
        .json.value("data")
        .toArray()
        .first()
        .toObject();
}

// Signs the two-factor user in with a recovery code; the status of the answer.
int useRecoveryCode(DemoFixture& demo, const QString& code)
{
    // Logs in again on each call, so the answer depends on the recovery code and not on a
    // challenge spent by an earlier call.
    const QString challenge = demo.login("twofactor@kalvento.test").json.value("challenge_token").toString();
    return demo
        .call("POST", "/v1/auth/two-factor/challenge",
              {{"challenge_token", challenge}, {"recovery_code", code}})
        .status;
}

} // namespace

// QTest runs the slots in the order declared here, but none builds on another: init() runs before
// every test and every data row and starts over with a new service.
class TestDemoService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void passwordStep_data();
    void passwordStep();
    void whoAmIAndBlockedTenants_data();
    void whoAmIAndBlockedTenants();
    void twoFactorCodesWorkOnce();
    void twoFactorFailuresAreCountedApart_data();
    void twoFactorFailuresAreCountedApart();
    void consentStep();
    void tokensExpireAndAreRevoked();
    void sendRejectsBadInput_data();
    void sendRejectsBadInput();
    void sendMovesCreditAndTheLedgerFollows();
    void sendRefusesViewersAndMissingCredit();
    void historyPagesToTheEnd_data();
    void historyPagesToTheEnd();
    void errorBodiesAreLocalized();
    void rateLimits();
    void rateLimitKeysCannotBeInvented_data();
    void rateLimitKeysCannotBeInvented();
    void loginLockoutHoldsForEverySpellingOfTheAddress_data();
    void loginLockoutHoldsForEverySpellingOfTheAddress();
    void faultSwitches_data();
    void faultSwitches();
    void faultSwitchesRefuseNumbersOutOfRange_data();
    void faultSwitchesRefuseNumbersOutOfRange();
    void controlCallsRefuseBrowserRequests_data();
    void controlCallsRefuseBrowserRequests();
    void restartKeepsStateWithoutSecrets();
    void timeRulesFollowTheServiceClock();
    void failedRequestLeavesNothingBehind();
    void manifestAndPages_data();
    void manifestAndPages();

private:
    // The assignment in init() builds the new fixture first and destroys the old one afterwards,
    // so for a moment two services are alive. Tests with a fixture of their own also run it next
    // to this one, so fixtures must not share a fixed port or file.
    std::unique_ptr<DemoFixture> m_demo;
};

void TestDemoService::init()
{
    m_demo = std::make_unique<DemoFixture>();
    QVERIFY(m_demo->started());
}

void TestDemoService::passwordStep_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("member"); // a non-empty text member the answer must have
    QTest::addColumn<QString>("code");   // the `status` member, when the answer has one

    // An empty password column stands for the right one, the demo password that the seeded users
    // share.
    QTest::newRow("admin") << admin << QString() << 200 << "access_token" << QString();
    QTest::newRow("two-factor") << "twofactor@kalvento.test" << QString() << 200 << "challenge_token"
                                << "two_factor_required";
    // The missing consent is answered as an error, 422, yet the body carries the token that the
    // consent step needs.
    QTest::newRow("consent") << "consent@kalvento.test" << QString() << 422 << "consent_token"
                             << "kvkk_required";
    QTest::newRow("e-mail in capitals")
        << "ADMIN@kalvento.test" << QString() << 200 << "access_token" << QString();
    // Users of blocked tenants may sign in. The refusal comes later, at the panel routes, as
    // whoAmIAndBlockedTenants() checks.
    QTest::newRow("pending tenant") << "pending@kalvento.test" << QString() << 200 << "access_token"
                                    << QString();
    QTest::newRow("suspended tenant")
        << "suspended@kalvento.test" << QString() << 200 << "access_token" << QString();
    QTest::newRow("wrong password") << admin << "Demo1234!wrong" << 401 << "detail"
                                    << "invalid_credentials";
    // An unknown address gets the same status and code as a wrong password, so the answer does not
    // tell whether an account exists.
    QTest::newRow("unknown e-mail") << "nobody@kalvento.test" << QString() << 401 << "detail"
                                    << "invalid_credentials";
}

void TestDemoService::passwordStep()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(int, status);
    QFETCH(QString, member);
    QFETCH(QString, code);

    const Answer a = m_demo->login(email, password);
    QCOMPARE(a.status, status);
    QVERIFY(!a.json.value(member).toString().isEmpty());
    if (!code.isEmpty())
        QCOMPARE(a.json.value("status").toString(), code);
    // An access token comes with its expiry, which must be a full ISO time that a client can
    // parse.
    if (member == "access_token")
        QVERIFY(QDateTime::fromString(a.json.value("expires_at").toString(), Qt::ISODateWithMs).isValid());
}

void TestDemoService::whoAmIAndBlockedTenants_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("tenantStatus");
    QTest::addColumn<bool>("setupRequired");
    // Status and code of a call that needs an active tenant, here the balance. The code stays
    // empty where the call succeeds.
    QTest::addColumn<int>("panelStatus");
    QTest::addColumn<QString>("panelCode");

    QTest::newRow("admin") << admin << "active" << false << 200 << QString();
    QTest::newRow("setup required") << "setup@kalvento.test"
                                    << "active" << true << 200 << QString();
    QTest::newRow("super admin") << "super@kalvento.test"
                                 << "active" << false << 200 << QString();
    QTest::newRow("reseller") << "reseller@kalvento.test"
                              << "active" << false << 200 << QString();
    QTest::newRow("pending") << "pending@kalvento.test"
                             << "pending_approval" << false << 403 << "pending_approval";
    QTest::newRow("suspended") << "suspended@kalvento.test"
                               << "suspended" << false << 403 << "account_suspended";
}

void TestDemoService::whoAmIAndBlockedTenants()
{
    QFETCH(QString, email);
    QFETCH(QString, tenantStatus);
    QFETCH(bool, setupRequired);
    QFETCH(int, panelStatus);
    QFETCH(QString, panelCode);

    const QString token = m_demo->signIn(email);
    QVERIFY(!token.isEmpty());

    // Who-am-I answers blocked accounts too, so that the client can say why it refuses them.
    const Answer me = m_demo->call("GET", "/v1/auth/me", {}, token);
    QCOMPARE(me.status, 200);
    const QJsonObject user = me.data().value("user").toObject();
    QCOMPARE(user.value("email").toString(), email);
    QVERIFY(user.value("id").toInteger() > 0);
    // The expected flag is taken from the address, so it must be true for the super admin's row
    // and false for the others, the reseller included.
    QCOMPARE(user.value("is_super_admin").toBool(), email.startsWith("super"));
    QCOMPARE(me.data().value("tenant").toObject().value("status").toString(), tenantStatus);
    QCOMPARE(me.data().value("two_factor_setup_required").toBool(), setupRequired);

    const Answer balance = m_demo->call("GET", "/v1/balance", {}, token);
    QCOMPARE(balance.status, panelStatus);
    // A blocked tenant gets the reason as a code. For the others the three figures must fit
    // together: available is the balance less the credit held by scheduled sends, so 100 with 8
    // reserved leaves 92.
    if (!panelCode.isEmpty())
        QCOMPARE(balance.json.value("status").toString(), panelCode);
    else
        QCOMPARE(balance.json.value("available").toInteger(),
                 balance.json.value("balance").toInteger() - balance.json.value("reserved").toInteger());
}

void TestDemoService::twoFactorCodesWorkOnce()
{
    const QString email = QStringLiteral("twofactor@kalvento.test");
    auto challenge = [this, &email] { return m_demo->login(email).json.value("challenge_token").toString(); };
    auto answer = [this](const QString& token, const QString& key, const QString& value) {
        return m_demo->call("POST", "/v1/auth/two-factor/challenge",
                            {{"challenge_token", token}, {key, value}});
    };

    // Read once and used for all three attempts, so that the refusals are about reuse. Asking
    // again could return the code of the next step.
    const QString code = m_demo->currentCode();
    const QString first = challenge();
    const Answer accepted = answer(first, "code", code);
    QCOMPARE(accepted.status, 200);
    QVERIFY(!accepted.json.value("access_token").toString().isEmpty());
    // The challenge is spent, and the same code does not open a second one.
    QCOMPARE(answer(first, "code", code).status, 401);
    // A new challenge with the old code: only the code can be the reason for this 401, while the
    // check before it also reused the challenge.
    QCOMPARE(answer(challenge(), "code", code).status, 401);

    // Recovery codes are accepted in lower case too, and each opens the account a single time,
    // even with a new challenge.
    const QString recovery = m_demo->options().recoveryCodes.at(2).toLower();
    QCOMPARE(answer(challenge(), "recovery_code", recovery).status, 200);
    QCOMPARE(answer(challenge(), "recovery_code", recovery).status, 401);

    // A challenge without any code is a validation error reported under the field code, not a
    // failed guess with 401.
    const Answer neither =
        m_demo->call("POST", "/v1/auth/two-factor/challenge", {{"challenge_token", challenge()}});
    QCOMPARE(neither.status, 422);
    QVERIFY(neither.json.value("errors").toObject().contains("code"));
}

void TestDemoService::twoFactorFailuresAreCountedApart_data()
{
    // One letter per request: P a right password (a fresh challenge), p a wrong one, x a wrong code,
    // c the right code that must be accepted, L the right code refused as locked, T the lockout time.
    QTest::addColumn<QString>("script");
    // Five wrong codes, each after a new sign-in. The sixth right password is still accepted, but
    // the right code after it is refused, so the count belongs to the account and not to the
    // challenge.
    QTest::newRow("a fresh challenge buys no further guesses") << "PxPxPxPxPxPL";
    // After the lock neither a right password nor a wrong one followed by a right one lifts it.
    QTest::newRow("five wrong codes lock the step whatever the password does") << "PxxxxxPLpPL";
    QTest::newRow("the lock ends with the lockout time") << "PxxxxxTPc";
    // Four wrong passwords and four wrong codes are eight failures. If one counter took both, it
    // would pass five and the last code would be refused.
    QTest::newRow("wrong passwords spend no code guesses") << "ppppPxxxxc";
    // Again eight wrong codes in all, but the accepted one in the middle sets the count back. A
    // new P has to follow it, because success spends the challenge.
    QTest::newRow("a right code clears the count") << "PxxxxcPxxxxc";
}

void TestDemoService::twoFactorFailuresAreCountedApart()
{
    QFETCH(QString, script);
    const QString email = QStringLiteral("twofactor@kalvento.test");
    QString challenge;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar step = script.at(i);
        // Position and letter of the step, so that a failure points into the script: "5: x" is the
        // sixth request, a wrong code.
        const QByteArray where = QByteArray::number(i) + ": " + QByteArray(1, char(step.unicode()));
        if (step == 'P' || step == 'p') {
            const Answer a =
                m_demo->login(email, step == 'P' ? QString() : QStringLiteral("Wrong-Pass-2026"));
            QVERIFY2(a.status == (step == 'P' ? 200 : 401), where.constData());
            // A wrong password leaves this empty, so in a script a code step has to come after a P
            // and not directly after a p.
            challenge = a.json.value("challenge_token").toString();
        } else if (step == 'T') {
            // The option is in seconds and the clock takes milliseconds. The cast comes before the
            // multiplication so that it is done in 64 bits.
            m_demo->service().advanceClock(qint64(m_demo->options().loginWindowSeconds) * 1000);
        } else {
            // Each right code comes from a step of its own: a code is good once.
            m_demo->service().advanceClock(31 * 1000);
            // The code follows the service clock, which has just moved by more than one
            // thirty-second step. At most five codes follow one P in these scripts, 155 seconds in
            // all, so the challenge, which lasts five minutes, does not run out on the way.
            QString code = m_demo->currentCode();
            // Moves each digit by five, modulo ten, so that all of them differ from the current
            // code: 120987 becomes 675432.
            if (step == 'x')
                for (QChar& digit : code)
                    digit = QChar('0' + (digit.digitValue() + 5) % 10);
            const Answer a = m_demo->call("POST", "/v1/auth/two-factor/challenge",
                                          {{"challenge_token", challenge}, {"code", code}});
            // A wrong code is 401, an accepted one 200. What remains is L, the right code during
            // the lock, which must answer 429 and not 401, so that the user learns to wait.
            const int expected = step == 'x' ? 401 : step == 'c' ? 200 : 429;
            QVERIFY2(a.status == expected, (where + " answered " + QByteArray::number(a.status)).constData());
            if (step == 'L')
                QVERIFY(a.header("retry-after").toInt() > 0);
        }
    }
}

void TestDemoService::consentStep()
{
    const QString email = QStringLiteral("consent@kalvento.test");
    const QString consentToken = m_demo->login(email).json.value("consent_token").toString();
    QVERIFY(!consentToken.isEmpty());

    // The consent must be given as true; an explicit false is a field error. The refusal does not
    // spend the token, since the same one is accepted below.
    const Answer declined = m_demo->call("POST", "/v1/auth/kvkk-consent",
                                         {{"consent_token", consentToken}, {"kvkk_consent", false}});
    QCOMPARE(declined.status, 422);
    QVERIFY(declined.json.value("errors").toObject().contains("kvkk_consent"));

    const QJsonObject accept{
        {"consent_token", consentToken}, {"kvkk_consent", true}, {"device_name", "Kalvento Linux"}};
    const Answer accepted = m_demo->call("POST", "/v1/auth/kvkk-consent", accept);
    QCOMPARE(accepted.status, 200);
    const QString token = accepted.json.value("access_token").toString();
    QVERIFY(!token.isEmpty());
    // The same request a second time: the consent token is spent by its first success.
    QCOMPARE(m_demo->call("POST", "/v1/auth/kvkk-consent", accept).status, 401);

    // The token from the consent step is a full access token, and the time of the consent is now
    // on record with the user.
    const Answer me = m_demo->call("GET", "/v1/auth/me", {}, token);
    QVERIFY(QDateTime::fromString(me.data().value("user").toObject().value("kvkk_consent_at").toString(),
                                  Qt::ISODateWithMs)
                .isValid());
    // Asked once only.
    QVERIFY(!m_demo->signIn(email).isEmpty());
}

// Covers the end of a token by logout; its end by age is checked in
// timeRulesFollowTheServiceClock().
void TestDemoService::tokensExpireAndAreRevoked()
{
    const QString token = m_demo->signIn(admin);
    // Shows that the token worked, so that the 401 answers below can only come from the logout.
    QCOMPARE(m_demo->call("GET", "/v1/auth/me", {}, token).status, 200);
    QCOMPARE(m_demo->call("POST", "/v1/auth/logout", {}, token).status, 204);
    QCOMPARE(m_demo->call("GET", "/v1/auth/me", {}, token).status, 401);
    QCOMPARE(m_demo->call("GET", "/v1/balance", {}, token).status, 401);
    // A revoked token cannot log out again. It is treated like one that never existed or was not
    // sent at all, as the last two calls show.
    QCOMPARE(m_demo->call("POST", "/v1/auth/logout", {}, token).status, 401);
    QCOMPARE(m_demo->call("GET", "/v1/auth/me", {}, "not-a-token").status, 401);
    QCOMPARE(m_demo->call("GET", "/v1/auth/me").status, 401);
}

void TestDemoService::sendRejectsBadInput_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QString>("field");

    const QJsonArray one = numbers(1);
    // The column named body holds the whole JSON request. The field body inside it is the message
    // text, and that is the one missing here.
    QTest::newRow("no body") << QJsonObject{{"recipients", one}} << "body";
    QTest::newRow("blank body") << QJsonObject{{"recipients", one}, {"body", "  \n "}} << "body";
    // A long GSM text has 153 characters to a part, so the seven allowed parts hold 7 x 153 = 1071
    // and one more character starts the eighth.
    QTest::newRow("8 parts") << QJsonObject{{"recipients", one}, {"body", QString(1072, 'a')}} << "body";
    // The letter ş is outside the GSM alphabet and turns the text into UCS-2, where a part holds
    // 67 characters: 7 x 67 = 469, so 470 is one too many.
    QTest::newRow("8 UCS-2 parts") << QJsonObject{{"recipients", one}, {"body", QString(470, QChar(0x15F))}}
                                   << "body";
    QTest::newRow("no recipients") << QJsonObject{{"body", "Merhaba"}} << "recipients";
    QTest::newRow("empty list") << QJsonObject{{"recipients", QJsonArray()}, {"body", "Merhaba"}}
                                << "recipients";
    // One above the limit; sendRefusesViewersAndMissingCredit() sends to exactly 1000 and is
    // accepted.
    QTest::newRow("1001 recipients") << QJsonObject{{"recipients", numbers(1001)}, {"body", "Merhaba"}}
                                     << "recipients";
    // The error key carries the index of the bad entry, counted from zero, so a client can mark
    // the second number and leave the first alone.
    QTest::newRow("not a number") << QJsonObject{{"recipients", QJsonArray{"905321112233", "abc"}},
                                                 {"body", "Merhaba"}}
                                  << "recipients.1";
    // Twelve letters where eleven are allowed. All of them are valid characters, so the length is
    // the only reason.
    QTest::newRow("long sender") << QJsonObject{{"recipients", one},
                                                {"body", "Merhaba"},
                                                {"originator", "KALVENTODEMO"}}
                                 << "originator";
    QTest::newRow("past time") << QJsonObject{{"recipients", one},
                                              {"body", "Merhaba"},
                                              {"scheduled_at", "2020-01-01T10:00:00.000Z"}}
                               << "scheduled_at";
    QTest::newRow("not a time") << QJsonObject{{"recipients", one},
                                               {"body", "Merhaba"},
                                               {"scheduled_at", "soon"}}
                                << "scheduled_at";
}

void TestDemoService::sendRejectsBadInput()
{
    QFETCH(QJsonObject, body);
    QFETCH(QString, field);

    const QString token = m_demo->signIn(admin);
    // Counted before and after, because a refused request must not leave a ledger row behind.
    const qint64 ledgerBefore = ledgerRows(*m_demo);
    const Answer a = m_demo->call("POST", "/v1/sms/send", body, token);
    QCOMPARE(a.status, 422);
    const QJsonObject errors = a.json.value("errors").toObject();
    // On failure the message lists the fields that did get an error, which shows at once whether
    // the wrong one was blamed.
    QVERIFY2(errors.contains(field), qPrintable(errors.keys().join(',')));
    QVERIFY(!errors.value(field).toArray().first().toString().isEmpty());
    QVERIFY(!a.json.value("detail").toString().isEmpty());
    QCOMPARE(ledgerRows(*m_demo), ledgerBefore);
}

void TestDemoService::sendMovesCreditAndTheLedgerFollows()
{
    const QString token = m_demo->signIn(admin);
    // Both helpers ask the service again on each call, so every comparison below sees the state
    // after the latest send.
    auto balance = [this, &token] { return m_demo->call("GET", "/v1/balance", {}, token).json; };
    auto newest = [this, &token] { return newestLedgerRow(*m_demo, token); };
    const qint64 before = balance().value("available").toInteger();
    // The seeded scheduled sends hold credit already.
    const qint64 reservedBefore = balance().value("reserved").toInteger();

    // A duplicate counts twice; 161 GSM characters are two parts.
    const QJsonArray to{"905321112233", "905321112233", "+905551112233"};
    // The 161 characters need two parts, 153 and 8, and three recipients make 3 x 2 = 6 credits.
    // The third number is written with a plus sign, which is accepted.
    const Answer sent =
        m_demo->call("POST", "/v1/sms/send", {{"recipients", to}, {"body", QString(161, 'a')}}, token);
    QCOMPARE(sent.status, 200);
    QCOMPARE(sent.data().value("recipients_count").toInt(), 3);
    QCOMPARE(sent.data().value("credits").toInt(), 6);
    QCOMPARE(balance().value("available").toInteger(), before - 6);
    QCOMPARE(newest().value("reason").toString(), QStringLiteral("send"));
    QCOMPARE(newest().value("delta").toInteger(), -6);
    // The ledger follows the balance and not the available credit, which is lower by whatever is
    // reserved.
    QCOMPARE(newest().value("balance_after").toInteger(), balance().value("balance").toInteger());

    const QString later = QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODateWithMs);
    // The letters ı and ş make this UCS-2, but 15 characters fit into one part of 70, so two
    // recipients cost 2 credits.
    const Answer scheduled = m_demo->call(
        "POST", "/v1/sms/send",
        {{"recipients", numbers(2)}, {"body", "Yarın görüşürüz"}, {"scheduled_at", later}}, token);
    QCOMPARE(scheduled.status, 200);
    QCOMPARE(scheduled.data().value("status").toString(), QStringLiteral("scheduled"));
    const QJsonObject held = balance();
    QCOMPARE(held.value("reserved").toInteger(), reservedBefore + 2);
    // 6 spent by the first send and 2 held by this one make 8. The answer to the send reports the
    // same figure, so a client need not ask for the balance again.
    QCOMPARE(held.value("available").toInteger(), before - 8);
    QCOMPARE(scheduled.data().value("available").toInteger(), before - 8);
    // A reservation holds credit without spending it: the balance it reports is the unchanged balance.
    const QJsonObject reserve = newest();
    QCOMPARE(reserve.value("reason").toString(), QStringLiteral("reserve"));
    QCOMPARE(reserve.value("delta").toInteger(), -2);
    QCOMPARE(reserve.value("balance_after").toInteger(), held.value("balance").toInteger());
}

void TestDemoService::sendRefusesViewersAndMissingCredit()
{
    // A complete and valid message, so the 403 is about the viewer's role and not about the input.
    const QJsonObject message{{"recipients", numbers(1)}, {"body", "Merhaba"}};
    QCOMPARE(m_demo->call("POST", "/v1/sms/send", message, m_demo->signIn("viewer@kalvento.test")).status,
             403);

    // The largest send there is, repeated until the credit runs out; the refused one costs nothing.
    const QString token = m_demo->signIn(admin);
    // 1071 characters are seven GSM parts, and to 1000 recipients that is 7000 credits a send.
    const QJsonObject largest{{"recipients", numbers(1000)}, {"body", QString(1071, 'a')}};
    Answer a;
    // The bound stops the test if credit never runs out. Twenty sends cost 140000 credits, so the
    // seeded credit has to stay below that for the refusal to come in time.
    for (int i = 0; i < 20; ++i) {
        a = m_demo->call("POST", "/v1/sms/send", largest, token);
        if (a.status != 200)
            break;
    }
    QCOMPARE(a.status, 422);
    QCOMPARE(a.json.value("status").toString(), QStringLiteral("insufficient_balance"));
    // Read after the refusal: it must equal the figure in the refused answer, which shows that the
    // attempt took nothing.
    const qint64 available =
        m_demo->call("GET", "/v1/balance", {}, token).json.value("available").toInteger();
    QCOMPARE(a.json.value("available").toInteger(), available);
    QCOMPARE(a.json.value("needed").toInteger(), 7000);
    QVERIFY(available < 7000);
    // The number has to appear in the text as plain digits; a thousands separator would fail here.
    QVERIFY(a.json.value("detail").toString().contains(QString::number(available)));
}

void TestDemoService::historyPagesToTheEnd_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("all") << QString();
    QTest::newRow("topup") << "topup";
    QTest::newRow("refund") << "refund";
}

void TestDemoService::historyPagesToTheEnd()
{
    QFETCH(QString, reason);
    const QString token = m_demo->signIn(admin);
    // Collects the ids of all pages, so the order is also checked across page borders.
    QList<qint64> ids;
    QString cursor;
    int pages = 0;
    // Asks for the first page without a cursor and then passes on the one from the previous
    // answer, until none is returned. The filter has to be repeated with each request.
    do {
        QString path = QStringLiteral("/v1/panel/balance/history?per_page=30");
        if (!reason.isEmpty())
            path += "&reason=" + reason;
        // The cursor goes into a query string, where characters such as + or = have a meaning of
        // their own, so it is encoded first.
        if (!cursor.isEmpty())
            path += "&cursor=" + QString::fromLatin1(QUrl::toPercentEncoding(cursor));
        const Answer page = m_demo->call("GET", path, {}, token);
        QCOMPARE(page.status, 200);
        const QJsonObject meta = page.json.value("meta").toObject();
        QCOMPARE(meta.value("per_page").toInt(), 30);
        for (const QJsonValue& row : page.json.value("data").toArray()) {
            QVERIFY(reason.isEmpty() || row.toObject().value("reason").toString() == reason);
            const qint64 id = row.toObject().value("id").toInteger();
            // Strictly falling ids prove two things at once: the newest row comes first, and no
            // row is returned twice.
            QVERIFY2(ids.isEmpty() || id < ids.last(), "newest first, no repeats");
            ids.append(id);
        }
        // The two ways of saying that there is more must agree: a cursor is a string exactly when
        // has_more is true.
        QCOMPARE(meta.value("has_more").toBool(), meta.value("next_cursor").isString());
        cursor = meta.value("next_cursor").toString();
        // Ends the loop if the cursor should stop moving forward.
        QVERIFY(++pages < 100);
    } while (!cursor.isEmpty());

    // With repeats ruled out above, the same count as in the database means that no row was
    // skipped.
    QCOMPARE(ids.size(), ledgerRows(*m_demo, reason));
    // More than three pages of 30 means more than 90 rows, so the loop really crossed several page
    // borders.
    if (reason.isEmpty())
        QVERIFY(pages > 3);
}

void TestDemoService::errorBodiesAreLocalized()
{
    const QString token = m_demo->signIn(admin);
    // Six characters, so the length is fine; Ş and İ lie outside A to Z and are the only fault.
    const QJsonObject badSender{{"recipients", numbers(1)}, {"body", "Merhaba"}, {"originator", "ŞİRKET"}};
    QSet<QString> titles, details, fieldErrors;
    // Some tags carry a region and some do not. Both forms must lead to the same set of five
    // languages.
    for (const QByteArray language : {"tr", "en-US", "de-DE", "fr", "ru-RU"}) {
        const Answer a = m_demo->call("POST", "/v1/sms/send", badSender, token, language);
        QCOMPARE(a.status, 422);
        titles.insert(a.json.value("title").toString());
        details.insert(a.json.value("detail").toString());
        // The sender error says which characters are allowed, not only how many.
        const QString sender =
            a.json.value("errors").toObject().value("originator").toArray().first().toString();
        QVERIFY2(sender.contains("A–Z") && sender.contains("11") && sender.contains("(-)"),
                 qPrintable(sender));
        fieldErrors.insert(sender);
    }
    // Five languages, five different texts: none falls back to another language.
    QCOMPARE(titles.size(), 5);
    QCOMPARE(details.size(), 5);
    QCOMPARE(fieldErrors.size(), 5);

    // The weights of the header decide; an unknown language gets English.
    const auto detail = [this, &token](const QByteArray& language) {
        // An invalid cursor is used because its error has a detail text in the language of the
        // answer, which shows the language chosen.
        return m_demo->call("GET", "/v1/panel/balance/history?cursor=garbage", {}, token, language)
            .json.value("detail")
            .toString();
    };
    // The unknown da is skipped although it weighs most, and fr with 0.8 beats ru with 0.4
    // although it comes later.
    QCOMPARE(detail("da, ru;q=0.4, fr;q=0.8"), detail("fr"));
    QCOMPARE(detail("ja"), detail("en"));
    QVERIFY(detail("tr-TR") != detail("en"));

    // Three different refusals: an unknown path is 404, a known path with the wrong method is 405,
    // and a page size of zero is a field error instead of being raised to one.
    QCOMPARE(m_demo->call("GET", "/v1/nowhere", {}, token).status, 404);
    QCOMPARE(m_demo->call("DELETE", "/v1/balance", {}, token).status, 405);
    QCOMPARE(m_demo->call("GET", "/v1/panel/balance/history?per_page=0", {}, token).status, 422);
}

void TestDemoService::rateLimits()
{
    // The limits are lowered before the fixture is built, so that two sends and three wrong
    // passwords are enough to reach them.
    DemoOptions options = DemoFixture::testOptions();
    options.sendRateLimit = 2;
    options.loginMaxFailures = 3;
    DemoFixture demo(options);
    QVERIFY(demo.started());

    const QString token = demo.signIn(admin);
    const QJsonObject message{{"recipients", numbers(1)}, {"body", "Merhaba"}};
    const Answer first = demo.call("POST", "/v1/sms/send", message, token);
    QCOMPARE(first.status, 200);
    QCOMPARE(first.header("x-ratelimit-limit"), QByteArray("2"));
    // The count includes the current request: one of two is used, one is left.
    QCOMPARE(first.header("x-ratelimit-remaining"), QByteArray("1"));
    QCOMPARE(demo.call("POST", "/v1/sms/send", message, token).status, 200);
    const Answer limited = demo.call("POST", "/v1/sms/send", message, token);
    QCOMPARE(limited.status, 429);
    QVERIFY(limited.header("retry-after").toInt() > 0);
    // The waiting time stands in the header and in the body, and the two must not differ.
    QCOMPARE(limited.json.value("retry_after").toInt(), limited.header("retry-after").toInt());
    // Reading is not a sending call and goes on.
    QCOMPARE(demo.call("GET", "/v1/balance", {}, token).status, 200);

    // A 404 and a 401 carry the limit headers as well, so refused requests are counted and
    // reported like the others.
    for (const Answer& any : {demo.call("GET", "/v1/nowhere"), demo.call("GET", "/v1/auth/me")})
        QVERIFY(!any.header("x-ratelimit-limit").isEmpty() && !any.header("x-ratelimit-reset").isEmpty());

    const QString email = QStringLiteral("viewer@kalvento.test");
    // As many failures as loginMaxFailures allows. All of them still answer 401; the lock shows
    // with the next attempt.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(demo.login(email, "wrong-password").status, 401);
    const Answer locked = demo.login(email); // the right password, too late
    QCOMPARE(locked.status, 429);
    QVERIFY(locked.header("retry-after").toInt() > 0);
    // The lock belongs to the address and not to the peer, or this sign-in from the same machine
    // would be refused as well.
    QCOMPARE(demo.login(admin).status, 200); // other addresses are unaffected
}

void TestDemoService::rateLimitKeysCannotBeInvented_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ownTokens"); // the requests carry two real tokens of one user
    QTest::newRow("invented tokens on the login route") << "/v1/auth/login" << false;
    QTest::newRow("invented tokens on a signed-in route") << "/v1/auth/me" << false;
    QTest::newRow("two tokens of one user") << "/v1/auth/me" << true;
}

// A signed-in request is counted for its user, one without a valid token for the peer that sent
// it. Were the token text itself the key, each invented token would open a new count and the limit
// would never be reached; two real tokens would likewise double a user's share.
void TestDemoService::rateLimitKeysCannotBeInvented()
{
    QFETCH(QString, path);
    QFETCH(bool, ownTokens);
    DemoOptions options = DemoFixture::testOptions();
    options.rateLimit = 4;
    DemoFixture demo(options);
    QVERIFY(demo.started());

    QStringList tokens;
    // Both sign-ins are counted for the peer, since there is no user yet. That leaves two of its
    // four requests, which is why the anonymous call at the end gets 401 and not 429.
    if (ownTokens)
        tokens = {demo.signIn(admin), demo.signIn(admin)}; // two requests of the peer's four
    // Invented tokens differ with every request, while the two real ones take turns.
    const auto request = [&](int i) {
        const QString token = ownTokens ? tokens.at(i % 2) : QStringLiteral("invented-%1").arg(i);
        const QByteArray method = path == "/v1/auth/login" ? "POST" : "GET";
        return demo.call(method, path, {{"email", admin}, {"password", "Wrong-Pass-2026"}}, token);
    };
    // Only the absence of 429 matters here. The status differs from row to row, since the token is
    // real in one and invented in the others.
    for (int i = 0; i < options.rateLimit; ++i)
        QCOMPARE_NE(request(i).status, 429);
    const Answer limited = request(options.rateLimit);
    QCOMPARE(limited.status, 429);
    QVERIFY(limited.header("retry-after").toInt() > 0);
    // The user's bucket and the peer's are apart: the peer still has what signing in left it.
    if (ownTokens)
        QCOMPARE(demo.call("GET", "/v1/auth/me").status, 401);
}

void TestDemoService::loginLockoutHoldsForEverySpellingOfTheAddress_data()
{
    QTest::addColumn<QString>("failedAs");
    QTest::addColumn<QString>("triedAs");
    // The failures are made in one spelling and the right password is tried in the other. The rows
    // cover letter case, blanks around the address and a character that folds to a plain letter.
    QTest::newRow("capitals") << "ADMIN@Kalvento.Test" << admin;
    QTest::newRow("blanks around") << admin << "  admin@kalvento.test ";
    // U+017F folds to "s", which lowering leaves alone.
    QTest::newRow("long s") << admin << QStringLiteral("admin@kalvento.te\u017Ft");
    QTest::newRow("long s, other way") << QStringLiteral("admin@kalvento.te\u017Ft") << admin;
}

void TestDemoService::loginLockoutHoldsForEverySpellingOfTheAddress()
{
    QFETCH(QString, failedAs);
    QFETCH(QString, triedAs);
    // Each spelling finds the user, so a lockout that missed one would let guessing go on.
    QCOMPARE(m_demo->login(triedAs).status, 200);
    QCOMPARE(m_demo->login(failedAs).status, 200);
    // Uses up all attempts under one spelling, so that the right password under the other must
    // already meet the lock.
    for (int i = 0; i < m_demo->options().loginMaxFailures; ++i)
        QCOMPARE(m_demo->login(failedAs, "Wrong-Pass-2026").status, 401);
    const Answer locked = m_demo->login(triedAs);
    QCOMPARE(locked.status, 429);
    QVERIFY(locked.header("retry-after").toInt() > 0);
}

void TestDemoService::faultSwitches_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("connectionDropped");
    QTest::addColumn<int>("minimumMs");

    // A fail_rate of 1 fails every request, which makes the outcome certain. The next row leaves
    // fail_status out and gets its default, 500.
    QTest::newRow("503") << QJsonObject{{"fail_rate", 1}, {"fail_status", 503}} << 503 << false << 0;
    QTest::newRow("500") << QJsonObject{{"fail_rate", 1}} << 500 << false << 0;
    QTest::newRow("forced 429") << QJsonObject{{"force_429", true}, {"retry_after", 7}} << 429 << false << 0;
    // The status of this row is not compared, because a cut connection is judged by the network
    // error instead.
    QTest::newRow("dropped") << QJsonObject{{"drop_connection", true}} << 200 << true << 0;
    QTest::newRow("latency") << QJsonObject{{"latency_ms", 300}} << 200 << false << 300;
}

void TestDemoService::faultSwitches()
{
    QFETCH(QJsonObject, faults);
    QFETCH(int, status);
    QFETCH(bool, connectionDropped);
    QFETCH(int, minimumMs);

    // Signed in while no fault is active, so that the balance request is the first one to meet it.
    const QString token = m_demo->signIn(admin);
    QCOMPARE(m_demo->call("POST", "/__demo/faults", faults).status, 200);
    const Answer a = m_demo->call("GET", "/v1/balance", {}, token);
    if (connectionDropped) {
        // The head arrives, the body is cut off.
        QCOMPARE(a.error, QNetworkReply::RemoteHostClosedError);
        QVERIFY(a.json.isEmpty());
    } else {
        QCOMPARE(a.status, status);
    }
    // Only a lower bound: a loaded machine may take longer, but an answer may not arrive before
    // the set delay.
    QVERIFY(a.elapsedMs >= minimumMs);
    // A server error carries a reference that a user can quote. The seven seconds checked below
    // come from the row's own switch.
    if (status >= 500)
        QVERIFY(a.json.value("ref").toString().startsWith("DEMO-"));
    if (status == 429)
        QCOMPARE(a.header("retry-after"), QByteArray("7"));

    // The control route answers as usual while the faults are on; otherwise they could not be
    // switched off again. A fail_rate of 1 already means all requests, so 2 is refused, and the
    // reset brings the balance back.
    QCOMPARE(m_demo->call("POST", "/__demo/faults", {{"fail_rate", 2}}).status, 422);
    QCOMPARE(m_demo->call("POST", "/__demo/faults", {{"reset", true}}).status, 200);
    QCOMPARE(m_demo->call("GET", "/v1/balance", {}, token).status, 200);
}

void TestDemoService::faultSwitchesRefuseNumbersOutOfRange_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("error");

    // 3e9 is more than a 32-bit int holds, and 1e19 in the last row is more than 64 bits hold. The
    // range must be checked on the number as it was sent, before any conversion to an integer. 1.5
    // is refused and not cut to 1.
    QTest::newRow("latency past int") << QJsonObject{{"latency_ms", 3e9}} << "latency_ms must be 0 to 600000";
    QTest::newRow("latency far below")
        << QJsonObject{{"latency_ms", -1e300}} << "latency_ms must be 0 to 600000";
    QTest::newRow("latency not whole")
        << QJsonObject{{"latency_ms", 1.5}} << "latency_ms must be 0 to 600000";
    QTest::newRow("status past int") << QJsonObject{{"fail_status", 3e9}} << "fail_status must be 500 or 503";
    QTest::newRow("status between") << QJsonObject{{"fail_status", 501}} << "fail_status must be 500 or 503";
    QTest::newRow("retry past int") << QJsonObject{{"retry_after", 1e19}} << "retry_after must be 0 to 3600";
}

void TestDemoService::faultSwitchesRefuseNumbersOutOfRange()
{
    QFETCH(QJsonObject, faults);

    FaultSwitches switches;
    // A value other than the default, so that a refused change which resets the switches would
    // show as well as one that is half applied.
    switches.latencyMs = 250;
    QString error;
    QVERIFY(!switches.apply(faults, &error));
    // QTEST compares with the column of that name in the current row, so error needs no QFETCH.
    QTEST(error, "error");
    // A refused change leaves every switch as it was.
    QCOMPARE(switches.toJson(), (FaultSwitches{250}.toJson()));
    // Over the wire it is a validation answer, not a silently wrapped value.
    const Answer answer = m_demo->call("POST", "/__demo/faults", faults);
    QCOMPARE(answer.status, 422);
    // The service has switches of its own, untouched by the local object above, so here the
    // latency is still 0.
    QCOMPARE(m_demo->call("GET", "/__demo/faults").json.value("data").toObject().value("latency_ms"), 0);
}

void TestDemoService::controlCallsRefuseBrowserRequests_data()
{
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<int>("status");

    const QByteArray json = "application/json";
    // A control call passes only with a JSON content type and without an Origin header. Browsers
    // add that header to cross-site posts, so a web page open on the same machine is turned away,
    // even with the right content type.
    QTest::newRow("page origin") << QByteArray("POST") << json << Headers{{"Origin", "http://evil.example"}}
                                 << 403;
    QTest::newRow("opaque origin") << QByteArray("POST") << json << Headers{{"Origin", "null"}} << 403;
    // Plain text and form posts are the types a page can send to another site without asking
    // first, so the type alone must stop them.
    QTest::newRow("text/plain") << QByteArray("POST") << QByteArray("text/plain") << Headers{} << 403;
    QTest::newRow("form") << QByteArray("POST") << QByteArray("application/x-www-form-urlencoded")
                          << Headers{} << 403;
    // Starts with the same letters as the accepted type, so a comparison by prefix would let it
    // pass.
    QTest::newRow("json lookalike") << QByteArray("POST") << QByteArray("application/jsonp") << Headers{}
                                    << 403;
    // Reading is held to the same rule, so a client has to name the JSON type even for a GET
    // without a body.
    QTest::newRow("read without type") << QByteArray("GET") << QByteArray() << Headers{} << 403;
    QTest::newRow("read with origin")
        << QByteArray("GET") << json << Headers{{"Origin", "http://evil.example"}} << 403;
    QTest::newRow("json") << QByteArray("POST") << json << Headers{} << 200;
    // The media type is compared without regard to case, and parameters after the semicolon are
    // ignored.
    QTest::newRow("json with charset")
        << QByteArray("POST") << QByteArray("Application/JSON; charset=utf-8") << Headers{} << 200;
    QTest::newRow("read") << QByteArray("GET") << json << Headers{} << 200;
}

void TestDemoService::controlCallsRefuseBrowserRequests()
{
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, contentType);
    // The alias is needed because the comma inside QPair would split the macro's argument in two.
    QFETCH(Headers, headers);
    QFETCH(int, status);

    const QByteArray body = method == "GET" ? QByteArray() : QByteArray(R"({"advance_seconds": 60})");
    const Answer answer = m_demo->callRaw(method, "/__demo/clock", body, contentType, {}, "en", headers);
    QCOMPARE(answer.status, status);
    if (status == 403)
        QCOMPARE(answer.json.value("status").toInt(), 403);
    // A refused call changed nothing; an accepted one moved the clock.
    const int moved = status == 200 && method == "POST" ? 60 : 0;
    // Reads the offset back through call(), whose requests satisfy the rule. It shows whether the
    // refused call was stopped before it took effect.
    QCOMPARE(m_demo->call("GET", "/__demo/clock").data().value("offset_seconds").toInt(), moved);
}

void TestDemoService::restartKeepsStateWithoutSecrets()
{
    // Declared before both fixtures, so the directory is removed only after they have closed the
    // database in it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DemoOptions options = DemoFixture::testOptions();
    options.stateFile = dir.filePath("state.db");

    QString token;
    QJsonObject balance;
    {
        // Lives in a block of its own: the first service must be gone before the second opens the
        // same file.
        DemoFixture first(options);
        QVERIFY(first.started());
        // The mask covers the group and other bits of QFileDevice::Permissions, so nothing but the
        // owner's rights may be set.
        QCOMPARE(QFile::permissions(options.stateFile) & 0x0077, QFileDevice::Permissions());
        token = first.signIn(admin);
        QCOMPARE(useRecoveryCode(first, options.recoveryCodes.first()), 200);
        QCOMPARE(first.call("POST", "/v1/sms/send", {{"recipients", numbers(4)}, {"body", "Merhaba"}}, token)
                     .status,
                 200);
        balance = first.call("GET", "/v1/balance", {}, token).json;

        // The database and its log, as they lie on the disk while the service runs.
        QByteArray onDisk;
        // The pattern also matches the side files that SQLite puts next to the database. Recent
        // writes may still be only there, so looking at the main file alone could miss a secret.
        for (const QString& name : QDir(dir.path()).entryList({"state.db*"}, QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.permissions() & 0x0077, QFileDevice::Permissions());
            onDisk += file.readAll();
        }
        QVERIFY(onDisk.contains("admin@kalvento.test")); // the bytes are readable at all
        // The tokens table holds a hash, so the token itself must not appear on the disk, nor may
        // the password or the two-factor key.
        QVERIFY(!onDisk.contains(token.toUtf8()));
        QVERIFY(!onDisk.contains(options.demoPassword.toUtf8()));
        QVERIFY(!onDisk.contains(options.totpSecret.toUtf8()));
        for (const QString& code : options.recoveryCodes) {
            QVERIFY(!onDisk.contains(code.toUtf8()));
            // Looks for the code without its dashes as well, in case that form had been stored.
            QVERIFY(!onDisk.contains(code.toUtf8().replace("-", "")));
        }
    }

    DemoFixture second(options);
    QVERIFY(second.started());
    // The token from before the restart still works, so hashes and expiry were kept and not only
    // the accounts.
    QCOMPARE(second.call("GET", "/v1/auth/me", {}, token).status, 200);
    QCOMPARE(second.call("GET", "/v1/balance", {}, token).json, balance);
    // Four recipients at one part each: the newest row is still the send made before the restart,
    // and starting again added nothing to the ledger.
    QCOMPARE(newestLedgerRow(second, token).value("delta").toInteger(), -4);
    QCOMPARE(second.login(admin).status, 200);
    // Not seeded twice, and the spent recovery code stays spent.
    QCOMPARE(second.scalar("SELECT count(*) FROM users WHERE email = ?", {admin}).toInt(), 1);
    QCOMPARE(useRecoveryCode(second, options.recoveryCodes.first()), 401);
}

void TestDemoService::timeRulesFollowTheServiceClock()
{
    DemoOptions options = DemoFixture::testOptions();
    // The limits end at different times: a minute for sends, five for the two-factor step, an hour
    // for the token. Each move of the clock below ends some of them and leaves others standing.
    options.tokenTtlSeconds = 3600;
    options.sendRateLimit = 1;
    options.loginMaxFailures = 2;
    DemoFixture demo(options);
    QVERIFY(demo.started());
    // Moves the time through the control route and in seconds, unlike service().advanceClock(),
    // which takes milliseconds.
    auto advance = [&demo](qint64 seconds) {
        return demo.call("POST", "/__demo/clock", {{"advance_seconds", seconds}});
    };

    const QString token = demo.signIn(admin);
    const QString challenge = demo.login("twofactor@kalvento.test").json.value("challenge_token").toString();
    for (int i = 0; i < 2; ++i)
        QCOMPARE(demo.login("viewer@kalvento.test", "wrong-password").status, 401);
    QCOMPARE(demo.login("viewer@kalvento.test").status, 429);
    const QJsonObject message{{"recipients", numbers(1)}, {"body", "Merhaba"}};
    QCOMPARE(demo.call("POST", "/v1/sms/send", message, token).status, 200);
    QCOMPARE(demo.call("POST", "/v1/sms/send", message, token).status, 429);

    // Six minutes on: the two-factor step (five minutes) has run out, the rest still holds.
    const QDateTime before = demo.service().now();
    // 360 seconds are more than the 300 of the two-factor step and well below the 3600 of the
    // token.
    const Answer moved = advance(360);
    QCOMPARE(moved.status, 200);
    QCOMPARE(moved.data().value("offset_seconds").toInt(), 360);
    // At least and not exactly, because real time also passes between the two readings.
    QVERIFY(QDateTime::fromString(moved.data().value("now").toString(), Qt::ISODateWithMs) >=
            before.addSecs(360));
    // The code is current, so the age of the challenge is the only reason for the refusal, and it
    // has a status of its own that a client can act on.
    const Answer expired = demo.call("POST", "/v1/auth/two-factor/challenge",
                                     {{"challenge_token", challenge}, {"code", demo.currentCode()}});
    QCOMPARE(expired.json.value("status").toString(), QStringLiteral("step_expired"));
    QCOMPARE(demo.call("GET", "/v1/auth/me", {}, token).status, 200);
    // The send window (a minute) has started anew.
    QCOMPARE(demo.call("POST", "/v1/sms/send", message, token).status, 200);

    // Past the sign-in lockout window and the token's lifetime: the expired token is dropped at once.
    const auto tokenRows = [&demo, &token] {
        // Looks the token up by its hash, which is the form the table stores.
        return demo.scalar("SELECT count(*) FROM tokens WHERE token_hash = ?", {secretHash(token)}).toInt();
    };
    QCOMPARE(tokenRows(), 1);
    QCOMPARE(advance(3600).status, 200);
    // Read before any request presents the token again, so it was the move of the clock that
    // removed the row and not a failed use.
    QCOMPARE(tokenRows(), 0);
    QCOMPARE(demo.login("viewer@kalvento.test").status, 200);
    QCOMPARE(demo.call("GET", "/v1/auth/me", {}, token).status, 401);

    QCOMPARE(advance(-5).status, 422); // time never runs backwards
    // 360 + 3600 = 3960; the refused step back has not changed the sum.
    QCOMPARE(demo.call("GET", "/__demo/clock").data().value("offset_seconds").toInt(), 3960);
}

void TestDemoService::failedRequestLeavesNothingBehind()
{
    const QString token = m_demo->signIn(admin);
    const QJsonObject balance = m_demo->call("GET", "/v1/balance", {}, token).json;
    // Taken before the failing send, together with the balance, since both must be unchanged after
    // it.
    const qint64 messages = m_demo->scalar("SELECT count(*) FROM messages").toLongLong();

    // The message row goes in first; the ledger row after it is refused.
    m_demo->scalar("CREATE TEMP TRIGGER refuse_ledger BEFORE INSERT ON ledger"
                   " BEGIN SELECT RAISE(ABORT, 'ledger refused'); END");
    // A temporary trigger exists only for the connection that created it, so this works because
    // scalar() uses the service's own connection.
    const Answer failed =
        m_demo->call("POST", "/v1/sms/send", {{"recipients", numbers(3)}, {"body", "Merhaba"}}, token);
    QCOMPARE(failed.status, 500);
    QVERIFY(failed.json.value("ref").toString().startsWith("DEMO-"));
    // The message row had already been inserted when the ledger refused, so an unchanged count
    // means that the whole request was rolled back.
    QCOMPARE(m_demo->scalar("SELECT count(*) FROM messages").toLongLong(), messages);
    QCOMPARE(m_demo->call("GET", "/v1/balance", {}, token).json, balance);

    // With the trigger gone the same send goes through, which shows that the failure left no open
    // transaction behind. It adds one message row, although there are three recipients.
    m_demo->scalar("DROP TRIGGER refuse_ledger");
    QCOMPARE(
        m_demo->call("POST", "/v1/sms/send", {{"recipients", numbers(3)}, {"body", "Merhaba"}}, token).status,
        200);
    QCOMPARE(m_demo->scalar("SELECT count(*) FROM messages").toLongLong(), messages + 1);
}

void TestDemoService::manifestAndPages_data()
{
    QTest::addColumn<QString>("path");
    // Pages that open without signing in. The path is also the row's name, so a failure tells
    // which page it was.
    for (const char* path :
         {"/indir", "/kvkk", "/register", "/sifremi-unuttum", "/ayarlar/iki-adimli-dogrulama"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestDemoService::manifestAndPages()
{
    QFETCH(QString, path);
    const Answer page = m_demo->call("GET", path);
    QCOMPARE(page.status, 200);
    QVERIFY(page.header("content-type").startsWith("text/html"));
    QVERIFY(page.body.contains("<h1>"));
    // The language attribute alone could change while the text stays the same, so the bodies are
    // compared too.
    const Answer russian = m_demo->call("GET", path, {}, {}, "ru");
    QVERIFY(russian.body.contains("<html lang=\"ru\">"));
    QVERIFY(russian.body != page.body);

    DemoOptions options = DemoFixture::testOptions();
    // An arbitrary number: finding it in the manifest proves that the build comes from the option
    // and is not a fixed value.
    options.manifestBuild = 57;
    DemoFixture demo(options);
    QVERIFY(demo.started());
    const QJsonObject release = demo.call("GET", "/downloads/version.json")
                                    .json.value("platforms")
                                    .toObject()
                                    .value("linux")
                                    .toObject();
    QCOMPARE(release.value("build").toInt(), 57);
    QCOMPARE(release.value("status").toString(), QStringLiteral("ready"));
    QVERIFY(!release.value("version").toString().isEmpty());
}

// Creates the application object whose event loop the network replies depend on.
QTEST_MAIN(TestDemoService)
#include "tst_demo_service.moc"
