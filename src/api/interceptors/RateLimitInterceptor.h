#pragma once

#include "ApiTransport.h"

namespace kalvento {

// The rate-limit numbers of the last answer that carried headers; each absent when not sent.
struct RateLimitInfo {
    std::optional<qint64> limit;
    std::optional<qint64> remaining;
    std::optional<qint64> reset;
    std::optional<qint64> retryAfter;

    QString toString() const;
    friend bool operator==(const RateLimitInfo&, const RateLimitInfo&) = default;
};

class RateLimitInterceptor final : public Interceptor {
public:
    QCoro::Task<void> onResponse(const ApiRequest& request, const ApiResponse& response) override;
    QCoro::Task<void> onError(const ApiRequest& request, const TransportError& error) override;

    const RateLimitInfo& info() const { return _info; }

private:
    void _read(const ApiResponse& response);

    RateLimitInfo _info;
};

} // namespace kalvento
