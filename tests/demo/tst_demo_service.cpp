#include "DemoFixture.h"

#include "SmsParts.h"
#include "Totp.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kalvento::demo;

namespace {

const QString admin = QStringLiteral("admin@kalvento.test");

QJsonArray numbers(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("90532%1").arg(i, 7, 10, QLatin1Char('0')));
    return list;
}

QString currentCode(const DemoOptions& options)
{
    return totpCode(base32Decode(options.totpSecret).value_or(QByteArray()),
                    totpStep(QDateTime::currentSecsSinceEpoch()));
}

qint64 ledgerCount(DemoService& service, qint64 tenantId, const QString& reason = {})
{
    qint64 count = 0;
    for (const LedgerEntry& e : service.state().ledger)
        count += e.tenantId == tenantId && (reason.isEmpty() || e.reason == reason) ? 1 : 0;
    return count;
}

} // namespace

class TestDemoService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void passwordStep_data();
    void passwordStep();
    void whoAmIAndBlockedTenants_data();
    void whoAmIAndBlockedTenants();
    void twoFactorCodesWorkOnce();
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
    void faultSwitches_data();
    void faultSwitches();
    void restartKeepsStateWithoutSecrets();
    void manifestAndPages_data();
    void manifestAndPages();

private:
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

    QTest::newRow("admin") << admin << QString() << 200 << "access_token" << QString();
    QTest::newRow("two-factor") << "twofactor@kalvento.test" << QString() << 200 << "challenge_token"
                                << "two_factor_required";
    QTest::newRow("consent") << "consent@kalvento.test" << QString() << 422 << "consent_token"
                             << "kvkk_required";
    QTest::newRow("e-mail in capitals")
        << "ADMIN@kalvento.test" << QString() << 200 << "access_token" << QString();
    QTest::newRow("pending tenant") << "pending@kalvento.test" << QString() << 200 << "access_token"
                                    << QString();
    QTest::newRow("suspended tenant")
        << "suspended@kalvento.test" << QString() << 200 << "access_token" << QString();
    QTest::newRow("wrong password") << admin << "Demo1234!wrong" << 401 << "detail"
                                    << "invalid_credentials";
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
    if (member == "access_token")
        QVERIFY(QDateTime::fromString(a.json.value("expires_at").toString(), Qt::ISODateWithMs).isValid());
}

void TestDemoService::whoAmIAndBlockedTenants_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("tenantStatus");
    QTest::addColumn<bool>("setupRequired");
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
    QCOMPARE(user.value("is_super_admin").toBool(), email.startsWith("super"));
    QCOMPARE(me.data().value("tenant").toObject().value("status").toString(), tenantStatus);
    QCOMPARE(me.data().value("two_factor_setup_required").toBool(), setupRequired);

    const Answer balance = m_demo->call("GET", "/v1/balance", {}, token);
    QCOMPARE(balance.status, panelStatus);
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

    const QString code = currentCode(m_demo->options());
    const QString first = challenge();
    const Answer accepted = answer(first, "code", code);
    QCOMPARE(accepted.status, 200);
    QVERIFY(!accepted.json.value("access_token").toString().isEmpty());
    // The challenge is spent, and the same code does not open a second one.
    QCOMPARE(answer(first, "code", code).status, 401);
    QCOMPARE(answer(challenge(), "code", code).status, 401);

    const QString recovery = m_demo->options().recoveryCodes.at(2).toLower();
    QCOMPARE(answer(challenge(), "recovery_code", recovery).status, 200);
    QCOMPARE(answer(challenge(), "recovery_code", recovery).status, 401);

    const Answer neither =
        m_demo->call("POST", "/v1/auth/two-factor/challenge", {{"challenge_token", challenge()}});
    QCOMPARE(neither.status, 422);
    QVERIFY(neither.json.value("errors").toObject().contains("code"));
}

void TestDemoService::consentStep()
{
    const QString email = QStringLiteral("consent@kalvento.test");
    const QString consentToken = m_demo->login(email).json.value("consent_token").toString();
    QVERIFY(!consentToken.isEmpty());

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
    QCOMPARE(m_demo->call("POST", "/v1/auth/kvkk-consent", accept).status, 401);

    const Answer me = m_demo->call("GET", "/v1/auth/me", {}, token);
    QVERIFY(QDateTime::fromString(me.data().value("user").toObject().value("kvkk_consent_at").toString(),
                                  Qt::ISODateWithMs)
                .isValid());
    // Asked once only.
    QVERIFY(!m_demo->signIn(email).isEmpty());
}

