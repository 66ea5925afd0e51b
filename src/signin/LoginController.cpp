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

QString LoginController::noticeText() const
{
    // Built per read so a language change shows at once.
    return _notice ? sessionNoticeText(AppLocalizations::lookup(ApiMessages::locale()), *_notice) : QString();
}

void LoginController::submit(const QString& email, const QString& password)
{
    if (locked())
        return;
    const QString trimmedEmail = email.trimmed();
    if (trimmedEmail.isEmpty() || password.isEmpty()) {
        setError(qtTrId("loginGenericError"));
        return;
    }
    if (_notice) {
        _notice.reset();
        emit noticeChanged();
    }
    runStep([api = QPointer(services()->authApi()), trimmedEmail, password]() -> QCoro::Task<LoginResult> {
        co_return co_await api->login(trimmedEmail, password);
    });
}

void LoginController::showFailure(const ApiException& error)
{
    if (error.isAccountBlocked()) {
        _notice = SignInFlow::noticeForBlockedCode(error.code.value_or(QString()));
        emit noticeChanged();
        setError(QString());
        return;
    }
    showErrorLine(error, qtTrId("loginGenericError"));
}

} // namespace kalvento
