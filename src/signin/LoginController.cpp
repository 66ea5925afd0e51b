/*
 * Signs the user in with e-mail and password, and tells apart three outcomes of a failure: a
 * blocked account becomes a notice, a session that could not be stored may lead to an offer to
 * keep it in memory, and the rest becomes an error line. start() looks for a keyring in the
 * background, and its answer decides whether that offer is made.
 */
#include "LoginController.h"

#include "ApiException.h"
#include "ApiMessages.h"
#include "SignInFlow.h"

namespace kalvento {

void LoginController::setNotice(const QString& name)
{
    const auto notice = sessionNoticeFromName(name);
    if (notice == _notice)
        return;
    _notice = notice;
    emit noticeChanged();
}

QString LoginController::noticeKey() const
{
    return _notice ? QString::fromLatin1(sessionNoticeKey(*_notice)) : QString();
}

QString LoginController::noticeText() const
{
    return _notice ? sessionNoticeText(AppLocalizations::lookup(ApiMessages::locale()), *_notice) : QString();
}

void LoginController::submit(const QString& email, const QString& password)
{
    if (locked())
        return;
    // Only the address is trimmed; spaces in a password may be part of it.
    const QString trimmedEmail = email.trimmed();
    if (trimmedEmail.isEmpty() || password.isEmpty()) {
        setError(UiText::fromKey(QStringLiteral("loginGenericError")));
        return;
    }
    // The old notice goes once a real attempt starts, so a press with empty fields leaves it
    // standing.
    if (_notice) {
        _notice.reset();
        emit noticeChanged();
    }
    runStep([api = QPointer(services()->authApi()), trimmedEmail, password]() -> QCoro::Task<LoginResult> {
        co_return co_await api->login(trimmedEmail, password);
    });
}

void LoginController::start()
{
    _probeKeyring();
}

QCoro::Task<void> LoginController::_probeKeyring()
{
    QPointer<LoginController> self(this);
    QPointer<AppServices> services = this->services();
    if (!services || services->sessionInMemory())
        co_return;
    const SecretServiceProbe::Result result = co_await services->probeSecretService();
    // The user may have chosen the in-memory session during the probe, so that is asked again. A
    // result other than missing offers nothing.
    if (!self || !services || services->sessionInMemory() || result != SecretServiceProbe::Result::missing)
        co_return;
    _keyringMissing = true;
    emit keyringMissingChanged();
    emit runOnlySessionOffered();
}

void LoginController::keepSessionForThisRun()
{
    if (!services())
        return;
    services()->keepSessionInMemory();
    // The storage failure of an earlier attempt no longer holds.
    if (_storageFailureShown) {
        // The flag marks the error line as a storage failure; an error of another kind stays
        // visible.
        _storageFailureShown = false;
        setError({});
    }
}

void LoginController::showFailure(const Failure& failure)
{
    _storageFailureShown = false;
    // This already is the login page, so the reason is shown in place instead of by leaving.
    if (failure.api && failure.api->isAccountBlocked()) {
        _notice = SignInFlow::noticeForBlockedCode(failure.api->code.value_or(QString()));
        emit noticeChanged();
        setError({});
        return;
    }
    showErrorLine(failure, QStringLiteral("loginGenericError"));
    // Declined before, the session could not be kept: the desktop still has no keyring, so ask again.
    const auto* interrupted = failure.as<SignInInterruptedException>();
    _storageFailureShown = interrupted && interrupted->storageFailure;
    if (_storageFailureShown && _keyringMissing && services() && !services()->sessionInMemory())
        emit runOnlySessionOffered();
}

} // namespace kalvento