void TestDemoService::tokensExpireAndAreRevoked()
{
    const QString token = m_demo->signIn(admin);
    QCOMPARE(m_demo->call("GET", "/v1/auth/me", {}, token).status, 200);
    QCOMPARE(m_demo->call("POST", "/v1/auth/logout", {}, token).status, 204);
    QCOMPARE(m_demo->call("GET", "/v1/auth/me", {}, token).status, 401);
    QCOMPARE(m_demo->call("GET", "/v1/balance", {}, token).status, 401);
    QCOMPARE(m_demo->call("POST", "/v1/auth/logout", {}, token).status, 401);
    QCOMPARE(m_demo->call("GET", "/v1/auth/me", {}, "not-a-token").status, 401);
    QCOMPARE(m_demo->call("GET", "/v1/auth/me").status, 401);

    DemoOptions shortLived = DemoFixture::testOptions();
    shortLived.tokenTtlSeconds = 1;
    DemoFixture demo(shortLived);
    QVERIFY(demo.started());
    const QString brief = demo.signIn(admin);
    QCOMPARE(demo.call("GET", "/v1/auth/me", {}, brief).status, 200);
    QTest::qWait(1200);
    QCOMPARE(demo.call("GET", "/v1/auth/me", {}, brief).status, 401);
}

void TestDemoService::sendRejectsBadInput_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QString>("field");

    const QJsonArray one = numbers(1);
    QTest::newRow("no body") << QJsonObject{{"recipients", one}} << "body";
    QTest::newRow("blank body") << QJsonObject{{"recipients", one}, {"body", "  \n "}} << "body";
    QTest::newRow("8 parts") << QJsonObject{{"recipients", one}, {"body", QString(1072, 'a')}} << "body";
    QTest::newRow("8 UCS-2 parts") << QJsonObject{{"recipients", one}, {"body", QString(470, QChar(0x15F))}}
                                   << "body";
    QTest::newRow("no recipients") << QJsonObject{{"body", "Merhaba"}} << "recipients";
    QTest::newRow("empty list") << QJsonObject{{"recipients", QJsonArray()}, {"body", "Merhaba"}}
                                << "recipients";
    QTest::newRow("1001 recipients") << QJsonObject{{"recipients", numbers(1001)}, {"body", "Merhaba"}}
                                     << "recipients";
    QTest::newRow("not a number") << QJsonObject{{"recipients", QJsonArray{"905321112233", "abc"}},
                                                 {"body", "Merhaba"}}
                                  << "recipients.1";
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
    const qint64 ledgerBefore = m_demo->service().state().ledger.size();
    const Answer a = m_demo->call("POST", "/v1/sms/send", body, token);
    QCOMPARE(a.status, 422);
    const QJsonObject errors = a.json.value("errors").toObject();
    QVERIFY2(errors.contains(field), qPrintable(errors.keys().join(',')));
    QVERIFY(!errors.value(field).toArray().first().toString().isEmpty());
    QVERIFY(!a.json.value("detail").toString().isEmpty());
    QCOMPARE(m_demo->service().state().ledger.size(), ledgerBefore);
}

void TestDemoService::sendMovesCreditAndTheLedgerFollows()
{
    const QString token = m_demo->signIn(admin);
    auto balance = [this, &token] { return m_demo->call("GET", "/v1/balance", {}, token).json; };
    auto newest = [this, &token] {
        return m_demo->call("GET", "/v1/panel/balance/history?per_page=1", {}, token)
            .json.value("data")
            .toArray()
            .first()
            .toObject();
    };
    const qint64 before = balance().value("available").toInteger();

    // A duplicate counts twice; 161 GSM characters are two parts.
    const QJsonArray to{"905321112233", "905321112233", "+905551112233"};
    const Answer sent =
        m_demo->call("POST", "/v1/sms/send", {{"recipients", to}, {"body", QString(161, 'a')}}, token);
    QCOMPARE(sent.status, 200);
    QCOMPARE(sent.data().value("recipients_count").toInt(), 3);
    QCOMPARE(sent.data().value("credits").toInt(), 6);
    QCOMPARE(balance().value("available").toInteger(), before - 6);
    QCOMPARE(newest().value("reason").toString(), QStringLiteral("send"));
    QCOMPARE(newest().value("delta").toInteger(), -6);
    QCOMPARE(newest().value("balance_after").toInteger(), balance().value("balance").toInteger());

    const QString later = QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODateWithMs);
    const Answer scheduled = m_demo->call(
        "POST", "/v1/sms/send",
        {{"recipients", numbers(2)}, {"body", "Yarın görüşürüz"}, {"scheduled_at", later}}, token);
    QCOMPARE(scheduled.status, 200);
    QCOMPARE(scheduled.data().value("status").toString(), QStringLiteral("scheduled"));
    const QJsonObject held = balance();
    QCOMPARE(held.value("reserved").toInteger(), 2);
    QCOMPARE(held.value("available").toInteger(), before - 8);
    QCOMPARE(newest().value("reason").toString(), QStringLiteral("reserve"));
}

