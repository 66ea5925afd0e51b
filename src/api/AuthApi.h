#pragma once

#include "models/ApiUser.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <optional>

namespace kalvento {

class ApiClient;
struct ApiResponse;

// What a sign-in step asks for next.
enum class LoginStep { signedIn, twoFactorRequired, kvkkRequired };

struct LoginResult {
    LoginStep step = LoginStep::signedIn;
    QString token;
    std::optional<QDateTime> expiresAt;
    QString challengeToken;
    QString consentToken;
};

// The calls under /v1/auth: the three sign-in steps, who-am-I and token revocation.
class AuthApi : public QObject {
    Q_OBJECT
public:
    static constexpr const char* deviceName = "Kalvento Linux";

    explicit AuthApi(ApiClient* client, QObject* parent = nullptr);

    QCoro::Task<LoginResult> login(QString email, QString password);
    // Exactly one of code and recoveryCode is normally given; an empty one is left out.
    QCoro::Task<LoginResult> twoFactorChallenge(QString challengeToken, QString code, QString recoveryCode);
    QCoro::Task<LoginResult> acceptKvkk(QString consentToken);
    QCoro::Task<ApiUser> me();
    QCoro::Task<void> logout(QString token);

    // Reads a successful step answer; public for tests of the rules.
    static LoginResult parseStep(const ApiResponse& response);

private:
    QCoro::Task<LoginResult> _postStep(QString path, QJsonObject body);

    ApiClient* _client;
};

} // namespace kalvento
