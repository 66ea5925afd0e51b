#pragma once

#include "Navigator.h"
#include "ServiceEndpoints.h"
#include "SnackBarHost.h"

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace kalvento {

class ApiClient;
class AuthApi;
class ExternalLink;
class LocaleState;
class PanelApi;
class SecureStore;
class SessionController;
class SignInFlow;
class TokenStorage;
class UpdatePrompt;

// What differs between the program, its tests and the demo: where the service is, which store keeps secrets.
struct AppConfig {
    ServiceEndpoints endpoints = ServiceEndpoints::fromBuild();
    std::function<std::shared_ptr<SecureStore>()> secureStoreFactory;
};

// The composition root: each shared service is created once, on first use, and lives for the run.
// The cycle client -> session controller -> authentication calls -> client is broken by callbacks
// that look their target up when they run.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* navigator READ navigatorObject CONSTANT)
    Q_PROPERTY(QObject* snackBarHost READ snackBarHostObject CONSTANT)
    Q_PROPERTY(QObject* localeState READ localeStateObject CONSTANT)
    Q_PROPERTY(QObject* sessionController READ sessionControllerObject CONSTANT)
    Q_PROPERTY(QObject* externalLink READ externalLinkObject CONSTANT)
    Q_PROPERTY(QObject* updatePrompt READ updatePromptObject CONSTANT)
public:
    // Deliberately not default-constructible, so QML takes the instance from create().
    explicit AppServices(AppConfig config, QObject* parent = nullptr);
    ~AppServices() override;

    // The instance that QML's singleton resolves to; set once by whoever builds the engine.
    static void setInstance(AppServices* services);
    static AppServices* create(QQmlEngine*, QJSEngine*);

    const ServiceEndpoints& endpoints() const { return _config.endpoints; }

    Navigator* navigator();
    SnackBarHost* snackBarHost();
    TokenStorage* tokenStorage();
    ApiClient* apiClient();
    AuthApi* authApi();
    PanelApi* panelApi();
    SessionController* sessionController();
    SignInFlow* signInFlow();
    LocaleState* localeState();
    ExternalLink* externalLink();
    UpdatePrompt* updatePrompt();

    // Shows the first page.
    Q_INVOKABLE void start();
    // A web panel page (path such as "/register") opened in the browser.
    Q_INVOKABLE void openPanelPage(const QString& path);
    Q_INVOKABLE QString webAddress(const QString& path) const;

private:
    QObject* navigatorObject() { return navigator(); }
    QObject* snackBarHostObject() { return snackBarHost(); }
    QObject* localeStateObject();
    QObject* sessionControllerObject();
    QObject* externalLinkObject();
    QObject* updatePromptObject();

    AppConfig _config;
    Navigator* _navigator = nullptr;
    SnackBarHost* _snackBarHost = nullptr;
    std::unique_ptr<TokenStorage> _tokenStorage;
    ApiClient* _apiClient = nullptr;
    AuthApi* _authApi = nullptr;
    PanelApi* _panelApi = nullptr;
    SessionController* _sessionController = nullptr;
    SignInFlow* _signInFlow = nullptr;
    LocaleState* _localeState = nullptr;
    ExternalLink* _externalLink = nullptr;
    UpdatePrompt* _updatePrompt = nullptr;
};

} // namespace kalvento
