// The table of who may call which route: the router obeys it for every seeded role, every route has
// a row, and the README shows the table as it is.

#include "AccessTable.h"
#include "DemoFixture.h"

#include <QFile>
#include <QRegularExpression>

using namespace kalvento::demo;

namespace {

// `role` and `reseller` must agree with what the service seeds for `email`: the expected answers
// are computed from them, the real ones from the seeded account.
struct SeededUser {
    const char* email;
    const char* role;
    bool reseller;
};

// One user of every role, in a plain tenant and in the reseller tenant.
constexpr SeededUser seededUsers[] = {
    {"super@kalvento.test", "super_admin", false},     {"admin@kalvento.test", "admin", false},
    {"consent@kalvento.test", "operator", false},      {"viewer@kalvento.test", "viewer", false},
    {"reseller@kalvento.test", "admin", true},         {"reseller-operator@kalvento.test", "operator", true},
    {"reseller-viewer@kalvento.test", "viewer", true},
};

// A path the pattern matches, its groups filled with plausible values.
QString concretePath(QString pattern)
{
    // These are literal text replacements, not regex matches. A pattern with a group not listed
    // here would keep its parentheses in the path, so a new kind of group needs its own line.
    pattern.replace(QLatin1String("([0-9]{1,18})"), QLatin1String("1"))
        .replace(QLatin1String("(\\d+)"), QLatin1String("1"))
        .replace(QLatin1String("(whatsapp|telegram)"), QLatin1String("whatsapp"))
        .replace(QLatin1String("(KV-[A-Za-z0-9]+)"), QLatin1String("KV-NONE1"));
    return pattern;
}

// Gives the kind of access a route must be registered with for its row's rule. Every rule not
// named here counts as a panel rule, so a new one that is not needs its own case.
Access accessOf(Rule rule)
{
    switch (rule) {
    case Rule::Anyone:
        return Access::Public;
    case Rule::Local:
        return Access::Loopback;
    case Rule::SignedIn:
        return Access::SignedIn;
    default:
        return Access::Panel;
    }
}

} // namespace

class TestDemoAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;

    // A token of `email`, through the consent step when the user has not consented yet.
    QString signIn(const QString& email)
    {
        // The login answer carries a consent token or an access token. If it has neither, the
        // result is an empty string.
        const Answer login = demo->login(email);
        const QString consent = login.json.value("consent_token").toString();
        if (consent.isEmpty())
            return login.json.value("access_token").toString();
        return demo
            ->call("POST", "/v1/auth/kvkk-consent", {{"consent_token", consent}, {"kvkk_consent", true}})
            .json.value("access_token")
            .toString();
    }

