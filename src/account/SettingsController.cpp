/*
 * Joins the three settings forms to the service and keeps the texts that the screen shows beside
 * them. The settings and the balance alert load independently: each load clears its error, marks
 * its form as not loaded, and fills the form once the answer is in. When a form reports a save,
 * the profile and the alert are loaded again, while the password fields are only emptied. The
 * alert test and the consent withdrawal are single requests that leave the loaded data alone.
 */
#include "SettingsController.h"

#include "ApiDates.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "RolePolicy.h"
#include "SnackBarHost.h"

namespace kalvento {

SettingsController::SettingsController(AppServices* services, QObject* parent)
    : ScreenController(services, parent), _profile(services), _password(services), _alert(services)
{
    // The forms are built with whatever services the constructor got, which may be null, so a
    // later change has to be handed on to them. Their busy changes are passed on as the
    // controller's own.
    for (FormController* form : std::initializer_list<FormController*>{&_profile, &_password, &_alert}) {
        connect(this, &ScreenController::servicesChanged, form,
                [this, form] { form->setServices(this->services()); });
        connect(form, &ScreenController::busyChanged, this, &SettingsController::busyChanged);
    }
    // alertLoaded reads the form's state but notifies through alertChanged; without this link its
    // bindings would miss the change.
    connect(&_alert, &FormController::recordLoadedChanged, this, &SettingsController::alertChanged);
    // The name is read from the form before _load starts, since that load refills the fields. It
    // is trimmed just as ProfileForm::save trims it, so listeners get the name that was sent.
    connect(&_profile, &FormController::saved, this, [this] {
        this->services()->snackBarHost()->showSuccess(qtTrId("settingsProfileSaved"));
        emit userRenamed(_profile.text(QStringLiteral("name")).trimmed());
        _load();
    });
    connect(&_password, &FormController::saved, this, [this] {
        _password.clear();
        this->services()->snackBarHost()->showSuccess(qtTrId("settingsPasswordSaved"));
    });
    connect(&_alert, &FormController::saved, this, [this] {
        this->services()->snackBarHost()->showSuccess(qtTrId("settingsAlertSaved"));
        _loadAlert();
    });
}

void SettingsController::start()
{
    _load();
    _loadAlert();
}

void SettingsController::setCurrentTab(int tab)
{
    if (tab == _currentTab)
        return;
    _currentTab = tab;
    emit currentTabChanged();
}

// Before the first answer the settings are empty, so the role falls back to "viewer" here too.
bool SettingsController::isAdminRole(const QJsonObject& settings)
{
    const QJsonValue role = settings.value("user").toObject().value("role");
    const QString name = isAbsent(role) ? QStringLiteral("viewer") : jsonTextForm(role);
    return RolePolicy::isAdministrator(name);
}

QString SettingsController::email() const
{
    const QJsonValue email = _settings.value("user").toObject().value("email");
    return isAbsent(email) ? QString() : jsonTextForm(email);
}

QString SettingsController::consentAt() const
{
    // Shown like every other time of the program: DD.MM.YYYY HH:mm in local time.
    return formatApiTime(_settings.value("user").toObject().value("kvkk_consent_at")).value_or(QString());
}

QCoro::Task<void> SettingsController::_load()
{
    _error = {};
    // Until the settings are in, the profile holds no stored values to save.
    _profile.setRecordLoaded(false);
    emit stateChanged();
    QCoro::Task<QJsonObject> request = services()->panelApi()->getSettings();
    const FailureHandler onFailure = [this](const Failure& failure) {
        _error = failure.text;
        emit stateChanged();
    };
    const std::optional<QJsonObject> settings = co_await attempt(_loading, std::move(request), onFailure);
    if (!settings)
        co_return;
    // Stored before the signal, because email, consentAt and isAdmin all read from it. After a
    // failed load the previous settings stay here, while the profile remains marked as not loaded.
    _settings = *settings;
    _profile.fill(_settings, isAdminRole(_settings));
    emit stateChanged();
}

QCoro::Task<void> SettingsController::_loadAlert()
{
    _alertError = {};
    _alert.setRecordLoaded(false);
    emit alertChanged();
    QCoro::Task<QJsonObject> request = services()->panelApi()->getBalanceAlert();
    const FailureHandler onFailure = [this](const Failure& failure) {
        _alertError = failure.text;
        emit alertChanged();
    };
    const std::optional<QJsonObject> alert = co_await attempt(_alertLoading, std::move(request), onFailure);
    if (!alert)
        co_return;
    // Both balances are empty texts until the first answer; after it, a missing or unreadable
    // number shows as "0".
    _currentBalance = QString::number(jsonWholeNumber(alert->value("current_balance")).value_or(0));
    _availableBalance = QString::number(jsonWholeNumber(alert->value("available_balance")).value_or(0));
    _alert.fill(*alert);
    emit alertChanged();
}

QCoro::Task<void> SettingsController::_testAlert()
{
    // A second press during a test does nothing, and neither does a test during a save of the
    // alert. The request carries no form values, so edits not yet saved play no part in it.
    if (_alertTesting || _alert.saving())
        co_return;
    QCoro::Task<void> request = services()->panelApi()->testBalanceAlert();
    const FailureHandler onFailure = [this](const Failure& failure) { showFailureSnack(failure); };
    if (co_await attempt(_alertTesting, std::move(request), onFailure))
        services()->snackBarHost()->showSuccess(qtTrId("settingsAlertTestQueued"));
}

// The reason is taken by value, so the coroutine holds its own text and does not depend on the
// caller's string.
QCoro::Task<void> SettingsController::_requestRevoke(QString reason)
{
    if (_revoking)
        co_return;
    const QString trimmed = reason.trimmed();
    // " moved " is sent as "moved"; a reason of three blanks becomes no reason at all.
    const std::optional<QString> sent = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    QCoro::Task<QJsonObject> request = services()->panelApi()->requestKvkkRevoke(sent);
    const FailureHandler onFailure = [this](const Failure& failure) { showFailureSnack(failure); };
    const std::optional<QJsonObject> answer = co_await attempt(_revoking, std::move(request), onFailure);
    if (!answer)
        co_return;
    // The service's own message is preferred; a missing, empty or non-text one gives way to the
    // built-in notice.
    const QJsonValue message = answer->value("message");
    services()->snackBarHost()->showSuccess(message.isString() && !message.toString().isEmpty()
                                                ? message.toString()
                                                : qtTrId("settingsKvkkSent"));
    // Reached only after success, so a failed request leaves the typed reason on the screen.
    emit revokeRequested();
}

} // namespace kalvento
