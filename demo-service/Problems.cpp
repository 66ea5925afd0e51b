/*
 * Turns an error kind into a JSON problem reply. A single switch supplies the HTTP status, the
 * optional machine code and the text key, and problemReply builds the body from them. Extra
 * members from the caller replace its own, which tooManyReply builds on.
 */
#include "Problems.h"

#include <QRandomGenerator>

namespace kalvento::demo {
namespace {

struct ProblemInfo {
    int status;
    const char* code; // machine code sent as `status`, or nullptr
    TitledTextKey key;
};

ProblemInfo info(Problem problem)
{
    // With no default label, a compiler can warn when a new Problem has no case here. The return
    // after the switch covers a value outside the enum.
    switch (problem) {
    case Problem::BadRequest:
        return {400, nullptr, "badRequest"};
    case Problem::Unauthenticated:
        return {401, nullptr, "unauthenticated"};
    case Problem::InvalidCredentials:
        return {401, "invalid_credentials", "invalidCredentials"};
    case Problem::InvalidCode:
        return {401, "invalid_code", "invalidCode"};
    case Problem::StepExpired:
        return {401, "step_expired", "stepExpired"};
    case Problem::PendingApproval:
        return {403, "pending_approval", "pendingApproval"};
    case Problem::AccountSuspended:
        return {403, "account_suspended", "accountSuspended"};
    case Problem::Forbidden:
        return {403, nullptr, "forbidden"};
    case Problem::NotFound:
        return {404, nullptr, "notFound"};
    case Problem::MethodNotAllowed:
        return {405, nullptr, "methodNotAllowed"};
    case Problem::Validation:
        return {422, nullptr, "validation"};
    case Problem::KvkkRequired:
        return {422, "kvkk_required", "kvkkRequired"};
    case Problem::InsufficientBalance:
        return {422, "insufficient_balance", "insufficientBalance"};
    case Problem::PayloadTooLarge:
        return {413, "file_too_large", "fileTooLarge"};
    case Problem::NotPending:
        return {409, "not_pending", "notPending"};
    case Problem::TooManyRequests:
        return {429, nullptr, "tooManyRequests"};
    case Problem::TooManyAttempts:
        return {429, nullptr, "tooManyAttempts"};
    case Problem::ServerError:
        return {500, nullptr, "serverError"};
    case Problem::ServiceUnavailable:
        return {503, nullptr, "serviceUnavailable"};
    }
    return {500, nullptr, "serverError"};
}

} // namespace

HttpReply problemReply(Lang lang, Problem problem, const QJsonObject& extra)
{
    const ProblemInfo p = info(problem);
    QJsonObject body;
    body.insert("type", "about:blank");
    body.insert("title", demoTitle(lang, p.key));
    body.insert("detail", demoText(lang, p.key));
    // Only the body member changes type here; the HTTP status is the number either way.
    if (p.code)
        body.insert("status", QString::fromLatin1(p.code));
    else
        body.insert("status", p.status);
    if (p.status >= 500) {
        // The low 40 bits give ten hex digits, padded with zeros: 0x1A2B becomes DEMO-0000001A2B.
        // The value is random and isn't stored here.
        const quint64 ref = QRandomGenerator::global()->generate64();
        body.insert("ref",
                    QStringLiteral("DEMO-%1").arg(ref & 0xFFFFFFFFFFull, 10, 16, QLatin1Char('0')).toUpper());
    }
    // Runs last, so an extra member replaces one of the same name. tooManyReply needs this to swap
    // in its own detail.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body.insert(it.key(), it.value());
    return jsonReply(p.status, body);
}

HttpReply validationReply(Lang lang, const QJsonObject& fieldErrors)
{
    return problemReply(lang, Problem::Validation, {{"errors", fieldErrors}});
}

HttpReply tooManyReply(Lang lang, Problem problem, int retryAfterSeconds)
{
    // Zero or a negative wait becomes 1, and the text, the field and the header use the same
    // value.
    const int seconds = qMax(1, retryAfterSeconds);
    HttpReply reply =
        problemReply(lang, problem,
                     {{"detail", demoText(lang, info(problem).key).arg(seconds)}, {"retry_after", seconds}});
    reply.setHeader("retry-after", QByteArray::number(seconds));
    return reply;
}

} // namespace kalvento::demo
