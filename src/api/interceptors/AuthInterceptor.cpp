/*
 * Signs outgoing requests with the stored token and turns 401 and 403 answers into a sign-out or
 * an account-blocked notice. onRequest writes the token into the Authorization header, and onError
 * reads it back from there, so the request itself records which token it was sent with. The answer
 * is acted on only if that token still equals the stored one. Exceptions from the store and from
 * the two callbacks are swallowed.
 */
#include "AuthInterceptor.h"

#include "TokenStorage.h"

namespace kalvento {

AuthInterceptor::AuthInterceptor(TokenStorage* storage, std::function<void()> onUnauthorized,
                                 std::function<void(QString)> onAccountBlocked)
    : _storage(storage), _onUnauthorized(std::move(onUnauthorized)),
      _onAccountBlocked(std::move(onAccountBlocked))
{}

QCoro::Task<void> AuthInterceptor::onRequest(ApiRequest& request)
{
    if (!request.skipsAuth()) {
        const auto token = co_await _storedToken();
        if (token && !token->isEmpty())
            request.setHeader("Authorization", "Bearer " + token->toUtf8());
    }
    request.setHeader("Accept", "application/json");
    std::optional<QString> locale;
    try {
        locale = co_await _storage->getLocale();
    } catch (...) {
        // An unreadable store leaves the default language.
    }
    request.setHeader("Accept-Language", locale.value_or(QStringLiteral("tr")).toUtf8());
}

QCoro::Task<void> AuthInterceptor::onError(const ApiRequest& request, const TransportError& error)
{
    const auto carried = carriedToken(request);
    if (!carried || !error.response)
        co_return;
    const int status = error.response->status;
    if (status != 401 && status != 403)
        co_return;
    // An answer for a token that was meanwhile replaced or cleared must not end the new session.
    if (co_await _storedToken() != carried)
        co_return;
    if (status == 401) {
        // The token is cleared before the callback runs, and a failed clear does not stop the
        // callback.
        try {
            co_await _storage->clearToken();
        } catch (...) {
        }
        try {
            if (_onUnauthorized)
                _onUnauthorized();
        } catch (...) {
        }
        co_return;
    }
    if (const auto code = blockedCode(*error.response)) {
        try {
            if (_onAccountBlocked)
                _onAccountBlocked(*code);
        } catch (...) {
        }
    }
}

std::optional<QString> AuthInterceptor::carriedToken(const ApiRequest& request)
{
    if (request.skipsAuth())
        return std::nullopt;
    const auto header = request.header("Authorization");
    if (!header || !header->startsWith("Bearer "))
        return std::nullopt;
    // 7 is the length of "Bearer ", so "Bearer abc" gives "abc"; a header with only blanks after
    // it counts as no token.
    const QString token = QString::fromUtf8(header->mid(7)).trimmed();
    if (token.isEmpty())
        return std::nullopt;
    return token;
}

std::optional<QString> AuthInterceptor::blockedCode(const ApiResponse& response)
{
    if (!response.isJson || !response.json.isObject())
        return std::nullopt;
    const QJsonValue status = response.json.toObject().value("status");
    if (status == QStringLiteral("pending_approval") || status == QStringLiteral("account_suspended"))
        return status.toString();
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> AuthInterceptor::_storedToken()
{
    // A failed read looks like a missing token: requests then go out unsigned, and onError finds
    // no match and leaves the session alone.
    try {
        co_return co_await _storage->getToken();
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace kalvento