private slots:
    // Qt Test runs this before each test function and each data row, so every one gets a service
    // of its own. If the check fails, the test function is not run.
    void init()
    {
        DemoOptions options = DemoFixture::testOptions();
        // The role test sends one call per user for nearly every row; a limit reached on the way
        // would replace the status it looks for.
        options.rateLimit = 100000;
        options.sendRateLimit = 100000;
        demo = std::make_unique<DemoFixture>(options);
        QVERIFY(demo->started());
    }

    void cleanup() { demo.reset(); }

    // A route added without a row (or a row left behind by a removed route) fails here.
    void everyRouteHasItsRow()
    {
        const QList<Route>& routes = demo->service().router().routes();
        for (const Route& route : routes) {
            const QString name = QString::fromLatin1(route.method) + QLatin1Char(' ') + route.source;
            // A null `rule` means the router found no row. The check returns from the test, which
            // keeps the next line from dereferencing it.
            QVERIFY2(route.rule, qPrintable(name + " has no row in the access table"));
            QVERIFY2(accessOf(route.rule->rule) == route.access,
                     qPrintable(name + " is registered with another kind of access than its row"));
        }
        for (const AccessRow& row : accessTable()) {
            // Compares addresses, not contents, so `accessTable()` must hand out the same rows the
            // router points to. A second row for the same route is noticed too, as no route points
            // to it.
            const bool registered =
                std::any_of(routes.begin(), routes.end(), [&](const Route& r) { return r.rule == &row; });
            QVERIFY2(registered, qPrintable(QStringLiteral("%1 %2 has a row but no route")
                                                .arg(QLatin1String(row.method), QLatin1String(row.pattern))));
        }
        // Catches two routes sharing one row: three routes on two rows would pass both loops but
        // fail here.
        QCOMPARE(routes.size(), accessTable().size());
    }

    // Every route with every seeded role: refused ones answer the usual 403, allowed ones anything else.
    void everyRoleGetsWhatTheTableSays()
    {
        QHash<QString, QString> tokens;
        for (const SeededUser& u : seededUsers) {
            tokens.insert(u.email, signIn(u.email));
            // `call` sends no Authorization header for an empty token, so a failed sign-in would
            // otherwise look like a fault of the table.
            QVERIFY2(!tokens.value(u.email).isEmpty(), u.email);
        }
        int refused = 0;
        for (const AccessRow& row : accessTable()) {
            // The control routes change the service's clock and faults; they have no role to check.
            if (row.rule == Rule::Local)
                continue;
            const QString path = concretePath(QString::fromLatin1(row.pattern));
            for (const SeededUser& u : seededUsers) {
                // Only the role and the reseller flag are filled in, so the expectation rests on
                // these two. It comes from `permits`, which means this test compares the router
                // with the table and does not judge the table itself.
                User user;
                user.role = QString::fromLatin1(u.role);
                Tenant tenant;
                tenant.isReseller = u.reseller;
                const bool allowed = permits(row.rule, user, &tenant);
                const Answer a = demo->call(row.method, path, {}, tokens.value(u.email));
                const QString what = QStringLiteral("%1 %2 as %3: %4 %5")
                                         .arg(QLatin1String(row.method), path, QLatin1String(u.email))
                                         .arg(a.status)
                                         .arg(QString::fromUtf8(a.body.left(200)));
                if (allowed) {
                    // The body is an empty object and the ids are made up, so an allowed call may
                    // still fail for other reasons. Status 0 means no HTTP answer arrived, for
                    // example after the timeout.
                    QVERIFY2(a.status != 403 && a.status != 401 && a.status != 0, qPrintable(what));
                } else {
                    ++refused;
                    QVERIFY2(a.status == 403, qPrintable(what));
                    // The refusal every other 403 of the service gives.
                    QCOMPARE(a.json.value("status").toInt(), 403);
                    QVERIFY(!a.json.value("detail").toString().isEmpty());
                }
                // The user has just logged out with this token; without a new one, the rows that
                // follow would fail for lack of a session.
                if (row.method == QByteArrayLiteral("POST") && path == QLatin1String("/v1/auth/logout"))
                    tokens.insert(u.email, signIn(u.email));
            }
        }
        // Without this, a `permits` that allowed everything would leave the 403 branch unused and
        // the test could still pass.
        QVERIFY(refused > 0);
    }

    // The holes the table closes, written out so that a wrong row cannot hide behind the table.
    void theTableKeepsItsPolicy_data()
    {
        // The method needs the explicit QByteArray in each row: Qt Test stores a bare literal as
        // QString, which would not match the column.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("refused");
        QTest::newRow("viewer writes invoice data")
            << "viewer@kalvento.test" << QByteArray("PUT") << "/v1/panel/payments/invoice-info" << true;
        QTest::newRow("viewer starts a payment")
            << "viewer@kalvento.test" << QByteArray("POST") << "/v1/panel/payments/init" << true;
        QTest::newRow("operator starts a payment")
            << "consent@kalvento.test" << QByteArray("POST") << "/v1/panel/payments/init" << true;
        QTest::newRow("operator replaces WhatsApp credentials")
            << "consent@kalvento.test" << QByteArray("PUT") << "/v1/panel/channels/settings/whatsapp" << true;
        QTest::newRow("operator replaces Telegram credentials")
            << "consent@kalvento.test" << QByteArray("PUT") << "/v1/panel/channels/settings/telegram" << true;
        QTest::newRow("operator edits an SMS rule")
            << "consent@kalvento.test" << QByteArray("POST") << "/v1/panel/rules" << true;
        QTest::newRow("reseller viewer opens a sub-customer")
            << "reseller-viewer@kalvento.test" << QByteArray("POST") << "/v1/panel/reseller/children" << true;
        QTest::newRow("reseller operator transfers credit")
            << "reseller-operator@kalvento.test" << QByteArray("POST") << "/v1/panel/reseller/transfers"
            << true;
        // The 403 is expected whether or not transfer 1 exists.
        QTest::newRow("reseller viewer reverses a transfer")
            << "reseller-viewer@kalvento.test" << QByteArray("POST")
            << "/v1/panel/reseller/transfers/1/reverse" << true;
        // Here the tenant decides, not the role: this admin is refused, while the viewer in the
        // next row gets in through the reseller tenant.
        QTest::newRow("admin of a plain tenant lists sub-customers")
            << "admin@kalvento.test" << QByteArray("GET") << "/v1/panel/reseller/children" << true;
        QTest::newRow("reseller viewer lists sub-customers")
            << "reseller-viewer@kalvento.test" << QByteArray("GET") << "/v1/panel/reseller/children" << false;
        // The allowed rows matter as much as the refused ones: a service that refused everybody
        // would fail on them.
        QTest::newRow("operator sends an SMS")
            << "consent@kalvento.test" << QByteArray("POST") << "/v1/sms/send" << false;
        QTest::newRow("operator keeps contacts")
            << "consent@kalvento.test" << QByteArray("POST") << "/v1/panel/contacts" << false;
        QTest::newRow("viewer sends an SMS")
            << "viewer@kalvento.test" << QByteArray("POST") << "/v1/sms/send" << true;
        QTest::newRow("viewer reads contacts")
            << "viewer@kalvento.test" << QByteArray("GET") << "/v1/panel/contacts" << false;
        // Shows that viewers are not shut out of every write.
        QTest::newRow("viewer changes the own password")
            << "viewer@kalvento.test" << QByteArray("PUT") << "/v1/panel/settings/password" << false;
    }

    void theTableKeepsItsPolicy()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, refused);
        // A 401 fails in both branches below, so a sign-in that went wrong cannot pass for a
        // refusal.
        const Answer a = demo->call(method, path, {}, signIn(email));
        if (refused)
            QCOMPARE(a.status, 403);
        else
            QVERIFY2(a.status != 403 && a.status != 401, qPrintable(QString::number(a.status)));
    }

    // The README's table is the one the service prints with --print-access-table.
    void readmeShowsTheTable()
    {
        // `DEMO_README` has to be a string literal set by the build, since QStringLiteral accepts
        // nothing else.
        QFile file(QStringLiteral(DEMO_README));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString readme = QString::fromUtf8(file.readAll());
        // The dot must match newlines because the table spans many lines. A plain \n has to follow
        // the begin marker directly, and the file is read without line-end conversion.
        static const QRegularExpression between(
            QStringLiteral("<!-- access-table:begin -->\\n(.*)<!-- access-table:end -->"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = between.match(readme);
        QVERIFY2(m.hasMatch(), "README.md has no access-table markers");
        // Blank space around the table is ignored, but any difference inside it counts, so a
        // changed row also needs a new README table.
        QVERIFY2(m.captured(1).trimmed() == accessTableMarkdown().trimmed(),
                 "README.md's access table is stale: paste the output of kalvento-demo-service "
                 "--print-access-table between its markers");
    }
};

// Supplies the application object. Service and client share this process, and `qWaitFor` keeps
// events running while a call waits for its answer.
QTEST_MAIN(TestDemoAccess)
#include "tst_demo_access.moc"
