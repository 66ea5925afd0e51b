/*
 * Remembers the rate-limit headers of the latest answer, whether it arrived as a success or inside
 * a transport error. Both hooks hand the answer to _read, which overwrites the one record that
 * info() exposes.
 */
#include "RateLimitInterceptor.h"

#include "JsonValues.h"

namespace kalvento {

namespace {
std::optional<qint64> headerNumber(const ApiResponse& response, QByteArrayView name)
{
    const auto value = response.header(name);
    if (!value)
        return std::nullopt;
    return parseWholeNumber(QString::fromLatin1(*value));
}

QString numberText(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}
} // namespace

QString RateLimitInfo::toString() const
{
    return QStringLiteral("RateLimit(limit:%1 remaining:%2 reset:%3 retryAfter:%4)")
        .arg(numberText(limit), numberText(remaining), numberText(reset), numberText(retryAfter));
}

QCoro::Task<void> RateLimitInterceptor::onResponse(const ApiRequest&, const ApiResponse& response)
{
    _read(response);
    co_return;
}

QCoro::Task<void> RateLimitInterceptor::onError(const ApiRequest&, const TransportError& error)
{
    // A failure without an answer, such as a lost connection, keeps the earlier numbers.
    if (error.response)
        _read(*error.response);
    co_return;
}

void RateLimitInterceptor::_read(const ApiResponse& response)
{
    // All four are replaced together, so a header this answer lacks becomes absent instead of
    // keeping an older value.
    _info.limit = headerNumber(response, "x-ratelimit-limit");
    _info.remaining = headerNumber(response, "x-ratelimit-remaining");
    _info.reset = headerNumber(response, "x-ratelimit-reset");
    _info.retryAfter = headerNumber(response, "retry-after");
}

} // namespace kalvento
