#include "ApiMessages.h"
#include "KeychainSecureStore.h"
#include "ScreenHarness.h"
#include "ScriptedServer.h"
#include "SecretServiceProbe.h"
#include "TestSupport.h"
#include "TokenStorage.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString token = QStringLiteral("tok-keyringless-7f3a");

QJsonObject userAnswer()
{
    return QJsonObject{{"data", QJsonObject{{"user", QJsonObject{{"id", 7},
                                                                 {"name", "Ayşe Demo"},
                                                                 {"email", "ayse@demo.test"},
                                                                 {"role", "admin"}}},
                                            {"tenant", QJsonObject{{"id", 3}, {"status", "active"}}}}}};
}

// Whether any file below `dir` holds the token.
bool anyFileHolds(const QString& dir, const QByteArray& secret)
{
    QDirIterator files(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            return true;
    }
    return false;
}
} // namespace

// A desktop whose session bus has no Secret Service at all: the program window as a person uses it,
// with the real keyring store, against a scripted service. main() puts the test on such a bus.
class KeyringlessSignInTest : public QObject {
    Q_OBJECT

public:
    QString homeDir;

private:
    ScriptedServer server;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ScreenHarness> ui;

    // A start of the program, as far as the login page and its question.
    void startProgram()
    {
        ui.reset();
        services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(server.url()), {}, {}, server.url()});
        ui = ScreenHarness::program(services.get());
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        QVERIFY(waitUntil([&] { return services->navigator()->currentPage() == Navigator::loginPage(); },
                          std::chrono::seconds(20)));
        QVERIFY(QTest::qWaitForWindowExposed(ui->window()));
    }

    QObject* dialog() const { return ui->findObject("keyringMissingDialog"); }
    bool dialogShown() const { return dialog() && dialog()->property("visible").toBool(); }

    void signIn()
    {
        ui->type("loginEmail", "ayse@demo.test");
        ui->type("loginPassword", "secret");
        ui->click("loginSubmit");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KALVENTO_BUS_WITHOUT_KEYRING"));
        QVERIFY(server.listen());
        server.on("POST", "/v1/auth/login",
                  ScriptedAnswer::json(
                      200, QJsonObject{{"access_token", token}, {"expires_at", "2099-01-01T00:00:00Z"}}));
        server.on("GET", "/v1/auth/me", ScriptedAnswer::json(200, userAnswer()));
    }

    void cleanupTestCase()
    {
        ui.reset();
        services.reset();
    }

    void probeFindsNoSecretService()
    {
        QCOMPARE(waitForTask(SecretServiceProbe::probe()), SecretServiceProbe::Result::missing);
    }

    void declinedThenAcceptedSessionStaysInMemory()
    {
        startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), 10000);
        const QString body = ui->text("confirmBody");
        for (const char* keyring : {"GNOME Keyring", "KeePassXC", "KWallet"})
            QVERIFY2(body.contains(QLatin1String(keyring)), qPrintable(body));
        QVERIFY(!ui->find("loginRunOnlyNote")->isVisible());

        // Declined: the sign-in fails as a storage failure, and the question comes back.
        ui->click("confirmCancel");
        QTRY_VERIFY(!dialogShown());
        signIn();
        // The keyring calls fail one after another; on a busy machine that takes a while.
        QTRY_VERIFY_WITH_TIMEOUT(!ui->text("loginError").isEmpty(), 20000);
        QCOMPARE(ui->text("loginError"), ApiMessages::text("signInStorageFailed"));
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), 10000);
        QCOMPARE(services->navigator()->currentPage(), Navigator::loginPage());

        // Accepted: the failure goes, and the next attempt opens the shell with the session in memory.
        ui->click("confirmAccept");
        QTRY_VERIFY(!dialogShown());
        QVERIFY(services->sessionInMemory());
        QTRY_VERIFY(ui->text("loginError").isEmpty());
        QVERIFY(ui->find("loginRunOnlyNote")->isVisible());
        ui->click("loginSubmit");
        QVERIFY(waitUntil([&] { return services->navigator()->currentPage() == Navigator::shellPage(); },
                          std::chrono::seconds(20)));
        QCOMPARE(waitForTask(services->tokenStorage()->getToken()), std::optional<QString>(token));
        const auto me = server.requests().last();
        QCOMPARE(me.path, QString("/v1/auth/me"));
        QCOMPARE(me.header("authorization"), QByteArray("Bearer ") + token.toUtf8());

        // Nothing reached a keyring or a file.
        KeychainSecureStore keyring;
        QVERIFY_THROWS_EXCEPTION(SecureStoreError,
                                 waitForTask(keyring.read(QString::fromLatin1(TokenStorage::tokenKey))));
        QVERIFY(!anyFileHolds(homeDir, token.toUtf8()));

        // The next start knows nothing of it and asks again.
        startProgram();
        QVERIFY(!services->sessionInMemory());
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), 10000);
    }
};

int main(int argc, char** argv)
{
    // Re-run on a private session bus without service directories: no keyring runs or can be started.
    if (!qEnvironmentVariableIsSet("KALVENTO_BUS_WITHOUT_KEYRING")) {
        setenv("KALVENTO_BUS_WITHOUT_KEYRING", "1", 1);
        std::vector<char*> args{const_cast<char*>("dbus-run-session"),
                                const_cast<char*>("--config-file=" KALVENTO_NO_KEYRING_BUS_CONFIG),
                                const_cast<char*>("--")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp(args[0], args.data());
        std::perror("dbus-run-session");
        return 127;
    }
    // Files the program might write land here, where the test looks for the token.
    QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, qPrintable(home.path() + QLatin1Char('/') + QLatin1String(variable)), 1);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    KeyringlessSignInTest test;
    test.homeDir = home.path();
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyringless_signin.moc"
