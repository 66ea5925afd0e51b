#pragma once

#include "AppearanceSettings.h"
#include "ExternalLink.h"
#include "LocaleState.h"
#include "Navigator.h"
#include "NetworkStatus.h"
#include "RolePolicy.h"
#include "SecretServiceProbe.h"
#include "ServiceEndpoints.h"
#include "SessionController.h"
#include "SnackBarHost.h"
#include "UpdatePrompt.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace kalvento {

class ApiClient;
class AuthApi;
class PanelApi;
class SecureStore;
class SessionDrafts;
class SignInFlow;
class TokenStorage;

// What differs between the program, its tests and the demo: where the service is, which store keeps secrets.
struct AppConfig {
    ServiceEndpoints endpoints = ServiceEndpoints::fromBuild();
    std::function<std::shared_ptr<SecureStore>()> secureStoreFactory;
    // The network state shown to the user; the system's report about the service's address when empty.
    std::function<NetworkStatus*(QObject* parent)> networkStatusFactory = {};
    // The service whose session keeps the keyring's plain names; any other API root keeps its own.
    QUrl ownServiceRoot = ServiceEndpoints::fromBuild().api;
    // Whether the desktop has a keyring at all. By default: asked on the session bus when the store is
    // the keyring; a store of the caller's own needs none.
    std::function<QCoro::Task<SecretServiceProbe::Result>()> secretServiceProbe = {};
};

// The composition root: each shared service is created once, on first use, and lives for the run.
// The cycle client -> session controller -> authentication calls -> client is broken by callbacks
// that look their target up when they run. QML gets it as the root window's required property
// `services`, which every page passes on: there is no global to reach for.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program and handed to the root window")
    Q_PROPERTY(kalvento::Navigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(kalvento::SnackBarHost* snackBarHost READ snackBarHost CONSTANT)
    Q_PROPERTY(kalvento::LocaleState* localeState READ localeState CONSTANT)
    Q_PROPERTY(kalvento::SessionController* sessionController READ sessionController CONSTANT)
    Q_PROPERTY(kalvento::ExternalLink* externalLink READ externalLink CONSTANT)
    Q_PROPERTY(kalvento::UpdatePrompt* updatePrompt READ updatePrompt CONSTANT)
    Q_PROPERTY(kalvento::AppearanceSettings* appearance READ appearance CONSTANT)
    Q_PROPERTY(kalvento::NetworkStatus* networkStatus READ networkStatus CONSTANT)
    Q_PROPERTY(kalvento::RolePolicy* roles READ roles CONSTANT)
    // The session lives in memory for this run only (a desktop without a keyring, by the user's choice).
    Q_PROPERTY(bool sessionInMemory READ sessionInMemory NOTIFY sessionInMemoryChanged)
public:
    explicit AppServices(AppConfig config, QObject* parent = nullptr);
    ~AppServices() override;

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
    AppearanceSettings* appearance();
    NetworkStatus* networkStatus();
    // Half-written input of the screens, for this session only.
    SessionDrafts* sessionDrafts();
    // What the signed-in user's role may change; the shell feeds it the user.
    RolePolicy* roles();

    // Whether a Secret Service is on the session bus; never blocks.
    QCoro::Task<SecretServiceProbe::Result> probeSecretService();
    bool sessionInMemory() const { return _sessionInMemory; }
    // From now on the session (token, expiry, revocation queue, language) is kept in memory only and
    // never written anywhere; the next start asks again.
    void keepSessionInMemory();

    // Shows the first page.
    Q_INVOKABLE void start();
    // A web panel page (path such as "/register") opened in the browser.
    Q_INVOKABLE void openPanelPage(const QString& path);
    Q_INVOKABLE QString webAddress(const QString& path) const;

signals:
    void sessionInMemoryChanged();

private:
    AppConfig _config;
    bool _sessionInMemory = false;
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
    AppearanceSettings* _appearance = nullptr;
    NetworkStatus* _networkStatus = nullptr;
    SessionDrafts* _sessionDrafts = nullptr;
    RolePolicy* _roles = nullptr;
};

} // namespace kalvento
