#pragma once

#include "SignInScreenController.h"

namespace kalvento {

// The two-factor step: an authenticator code of six digits, or a recovery code.
class TwoFactorController : public kalvento::SignInScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QString challengeToken READ challengeToken WRITE setChallengeToken NOTIFY challengeTokenChanged)
    Q_PROPERTY(bool recoveryMode READ recoveryMode NOTIFY recoveryModeChanged)
public:
    using SignInScreenController::SignInScreenController;

    QString challengeToken() const { return _challengeToken; }
    void setChallengeToken(const QString& token);
    bool recoveryMode() const { return _recoveryMode; }

    Q_INVOKABLE void toggleMode();
    Q_INVOKABLE void submit(const QString& value);
    Q_INVOKABLE void back();

    // Six decimal digits once every blank is removed; nullopt otherwise.
    static std::optional<QString> normalizedCode(const QString& value);

signals:
    void challengeTokenChanged();
    void recoveryModeChanged();

protected:
    void showFailure(const Failure& failure) override;

private:
    QString _challengeToken;
    bool _recoveryMode = false;
};

} // namespace kalvento
