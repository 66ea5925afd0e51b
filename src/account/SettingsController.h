#pragma once

#include "ScreenController.h"
#include "SettingsForms.h"

#include <QJsonObject>

namespace kalvento {

// The user's settings in four tabs: profile, password, the personal-data consent with its withdrawal
// request, and the low-balance alert (which loads on its own and is read-only for non-administrators).
class SettingsController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    // Empty when the user has no consent on record.
    Q_PROPERTY(QString consentAt READ consentAt NOTIFY stateChanged)
    Q_PROPERTY(kalvento::ProfileForm* profile READ profile CONSTANT)
    Q_PROPERTY(kalvento::PasswordForm* password READ password CONSTANT)
    Q_PROPERTY(kalvento::BalanceAlertForm* alert READ alert CONSTANT)
    Q_PROPERTY(bool revoking READ revoking NOTIFY busyChanged)
    Q_PROPERTY(bool alertLoading READ alertLoading NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap alertError READ alertErrorMap NOTIFY alertChanged)
    Q_PROPERTY(bool alertLoaded READ alertLoaded NOTIFY alertChanged)
    Q_PROPERTY(QString currentBalance READ currentBalance NOTIFY alertChanged)
    Q_PROPERTY(QString availableBalance READ availableBalance NOTIFY alertChanged)
    Q_PROPERTY(bool alertTesting READ alertTesting NOTIFY busyChanged)
public:
    explicit SettingsController(AppServices* services = nullptr, QObject* parent = nullptr);

    int currentTab() const { return _currentTab; }
    void setCurrentTab(int tab);
    bool loading() const { return _loading.on(); }
    QVariantMap errorMap() const { return _error.toMap(); }
    bool hasError() const { return !_error.isEmpty(); }
    bool isAdmin() const { return isAdminRole(_settings); }
    QString email() const;
    QString consentAt() const;
    ProfileForm* profile() { return &_profile; }
    PasswordForm* password() { return &_password; }
    BalanceAlertForm* alert() { return &_alert; }
    bool revoking() const { return _revoking.on(); }
    bool alertLoading() const { return _alertLoading.on(); }
    QVariantMap alertErrorMap() const { return _alertError.toMap(); }
    bool alertLoaded() const { return _alert.recordLoaded(); }
    QString currentBalance() const { return _currentBalance; }
    QString availableBalance() const { return _availableBalance; }
    bool alertTesting() const { return _alertTesting.on(); }

    void start() override;
    Q_INVOKABLE void load() { _load(); }
    Q_INVOKABLE void loadAlert() { _loadAlert(); }
    Q_INVOKABLE void testAlert() { _testAlert(); }
    // After the confirmation; a reason of blanks only sends none.
    Q_INVOKABLE void requestRevoke(const QString& reason) { _requestRevoke(reason); }

    // "admin" and "super_admin" are administrators; a missing role counts as "viewer".
    static bool isAdminRole(const QJsonObject& settings);

signals:
    void stateChanged();
    void alertChanged();
    void currentTabChanged();
    // The withdrawal request went through: the screen empties the reason.
    void revokeRequested();
    // The profile saved a new name for the signed-in user: the shell shows it at once.
    void userRenamed(const QString& name);

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _loadAlert();
    QCoro::Task<void> _testAlert();
    QCoro::Task<void> _requestRevoke(QString reason);

    int _currentTab = 0;
    Busy _loading;
    Busy _revoking;
    Busy _alertLoading;
    Busy _alertTesting;
    UiText _error;
    UiText _alertError;
    QJsonObject _settings;
    QString _currentBalance;
    QString _availableBalance;
    ProfileForm _profile;
    PasswordForm _password;
    BalanceAlertForm _alert;
};

} // namespace kalvento
