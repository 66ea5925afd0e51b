/*
 * Sends the user's consent, together with the consent token the page was given, as one step of
 * signing in. submit() hands the request to runStep() of the base class, which continues the
 * sign-in or reports to showFailure(). A 401 locks the page for good, and the user can then only
 * go back to the login screen.
 */
#include "KvkkConsentController.h"

#include "ApiException.h"
#include "SignInFlow.h"

#include "ExternalLink.h"

namespace kalvento {

KvkkConsentController::KvkkConsentController(QObject* parent) : SignInScreenController(parent)
{
    // canSubmit() is computed from four values, so a change of any of them is passed on as
    // canSubmitChanged, or bindings would keep an old answer.
    for (auto signal : {&KvkkConsentController::acceptedChanged, &KvkkConsentController::expiredChanged})
        connect(this, signal, this, &KvkkConsentController::canSubmitChanged);
    connect(this, &ScreenController::busyChanged, this, &KvkkConsentController::canSubmitChanged);
    connect(this, &SignInScreenController::secondsLeftChanged, this,
            &KvkkConsentController::canSubmitChanged);
}

void KvkkConsentController::setConsentToken(const QString& token)
{
    if (_consentToken == token)
        return;
    _consentToken = token;
    emit consentTokenChanged();
}

void KvkkConsentController::setAccepted(bool accepted)
{
    if (_accepted == accepted || _expired)
        return;
    _accepted = accepted;
    emit acceptedChanged();
}

void KvkkConsentController::submit()
{
    if (!canSubmit())
        return;
    runStep([api = QPointer(services()->authApi()), token = _consentToken]() -> QCoro::Task<LoginResult> {
        co_return co_await api->acceptKvkk(token);
    });
}

void KvkkConsentController::back()
{
    // Tests busy() and not locked(), so the user may leave while a retry countdown runs.
    if (!busy() && services())
        services()->signInFlow()->backToLogin();
}

void KvkkConsentController::openPrivacyNotice()
{
    // A failure to open the page is of no consequence here.
    if (services())
        ExternalLink::launch(QUrl(services()->webAddress(QStringLiteral("/kvkk"))));
}

void KvkkConsentController::showFailure(const Failure& failure)
{
    // The page is being left for the login screen, so an error line here would serve nothing.
    if (leaveForLoginIfFinal(failure))
        return;
    showErrorLine(failure, QStringLiteral("kvkkConsentExpired"));
    // A refused consent token is final for this page.
    if (failure.status() == 401) {
        _expired = true;
        emit expiredChanged();
    }
}

} // namespace kalvento