void TestDemoService::sendRefusesViewersAndMissingCredit()
{
    const QJsonObject message{{"recipients", numbers(1)}, {"body", "Merhaba"}};
    QCOMPARE(m_demo->call("POST", "/v1/sms/send", message, m_demo->signIn("viewer@kalvento.test")).status,
             403);

    // The largest send there is, repeated until the credit runs out; the refused one costs nothing.
    const QString token = m_demo->signIn(admin);
    const QJsonObject largest{{"recipients", numbers(1000)}, {"body", QString(1071, 'a')}};
    Answer a;
    for (int i = 0; i < 20; ++i) {
        a = m_demo->call("POST", "/v1/sms/send", largest, token);
        if (a.status != 200)
            break;
    }
    QCOMPARE(a.status, 422);
    QCOMPARE(a.json.value("status").toString(), QStringLiteral("insufficient_balance"));
    const qint64 available =
        m_demo->call("GET", "/v1/balance", {}, token).json.value("available").toInteger();
    QCOMPARE(a.json.value("available").toInteger(), available);
    QCOMPARE(a.json.value("needed").toInteger(), 7000);
    QVERIFY(available < 7000);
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
    const qint64 tenantId = m_demo->service().state().userByEmail(admin)->tenantId;

    QList<qint64> ids;
    QString cursor;
    int pages = 0;
    do {
        QString path = QStringLiteral("/v1/panel/balance/history?per_page=30");
        if (!reason.isEmpty())
            path += "&reason=" + reason;
        if (!cursor.isEmpty())
            path += "&cursor=" + QString::fromLatin1(QUrl::toPercentEncoding(cursor));
        const Answer page = m_demo->call("GET", path, {}, token);
        QCOMPARE(page.status, 200);
        const QJsonObject meta = page.json.value("meta").toObject();
        QCOMPARE(meta.value("per_page").toInt(), 30);
        for (const QJsonValue& row : page.json.value("data").toArray()) {
            QVERIFY(reason.isEmpty() || row.toObject().value("reason").toString() == reason);
            const qint64 id = row.toObject().value("id").toInteger();
            QVERIFY2(ids.isEmpty() || id < ids.last(), "newest first, no repeats");
            ids.append(id);
        }
        QCOMPARE(meta.value("has_more").toBool(), meta.value("next_cursor").isString());
        cursor = meta.value("next_cursor").toString();
        QVERIFY(++pages < 100);
    } while (!cursor.isEmpty());

    QCOMPARE(ids.size(), ledgerCount(m_demo->service(), tenantId, reason));
    if (reason.isEmpty())
        QVERIFY(pages > 3);
}

void TestDemoService::errorBodiesAreLocalized()
{
    const QString token = m_demo->signIn(admin);
    const Answer tr = m_demo->call("GET", "/v1/panel/balance/history?cursor=garbage", {}, token, "tr");
    const Answer en = m_demo->call("GET", "/v1/panel/balance/history?cursor=garbage", {}, token, "en-US");
    QCOMPARE(tr.status, 422);
    QCOMPARE(en.status, 422);
    QVERIFY(tr.json.value("errors").toObject().contains("cursor"));
    QVERIFY(!tr.json.value("title").toString().isEmpty());
    QVERIFY(tr.json.value("detail").toString() != en.json.value("detail").toString());

    QCOMPARE(m_demo->call("GET", "/v1/nowhere", {}, token).status, 404);
    QCOMPARE(m_demo->call("DELETE", "/v1/balance", {}, token).status, 405);
    QCOMPARE(m_demo->call("GET", "/v1/panel/balance/history?per_page=0", {}, token).status, 422);
}

