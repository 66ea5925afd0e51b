#pragma once

#include "ApiTransport.h"

#include <functional>

namespace kalvento {

class TokenStorage;

// Attaches the stored bearer token and the interface language to each request, and reports a rejected
// current token (401) or a blocked account (403) through the two callbacks.
class AuthInterceptor final : public Interceptor {
public:
    AuthInterceptor(TokenStorage* storage, std::function<void()> onUnauthorized,
                    std::function<void(QString)> onAccountBlocked);

    QCoro::Task<void> onRequest(ApiRequest& request) override;
    QCoro::Task<void> onError(const ApiRequest& request, const TransportError& error) override;

    // The token a request carried in its Authorization header; none for marked requests.
    static std::optional<QString> carriedToken(const ApiRequest& request);
    // "pending_approval" or "account_suspended" from a 403 body; none for any other answer.
    static std::optional<QString> blockedCode(const ApiResponse& response);

private:
    QCoro::Task<std::optional<QString>> _storedToken();

    TokenStorage* _storage;
    std::function<void()> _onUnauthorized;
    std::function<void(QString)> _onAccountBlocked;
};

} // namespace kalvento
