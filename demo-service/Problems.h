#pragma once

#include "DemoTexts.h"
#include "HttpTypes.h"

#include <QJsonObject>
#include <QString>

namespace kalvento::demo {

// Kinds of error answer, each with its status, optional machine code and texts.
enum class Problem {
    BadRequest,
    Unauthenticated,
    InvalidCredentials,
    InvalidCode,
    StepExpired,
    PendingApproval,
    AccountSuspended,
    Forbidden,
    NotFound,
    MethodNotAllowed,
    Validation,
    KvkkRequired,
    InsufficientBalance,
    PayloadTooLarge,
    NotPending,
    TooManyRequests,
    TooManyAttempts,
    ServerError,
    ServiceUnavailable,
};

// A problem-details answer: `title`, localized `detail`, `status` (the code text when the kind has
// one, else the number), a support `ref` on 5xx, and `extra` members merged in.
HttpReply problemReply(Lang lang, Problem problem, const QJsonObject& extra = {});

// 422 with `errors` keyed by field.
HttpReply validationReply(Lang lang, const QJsonObject& fieldErrors);

// 429 with the retry-after header and field.
HttpReply tooManyReply(Lang lang, Problem problem, int retryAfterSeconds);

} // namespace kalvento::demo
