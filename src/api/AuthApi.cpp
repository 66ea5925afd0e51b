/*
 * Runs sign-in as a chain of steps and reads the signed-in user. The three step methods each build
 * a body and hand it to _postStep(), which sends it and turns the answer into a LoginResult. Its
 * step tells the caller how to go on: a challenge token goes into twoFactorChallenge(), a consent
 * token into acceptKvkk(), and signedIn brings the access token. The sign-in steps and logout()
 * carry the skip-auth mark, while me() goes out without it. No token is kept here; that is left to
 * the caller.
 */
#include "AuthApi.h"

#include "ApiClient.h"
#include "ApiDates.h"
#include "ApiException.h"

#include <QJsonObject>

namespace kalvento {

namespace {
// Must stay equal to kSkipAuthExtra, the key that ApiRequest::skipsAuth() looks up; otherwise the
// mark goes unnoticed.
const QString skipAuthMark = QStringLiteral("kalvento_skip_auth");

// A text that is not blank, trimmed.
std::optional<QString> usable(const QJsonValue& value)
{
    // Numbers, null and missing members count as absent and are not converted to text.
    if (!value.isString())
        return std::nullopt;
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

ApiRequest signInRequest(QString path, QJsonObject body)
{
    ApiRequest request;
    request.method = "POST";
    request.path = std::move(path);
    request.json = std::move(body);
    // Has to be a bool, because skipsAuth() ignores a mark of any other type.
    request.extras.insert(skipAuthMark, true);
    return request;
}
} // namespace

AuthApi::AuthApi(ApiClient* client, QObject* parent) : QObject(parent), _client(client) {}

QCoro::Task<LoginResult> AuthApi::login(QString email, QString password)
{
    QJsonObject body{{"email", email}, {"password", password}, {"device_name", deviceName}};
    co_return co_await _postStep(QStringLiteral("/v1/auth/login"), std::move(body));
}

QCoro::Task<LoginResult> AuthApi::twoFactorChallenge(QString challengeToken, QString code,
                                                     QString recoveryCode)
{
    QJsonObject body{{"challenge_token", challengeToken}};
    if (!code.isEmpty())
        body.insert("code", code);
    if (!recoveryCode.isEmpty())
        body.insert("recovery_code", recoveryCode);
    co_return co_await _postStep(QStringLiteral("/v1/auth/two-factor/challenge"), std::move(body));
}

QCoro::Task<LoginResult> AuthApi::acceptKvkk(QString consentToken)
{
    QJsonObject body{{"consent_token", consentToken}, {"kvkk_consent", true}, {"device_name", deviceName}};
    co_return co_await _postStep(QStringLiteral("/v1/auth/kvkk-consent"), std::move(body));
}

QCoro::Task<LoginResult> AuthApi::_postStep(QString path, QJsonObject body)
{
    ApiResponse response;
    try {
        response = co_await _client->send(signInRequest(std::move(path), std::move(body)));
    } catch (const ApiException& error) {
        // A consent step is announced as a 422 carrying its token.
        if (error.status == 422 && error.code == QStringLiteral("kvkk_required")) {
            // Without a usable token the consent step could not be continued, so the error then
            // goes on to the caller like any other.
            if (const auto consentToken = usable(error.extras.value("consent_token"))) {
                LoginResult result;
                result.step = LoginStep::kvkkRequired;
                result.consentToken = *consentToken;
                co_return result;
            }
        }
        throw;
    }
    // Stands outside the try block, so an exception from parseStep() is not examined for the
    // consent case.
    co_return parseStep(response);
}

// The order of the checks decides the step: a pending challenge wins over consent, and both win
// over an access token. A body with both challenge_token and access_token therefore gives
// twoFactorRequired.
LoginResult AuthApi::parseStep(const ApiResponse& response)
{
    // A body that was not decoded leaves json null, so a plain text answer is refused here too.
    if (!response.json.isObject())
        throw ApiException::unexpectedResponse(QStringLiteral("giriş: gövde nesne değil"), response.status);
    const QJsonObject body = response.json.toObject();
    LoginResult result;
    if (const auto challenge = usable(body.value("challenge_token"))) {
        result.step = LoginStep::twoFactorRequired;
        result.challengeToken = *challenge;
        return result;
    }
    // Two-factor was announced but no challenge token came, so the next step is impossible.
    // Failing here also keeps an access token in the same body from counting as signed in.
    if (body.value("status").toString() == QLatin1String("two_factor_required") ||
        body.value("requires_2fa") == QJsonValue(true))
        throw ApiException::unexpectedResponse(QStringLiteral("giriş: challenge_token yok"), response.status);
    // The token alone is not enough; without the matching status the body is read as a normal
    // sign-in.
    if (const auto consent = usable(body.value("consent_token"));
        consent && body.value("status").toString() == QLatin1String("kvkk_required")) {
        result.step = LoginStep::kvkkRequired;
        result.consentToken = *consent;
        return result;
    }
    // A blank access_token counts as missing, so token is tried next.
    auto token = usable(body.value("access_token"));
    if (!token)
        token = usable(body.value("token"));
    if (!token)
        throw ApiException::unexpectedResponse(
            QStringLiteral("giriş: yanıtta anahtar ya da sonraki adım yok"), response.status);
    result.step = LoginStep::signedIn;
    result.token = *token;
    // An absent or blank expiry leaves expiresAt unset and does not fail the sign-in.
    if (const auto expiry = usable(body.value("expires_at")))
        result.expiresAt = parseIso8601(*expiry);
    return result;
}

QCoro::Task<ApiUser> AuthApi::me()
{
    ApiRequest request;
    request.path = QStringLiteral("/v1/auth/me");
    const ApiResponse response = co_await _client->send(std::move(request));
    if (!response.json.isObject())
        throw ApiException::unexpectedResponse(QStringLiteral("me: gövde nesne değil"), response.status);
    try {
        // Building the user can fail on odd content. An ApiException passes unchanged, and another
        // standard exception is turned into one that carries the response status.
        co_return ApiUser::fromMeResponse(response.json.toObject());
    } catch (const ApiException&) {
        throw;
    } catch (const std::exception& failure) {
        throw ApiException::unexpectedResponse(QStringLiteral("me: ") + QString::fromUtf8(failure.what()),
                                               response.status);
    }
}

QCoro::Task<void> AuthApi::logout(QString token)
{
    ApiRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/v1/auth/logout");
    // The token is set by hand and the mark keeps the stored one off, so the call concerns exactly
    // the token passed in.
    request.setHeader("Authorization", "Bearer " + token.toUtf8());
    request.extras.insert(skipAuthMark, true);
    co_await _client->send(std::move(request));
}

} // namespace kalvento
