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
    const QString trimmedEmail = email.trimmed();
    if (trimmedEmail.isEmpty() || password.isEmpty()) {
        setError(UiText::fromKey(QStringLiteral("loginGenericError")));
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

void LoginController::showFailure(const Failure& failure)
{
    if (failure.api && failure.api->isAccountBlocked()) {
        _notice = SignInFlow::noticeForBlockedCode(failure.api->code.value_or(QString()));
        emit noticeChanged();
        setError({});
        return;
    }
    showErrorLine(failure, QStringLiteral("loginGenericError"));
}

} // namespace kalvento
