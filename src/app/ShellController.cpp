/*
 * Holds the signed-in shell's state and lets the services and the user arrive in either order:
 * each setter runs the role and session steps, which do nothing until both are known. The shown
 * section is an index into appSections(), changed only by open(). Changing the services or the
 * section also restarts the idle trim.
 */
#include "ShellController.h"

#include "ActivityCenter.h"
#include "AppSection.h"
#include "ScreenController.h"
#include "SessionController.h"
#include "TokenStorage.h"

#include <QQmlEngine>

namespace kalvento {

void ShellController::setServices(AppServices* services)
{
    if (_services == services)
        return;
    _services = services;
    _applyRole();
    _startSession();
    emit servicesChanged();
    // What signing in left behind (the login pages) goes once the first screen is shown.
    _idleTrim->schedule(qmlEngine(this));
}

void ShellController::setUser(const QVariantMap& user)
{
    _user = user;
    _applyRole();
    _startSession();
    emit userChanged();
    // The notice is computed from the user record, so a new record must announce it too.
    emit setupNoticeChanged();
}

QVariantList ShellController::sections() const
{
    return appSectionsForQml();
}

QVariantMap ShellController::currentSection() const
{
    // Relies on appSectionsForQml() keeping the order of appSections(), from which open() takes
    // the index.
    return sections().at(_currentIndex).toMap();
}

void ShellController::_applyRole()
{
    // A user record without a role is a viewer's.
    if (_services && !_user.isEmpty())
        _services->roles()->setUser(_user.value("role", QStringLiteral("viewer")).toString(),
                                    _user.value("isSuperAdmin").toBool());
}

void ShellController::_startSession()
{
    // Once per shell, when both are known: campaigns that already run (another device, a restart) are
    // looked for.
    if (_sessionStarted || !_services || _user.isEmpty())
        return;
    // Set before the call, so a setter reached from inside it cannot start the session twice.
    _sessionStarted = true;
    ActivityCenter::of(_services)->sessionStarted();
}

bool ShellController::setupNoticeWanted() const
{
    // A dismissal lasts as long as this shell, even if a later user record still asks for set-up.
    return _user.value("twoFactorSetupRequired").toBool() && !_noticeDismissed;
}

bool ShellController::open(const QString& sectionName)
{
    const auto& all = appSections();
    for (int i = 0; i < int(all.size()); ++i) {
        if (sectionName != QLatin1String(all[i].name))
            continue;
        if (i == _currentIndex)
            return false;
        _currentIndex = i;
        emit currentIndexChanged();
        _idleTrim->schedule(qmlEngine(this));
        return true;
    }
    // An unknown name also gives false and leaves the index alone.
    return false;
}

bool ShellController::reloadData(QObject* screen)
{
    if (!screen)
        return false;
    bool reloaded = false;
    for (ScreenController* part : screen->findChildren<ScreenController*>())
        reloaded = part->reloadData() || reloaded;
    return reloaded;
}

void ShellController::dismissSetupNotice()
{
    _noticeDismissed = true;
    emit setupNoticeChanged();
}

bool ShellController::expiresSoon(const QDateTime& expiry, const QDateTime& now)
{
    // An expiry 71 hours ahead leaves 255,600,000 ms, within the window's 259,200,000; one already
    // past gives a negative number and no warning.
    const qint64 remaining = now.msecsTo(expiry);
    return remaining >= 0 && remaining <= expiryWarningWindowMs;
}

void ShellController::warnIfSessionExpiresSoon()
{
    _warnIfSessionExpiresSoon();
}

QCoro::Task<void> ShellController::_warnIfSessionExpiresSoon()
{
    // The shell or the services may be destroyed during the await, so both are held by guarded
    // pointers and tested again after it.
    QPointer<ShellController> self(this);
    QPointer<AppServices> services = _services;
    if (!services)
        co_return;
    std::optional<QDateTime> expiry;
    try {
        expiry = co_await services->tokenStorage()->getTokenExpiresAt();
    } catch (...) {
        co_return;
    }
    if (!self || !services || !expiry || !expiresSoon(*expiry, QDateTime::currentDateTimeUtc()))
        co_return;
    SnackBarHost::SnackBar bar = SnackBarHost::make(qtTrId("sessionExpiresSoon"), SnackBarHost::Kind::Info);
    bar.durationMs = 6000;
    services->snackBarHost()->show(bar);
}

void ShellController::logOut()
{
    if (_services)
        _services->sessionController()->signOut(std::nullopt, true);
}

} // namespace kalvento
