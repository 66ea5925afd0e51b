/*
 * Creates the program's shared services on demand and wires them together: an accessor builds its
 * object on the first call, pulls in what that object needs through the other accessors, and
 * returns the same pointer from then on. The constructor only fills gaps in the configuration, so
 * no service exists before something asks for it. Signals between services are connected where the
 * sender is created, which makes each connection exactly once. The accessors take no lock and
 * parent objects to this one, so they belong on its thread.
 */
#include "AppServices.h"

#include "DesktopColorScheme.h"
#include "SessionDrafts.h"

#include "ApiClient.h"
#include "AuthApi.h"
#include "ExternalLink.h"
#include "InMemorySecureStore.h"
#include "KeychainSecureStore.h"
#include "LocaleState.h"
#include "PanelApi.h"
#include "SessionController.h"
#include "SignInFlow.h"
#include "TokenStorage.h"
#include "UpdateChecker.h"
#include "UpdatePrompt.h"

namespace kalvento {

AppServices::AppServices(AppConfig config, QObject* parent) : QObject(parent), _config(std::move(config))
{
    // The default probe depends on who chose the store, so this must be settled before the second
    // check. With neither function set, the keychain store is paired with the real probe; with
    // only a store set, the probe below answers `present` unasked; a probe set by the caller is
    // kept in both cases.
    if (!_config.secureStoreFactory) {
        _config.secureStoreFactory = [] { return std::make_shared<KeychainSecureStore>(); };
        if (!_config.secretServiceProbe)
            _config.secretServiceProbe = [] { return SecretServiceProbe::probe(); };
    }
    if (!_config.secretServiceProbe)
        _config.secretServiceProbe = []() -> QCoro::Task<SecretServiceProbe::Result> {
            co_return SecretServiceProbe::Result::present;
        };
}

// Defined here because the header only declares TokenStorage, and unique_ptr needs the complete
// type to delete it. The storage is a member, so it goes before the QObject children do: their
// destructors must not use it.
AppServices::~AppServices() = default;

Navigator* AppServices::navigator()
{
    if (!_navigator)
        _navigator = new Navigator(this);
    return _navigator;
}

SnackBarHost* AppServices::snackBarHost()
{
    if (!_snackBarHost)
        _snackBarHost = new SnackBarHost(this);
    return _snackBarHost;
}

TokenStorage* AppServices::tokenStorage()
{
    // The store factory runs once, at the first request for the storage, not when the services are
    // constructed.
    if (!_tokenStorage)
        _tokenStorage = std::make_unique<TokenStorage>(
            _config.secureStoreFactory(),
            SessionKeys::forService(_config.endpoints.api, _config.ownServiceRoot));
    return _tokenStorage.get();
}

ApiClient* AppServices::apiClient()
{
    if (!_apiClient) {
        // Both callbacks look the controller up when they fire. If this constructor and the logout
        // callback in sessionController() took finished objects instead, the accessors would call
        // one another without end, because a pointer is set only after its constructor's arguments
        // are evaluated.
        _apiClient = new ApiClient(
            tokenStorage(), _config.endpoints.api, [this] { sessionController()->handleUnauthorized(); },
            [this](QString code) { sessionController()->handleAccountBlocked(code); }, this);
    }
    return _apiClient;
}

AuthApi* AppServices::authApi()
{
    if (!_authApi)
        _authApi = new AuthApi(apiClient(), this);
    return _authApi;
}

PanelApi* AppServices::panelApi()
{
    if (!_panelApi)
        _panelApi = new PanelApi(apiClient(), this);
    return _panelApi;
}

SessionController* AppServices::sessionController()
{
    if (!_sessionController) {
        _sessionController = new SessionController(
            navigator(), snackBarHost(), tokenStorage(),
            [this](QString token) { return authApi()->logout(std::move(token)); }, this);
        // What screens kept of half-written input goes with the session.
        connect(_sessionController, &SessionController::sessionEnded, sessionDrafts(), &SessionDrafts::clear);
        // The role belongs to the user who was signed in, so it must not outlive that session.
        connect(_sessionController, &SessionController::sessionEnded, roles(), &RolePolicy::clear);
    }
    return _sessionController;
}

SignInFlow* AppServices::signInFlow()
{
    if (!_signInFlow) {
        // The controller is passed as a lookup, so building the flow does not itself build the
        // controller.
        _signInFlow = new SignInFlow(
            navigator(), tokenStorage(), authApi(), [this] { return sessionController(); }, this);
    }
    return _signInFlow;
}

SessionDrafts* AppServices::sessionDrafts()
{
    if (!_sessionDrafts)
        _sessionDrafts = new SessionDrafts(this);
    return _sessionDrafts;
}

RolePolicy* AppServices::roles()
{
    if (!_roles)
        _roles = new RolePolicy(this);
    return _roles;
}

AppearanceSettings* AppServices::appearance()
{
    if (!_appearance)
        _appearance =
            new AppearanceSettings(new DesktopColorScheme(QDBusConnection::sessionBus(), this), {}, this);
    return _appearance;
}

NetworkStatus* AppServices::networkStatus()
{
    if (!_networkStatus) {
        // The pointer from a configured factory is kept but not deleted here, so the factory
        // should parent the object to the argument it gets. A null result is not remembered: the
        // next call would run the factory again.
        _networkStatus = _config.networkStatusFactory ? _config.networkStatusFactory(this)
                                                      : new NetworkStatus(new SystemNetworkReachability(this),
                                                                          _config.endpoints.api, this);
    }
    return _networkStatus;
}

LocaleState* AppServices::localeState()
{
    if (!_localeState) {
        _localeState = new LocaleState(tokenStorage(), this);
        // A snack bar raised before a language change is shown again in the new language.
        connect(_localeState, &LocaleState::localeChanged, snackBarHost(), &SnackBarHost::relocalize);
    }
    return _localeState;
}

ExternalLink* AppServices::externalLink()
{
    if (!_externalLink)
        _externalLink = new ExternalLink(snackBarHost(), this);
    return _externalLink;
}

UpdatePrompt* AppServices::updatePrompt()
{
    if (!_updatePrompt)
        _updatePrompt =
            new UpdatePrompt(new UpdateChecker(_config.endpoints.web, this), snackBarHost(), this);
    return _updatePrompt;
}

QCoro::Task<SecretServiceProbe::Result> AppServices::probeSecretService()
{
    // Needs no check for an empty function, since the constructor has put one in place.
    return _config.secretServiceProbe();
}

void AppServices::keepSessionInMemory()
{
    // A second switch would put a fresh store in place of the one that holds the running session.
    if (_sessionInMemory)
        return;
    // The language chosen so far goes along: each request names it.
    const QHash<QString, QString> initial{
        {QString::fromLatin1(TokenStorage::localeKey), localeState()->locale()}};
    // The store is changed inside the existing TokenStorage because other services already hold a
    // pointer to that object.
    tokenStorage()->switchStore(std::make_shared<InMemorySecureStore>(initial));
    // Set before the signal, so that a binding which reads the property in response gets the new
    // value.
    _sessionInMemory = true;
    emit sessionInMemoryChanged();
}

void AppServices::start()
{
    // Replacing rather than pushing leaves the splash page alone on the stack, with nothing to go
    // back to. The navigator only emits signals, so the window must be connected before this runs.
    navigator()->replaceAll(Navigator::splashPage());
}

QString AppServices::webAddress(const QString& path) const
{
    return ServiceEndpoints::join(_config.endpoints.web, path).toString();
}

void AppServices::openPanelPage(const QString& path)
{
    externalLink()->open(ServiceEndpoints::join(_config.endpoints.panel, path).toString());
}

} // namespace kalvento
