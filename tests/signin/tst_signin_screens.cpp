/*
 * Drives the login, two-factor and consent pages with key events and reads back the text and state
 * of named items, while a scripted server supplies the answers. init() builds a new fixture and
 * window and waits for the login page; a test then scripts its answer, opens a page with
 * showPage(), types and presses a key. The helpers go through f and ui, so they work only between
 * init() and cleanup(). Screens change through the event loop, which is why the first check after
 * a key press polls.
 */
#include "LocaleState.h"
#include "ScreenHarness.h"
#include "SignInFixture.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The sign-in screens as a person uses them: typing, Enter, the error line and the button label.
class SignInScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SignInFixture> f;
    // Declared after f because it is built from f's services: members are destroyed in reverse
    // order, so the screens go first even without cleanup().
    std::unique_ptr<ScreenHarness> ui;
    QQuickWindow* window = nullptr;

    QQuickItem* find(const char* name) { return ui->find(QString::fromLatin1(name)); }

    void showPage(const QString& page, const QVariantMap& properties = {})
    {
        f->services->navigator()->replaceAll(page, properties);
        // A failure here marks the test as failed but returns only from this helper, not from the
        // calling test.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Let the new page lay itself out before it is clicked.
        QTest::qWait(100);
    }

    void typeInto(const char* field, const QString& text) { ui->type(find(field), text); }
    QString textOf(const char* name) { return ui->text(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        // The tests compare English texts, so the language is stored and awaited before the
        // screens are built.
        f->store->values.insert("kalvento_locale", "en");
        waitUntil([&] { return f->services->localeState()->locale() == QLatin1String("en"); });
        ui = ScreenHarness::program(f->services.get());
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        // Qt Test skips the test function when init() fails, so tests use window without a null
        // check.
        window = ui->window();
        // The splash page decides first (no stored token: the login page).
        const bool atLogin =
            waitUntil([&] { return f->services->navigator()->currentPage() == Navigator::loginPage(); });
        QVERIFY2(atLogin, qPrintable(QString("page '%1' after %2 replacements")
                                         .arg(f->services->navigator()->currentPage())
                                         .arg(f->services->navigator()->replaceAllCount())));
    }

    void cleanup()
    {
        // The screens were given the services in f, so they must go before it.
        ui.reset();
        f.reset();
    }

    void loginRateLimitCountsDownOnTheButton()
    {
        f->server.on("POST", "/v1/auth/login",
                     ScriptedAnswer::json(429, QJsonObject{}, {{"retry-after", "45"}}));
        showPage(Navigator::loginPage());
        typeInto("loginEmail", "ayse@demo.test");
        typeInto("loginPassword", "secret");
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_COMPARE(textOf("loginSubmit"), QString("Please wait (45s)"));
        QCOMPARE(textOf("loginError"),
                 QString("Too many requests in a short time. Please wait a moment and try again."));
        // One tick takes about a second; 2.5 seconds leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(textOf("loginSubmit"), QString("Please wait (44s)"), 2500);
        QVERIFY(!find("loginSubmit")->isEnabled());
    }

    void loginBlankFieldsShowGenericError()
    {
        showPage(Navigator::loginPage(), {{"notice", "expired"}});
        QVERIFY(find("loginNoticeBanner")->isVisible());
        typeInto("loginPassword", "secret");
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(textOf("loginError"), QString("Could not sign in. Check your credentials."));
        QCOMPARE(textOf("loginSubmit"), QString("Sign in"));
        // The email was left blank, so the error above came from the page itself and nothing was
        // sent.
        QVERIFY(f->server.requests().isEmpty());
    }

    void twoFactorChecksTheCodeBeforeSending()
    {
        f->server.on("POST", "/v1/auth/two-factor/challenge", ScriptedAnswer::json(401, QJsonObject{}));
        showPage(Navigator::twoFactorPage(), {{"challengeToken", "ch"}});
        typeInto("twoFactorCode", "12345");
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(textOf("twoFactorError").startsWith("The code could not be verified."));
        QVERIFY(f->server.requests().isEmpty());

        // The field keeps its five digits after the refusal, so this one completes 123456.
        typeInto("twoFactorCode", "6");
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(f->server.requests().size(), 1);
        QCOMPARE(f->server.lastRequest().json().toObject().value("code").toString(), QString("123456"));
        QTRY_VERIFY(textOf("twoFactorError").startsWith("The code could not be verified."));
        QCOMPARE(textOf("twoFactorSubmit"), QString("Verify"));
    }

    void consentButtonFollowsTheBox()
    {
        showPage(Navigator::kvkkConsentPage(), {{"consentToken", "ct"}});
        QQuickItem* submit = find("kvkkSubmit");
        QVERIFY(!submit->isEnabled());
        QQuickItem* box = find("kvkkAccept");
        // Key events go to the item with focus, so the box needs it before Space can tick it.
        box->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Space);
        // The message tells a key press that missed the box from a button that did not follow it.
        QTRY_VERIFY2(submit->isEnabled(), box->property("checked").toBool() ? "ticked" : "not ticked");
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(f->services->navigator()->currentPage(), Navigator::loginPage());
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The style must be set before any Qt Quick Controls are loaded, hence a hand-written main().
    QQuickStyle::setStyle("Material");
    SignInScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signin_screens.moc"
