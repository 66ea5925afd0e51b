#pragma once

#include "ApiException.h"
#include "ApiTransport.h"
#include "RateLimitInterceptor.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace kalvento {

class TokenStorage;

// The one HTTP client of the service: JSON in and out, the interceptors in order (JSON content type,
// authentication, rate limit), statuses 200 to 399 as success, a connect timeout and no receive timeout.
class ApiClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultConnectTimeout{15000};
    // No answer of the service comes near this; a larger one is refused rather than held in memory.
    static constexpr qint64 defaultAnswerLimit = 64LL * 1024 * 1024;

    ApiClient(TokenStorage* storage, QUrl baseUrl, std::function<void()> onUnauthorized,
              std::function<void(QString)> onAccountBlocked, QObject* parent = nullptr);
    ~ApiClient() override;

    // Sends the request; every failure of the exchange is thrown as ApiException.
    QCoro::Task<ApiResponse> send(ApiRequest request);
    // The same, but a failed exchange is thrown as TransportError, for callers that look at an error
    // answer before it becomes an ApiException.
    QCoro::Task<ApiResponse> sendRaw(ApiRequest request);

    RateLimitInterceptor& rateLimit() { return *_rateLimit; }
    TokenStorage* storage() const { return _storage; }
    QUrl baseUrl() const { return _baseUrl; }

    void setConnectTimeout(std::chrono::milliseconds timeout) { _connectTimeout = timeout; }
    // The largest answer body taken, in bytes; request bodies are not limited.
    void setAnswerLimit(qint64 bytes) { _answerLimit = bytes; }
    qint64 answerLimit() const { return _answerLimit; }

private:
    // What became of one exchange while it ran.
    struct ExchangeProgress {
        bool connectTimedOut = false;
        // Some or all of the request reached the connection.
        bool requestWentOut = false;
        // All of it did, body included.
        bool handedOver = false;
    };

    QUrl _url(const ApiRequest& request) const;
    QNetworkReply* _start(const ApiRequest& request);
    // Bounds the connect phase and notes when the request went out.
    void _watchExchange(QNetworkReply* reply, const std::shared_ptr<ExchangeProgress>& exchange,
                        const ApiRequest& request) const;

    TokenStorage* _storage;
    QUrl _baseUrl;
    QNetworkAccessManager* _network;
    RateLimitInterceptor* _rateLimit;
    std::vector<std::unique_ptr<Interceptor>> _interceptors;
    std::chrono::milliseconds _connectTimeout = defaultConnectTimeout;
    qint64 _answerLimit = defaultAnswerLimit;
};

} // namespace kalvento
