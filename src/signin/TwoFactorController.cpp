/*
 * Checks the code typed for the second sign-in step before handing the request to runStep() as a
 * coroutine. The mode chosen by toggleMode() decides which of the two code arguments submit()
 * fills; the other stays empty.
 */
#include "TwoFactorController.h"

#include "ApiException.h"
#include "SignInFlow.h"

namespace kalvento {

void TwoFactorController::setChallengeToken(const QString& token)
{
    if (_challengeToken == token)
        return;
    _challengeToken = token;
    emit challengeTokenChanged();
}

void TwoFactorController::toggleMode()
{
    if (busy())
        return;
    _recoveryMode = !_recoveryMode;
    emit recoveryModeChanged();
    // With any other value the current error text survives the change of mode.
    if (secondsLeft() == 0)
        setError({});
}

std::optional<QString> TwoFactorController::normalizedCode(const QString& value)
{
    QString digits;
    for (const QChar c : value) {
        if (c.isSpace())
            continue;
        // ASCII digits only, where QChar::isDigit() would admit those of other scripts: "123 456"
        // gives "123456", "12a456" gives nothing.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        digits.append(c);
    }
    if (digits.size() != 6)
        return std::nullopt;
    return digits;
}

void TwoFactorController::submit(const QString& value)
{
    if (locked())
        return;
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return;
    QString code;
    QString recoveryCode;
    if (_recoveryMode) {
        // Only the outer blanks are removed; no format is checked here.
        recoveryCode = trimmed;
    } else {
        const auto digits = normalizedCode(trimmed);
        if (!digits) {
            setError(UiText::fromKey(QStringLiteral("twoFactorInvalidCode")));
            return;
        }
        code = *digits;
    }
    // Captured by value, so a later change of token or mode leaves this request as it was.
    runStep([api = QPointer(services()->authApi()), token = _challengeToken, code,
             recoveryCode]() -> QCoro::Task<LoginResult> {
        co_return co_await api->twoFactorChallenge(token, code, recoveryCode);
    });
}

void TwoFactorController::back()
{
    if (!busy() && services())
        services()->signInFlow()->backToLogin();
}

void TwoFactorController::showFailure(const Failure& failure)
{
    if (leaveForLoginIfFinal(failure))
        return;
    showErrorLine(failure, QStringLiteral("twoFactorInvalidCode"));
}

} // namespace kalvento