void TestDemoService::rateLimits()
{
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
    QCOMPARE(first.header("x-ratelimit-remaining"), QByteArray("1"));
    QCOMPARE(demo.call("POST", "/v1/sms/send", message, token).status, 200);
    const Answer limited = demo.call("POST", "/v1/sms/send", message, token);
    QCOMPARE(limited.status, 429);
    QVERIFY(limited.header("retry-after").toInt() > 0);
    QCOMPARE(limited.json.value("retry_after").toInt(), limited.header("retry-after").toInt());
    // Reading is not a sending call and goes on.
    QCOMPARE(demo.call("GET", "/v1/balance", {}, token).status, 200);

    for (const Answer& any : {demo.call("GET", "/v1/nowhere"), demo.call("GET", "/v1/auth/me")})
        QVERIFY(!any.header("x-ratelimit-limit").isEmpty() && !any.header("x-ratelimit-reset").isEmpty());

    const QString email = QStringLiteral("viewer@kalvento.test");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(demo.login(email, "wrong-password").status, 401);
    const Answer locked = demo.login(email); // the right password, too late
    QCOMPARE(locked.status, 429);
    QVERIFY(locked.header("retry-after").toInt() > 0);
    QCOMPARE(demo.login(admin).status, 200); // other addresses are unaffected
}

void TestDemoService::faultSwitches_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("connectionDropped");
    QTest::addColumn<int>("minimumMs");

    QTest::newRow("503") << QJsonObject{{"fail_rate", 1}, {"fail_status", 503}} << 503 << false << 0;
    QTest::newRow("500") << QJsonObject{{"fail_rate", 1}} << 500 << false << 0;
    QTest::newRow("forced 429") << QJsonObject{{"force_429", true}, {"retry_after", 7}} << 429 << false << 0;
    QTest::newRow("dropped") << QJsonObject{{"drop_connection", true}} << 200 << true << 0;
    QTest::newRow("latency") << QJsonObject{{"latency_ms", 300}} << 200 << false << 300;
}

void TestDemoService::faultSwitches()
{
    QFETCH(QJsonObject, faults);
    QFETCH(int, status);
    QFETCH(bool, connectionDropped);
    QFETCH(int, minimumMs);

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
    QVERIFY(a.elapsedMs >= minimumMs);
    if (status >= 500)
        QVERIFY(a.json.value("ref").toString().startsWith("DEMO-"));
    if (status == 429)
        QCOMPARE(a.header("retry-after"), QByteArray("7"));

    QCOMPARE(m_demo->call("POST", "/__demo/faults", {{"fail_rate", 2}}).status, 422);
    QCOMPARE(m_demo->call("POST", "/__demo/faults", {{"reset", true}}).status, 200);
    QCOMPARE(m_demo->call("GET", "/v1/balance", {}, token).status, 200);
}

void TestDemoService::restartKeepsStateWithoutSecrets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DemoOptions options = DemoFixture::testOptions();
    options.stateFile = dir.filePath("state.json");

    QString token;
    QJsonObject balance;
    {
        DemoFixture first(options);
        QVERIFY(first.started());
        token = first.signIn(admin);
        QCOMPARE(first.call("POST", "/v1/sms/send", {{"recipients", numbers(4)}, {"body", "Merhaba"}}, token)
                     .status,
                 200);
        balance = first.call("GET", "/v1/balance", {}, token).json;
    }

    QFile file(options.stateFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(!saved.contains(token.toUtf8()));
    QVERIFY(!saved.contains(options.demoPassword.toUtf8()));
    QVERIFY(!saved.contains(options.recoveryCodes.first().toUtf8()));

    DemoFixture second(options);
    QVERIFY(second.started());
    QCOMPARE(second.call("GET", "/v1/auth/me", {}, token).status, 200);
    QCOMPARE(second.call("GET", "/v1/balance", {}, token).json, balance);
    const QJsonObject newest = second.call("GET", "/v1/panel/balance/history?per_page=1", {}, token)
                                   .json.value("data")
                                   .toArray()
                                   .first()
                                   .toObject();
    QCOMPARE(newest.value("delta").toInteger(), -4);
    QCOMPARE(second.login(admin).status, 200);
}

void TestDemoService::manifestAndPages_data()
{
    QTest::addColumn<QString>("path");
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

    DemoOptions options = DemoFixture::testOptions();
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

QTEST_MAIN(TestDemoService)
#include "tst_demo_service.moc"
