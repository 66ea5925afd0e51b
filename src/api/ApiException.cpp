/*
 * Turns a failed service call into one ApiException whose text is ready to show. With an answer,
 * fromAnswer reads the JSON body and detailForObjectBody picks the detail; without one,
 * detailWithoutAnswer goes by the transport kind. The chosen text travels as a BuiltText, whose
 * key reaches the exception only while the detail is a single catalogue text. Catalogue texts are
 * taken in the ApiMessages locale at the moment of building, so a later locale change does not
 * alter an existing exception.
 */
#include "ApiException.h"

#include "ApiMessages.h"
#include "ApiTransport.h"
#include "JsonKeyOrder.h"
#include "JsonValues.h"

#include <QHash>
#include <QJsonArray>

namespace kalvento {

namespace {

// Texts that frameworks put into error bodies; they say nothing to a user.
bool isBoilerplate(const QString& text)
{
    // Entries must be lower case and without a final full stop, because the input is brought to
    // that form before the lookup.
    static const QStringList exact{
        "unauthenticated",
        "unauthorized",
        "too many attempts",
        "too many requests",
        "server error",
        "internal server error",
        "not found",
        "forbidden",
        "this action is unauthorized",
        "service unavailable",
        "method not allowed",
        "page expired",
        "bad request",
        "conflict",
        "gone",
        "unprocessable content",
        "unprocessable entity",
        "the given data was invalid",
        "csrf token mismatch",
    };
    // " Not Found. " becomes "not found" and matches. Just one full stop is cut, so "Not found.."
    // still ends in one and passes as a readable text.
    QString form = text.trimmed().toLower();
    if (form.endsWith('.'))
        form.chop(1);
    // These texts carry a model, route or method name, so they are recognised by their fixed part
    // instead of as a whole.
    return exact.contains(form) || form.startsWith("no query results for model") ||
           (form.startsWith("the route ") && form.contains("could not be found")) ||
           form.contains("method is not supported for route");
}

// Gives the trimmed text, or nothing for a non-text, blank or boilerplate value, so that the
// caller moves on to its next source.
std::optional<QString> readable(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty() || isBoilerplate(trimmed))
        return std::nullopt;
    return trimmed;
}

std::optional<QString> readableText(const QString& text)
{
    return readable(QJsonValue(text));
}

// A result always holds at least one field: a missing, non-object or empty "errors" gives none.
// QJsonObject lists its keys sorted, so the service's own order is recovered from the raw bytes;
// it matters because firstReadableFieldError takes the first usable message.
std::optional<FieldErrors> readFieldErrors(const QJsonObject& body, const QByteArray& rawBody)
{
    const QJsonValue errors = body.value("errors");
    if (!errors.isObject())
        return std::nullopt;
    const QJsonObject object = errors.toObject();
    if (object.isEmpty())
        return std::nullopt;
    // Values are taken by position: a name whose text starts with U+FEFF is listed without it, and a
    // lookup by the listed name would miss its value.
    QHash<QString, QJsonValue> values;
    QStringList names;
    for (auto it = object.begin(); it != object.end(); ++it) {
        values.insert(it.key(), it.value());
        names.append(it.key());
    }
    QStringList order = objectMemberKeysInOrder(rawBody, u"errors");
    // A raw name that the parsed object does not list has no value and is dropped; the loop below
    // appends parsed names the scan did not give, so no field is lost.
    order.removeIf([&](const QString& key) { return !values.contains(key); });
    for (const QString& key : names)
        if (!order.contains(key))
            order.append(key);
    FieldErrors result;
    for (const QString& key : order) {
        const QJsonValue value = values.value(key);
        QStringList messages;
        // A list gives one message per element and a single value gives one. A null gives none,
        // yet the field is still recorded with an empty list.
        if (value.isArray()) {
            for (const QJsonValue& element : value.toArray())
                messages.append(jsonTextForm(element));
        } else if (!value.isNull()) {
            messages.append(jsonTextForm(value));
        }
        result.append(key, messages);
    }
    return result;
}

std::optional<QString> firstReadableFieldError(const std::optional<FieldErrors>& fieldErrors)
{
    if (!fieldErrors)
        return std::nullopt;
    for (const auto& [field, messages] : fieldErrors->entries())
        for (const QString& message : messages)
            if (auto text = readableText(message))
                return text;
    return std::nullopt;
}

// Only a text that is not blank and not a bare number counts as a code.
std::optional<QString> readCode(const QJsonValue& value)
{
    // The "status" member of a problem body is normally a number; it gives no code here, which
    // lets fromAnswer try "code" next.
    if (!value.isString())
        return std::nullopt;
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty() || parseWholeNumber(trimmed))
        return std::nullopt;
    return trimmed;
}

// A detail as built here: the text, and the catalogue key it came from when it is one catalogue text.
struct BuiltText {
    QString text;
    std::optional<QString> key;
    QStringList args;
};

// QString::arg fills the lowest-numbered marker still in the text, so arguments must come in
// marker order and must not contain markers such as "%1" themselves.
BuiltText catalogue(const char* key, const QStringList& args = {})
{
    QString text = ApiMessages::text(key);
    for (const QString& arg : args)
        text = text.arg(arg);
    return {text, QString::fromLatin1(key), args};
}

BuiltText received(const QString& text)
{
    return {text, std::nullopt, {}};
}

BuiltText statusText(int status, std::optional<qint64> retryAfterSeconds)
{
    switch (status) {
    case 401:
        return catalogue("sessionExpired");
    case 403:
        return catalogue("apiErrorForbidden");
    case 404:
        return catalogue("apiErrorNotFound");
    case 400:
    case 422:
        return catalogue("apiErrorValidation");
    case 429:
        // A wait of 0 or less gets the text without a number; a wait of 30 gets the other one,
        // with "30" as its argument.
        if (retryAfterSeconds && *retryAfterSeconds > 0)
            return catalogue("apiErrorTooManyRequestsWait", {QString::number(*retryAfterSeconds)});
        return catalogue("apiErrorTooManyRequests");
    case 503:
        return catalogue("apiErrorMaintenance");
    default:
        break;
    }
    // 409 gives the "unexpected" text, and so does the default status 0; 500 or 502 gives the
    // server text.
    return catalogue(status < 500 ? "apiErrorUnexpected" : "apiErrorServer");
}

BuiltText detailWithoutAnswer(TransportError::Kind kind)
{
    using Kind = TransportError::Kind;
    switch (kind) {
    case Kind::connectTimeout:
    case Kind::sendTimeout:
    case Kind::receiveTimeout:
        return catalogue("apiErrorTimeout");
    case Kind::badResponse:
    case Kind::cancelled:
        return catalogue("apiErrorUnexpected");
    case Kind::interruptedSend:
        return catalogue("apiErrorSendInterrupted");
    case Kind::badCertificate:
    case Kind::connectionError:
    case Kind::unknown:
        // These kinds share the text after the switch, which also covers a value outside the
        // enumeration.
        break;
    }
    return catalogue("apiErrorConnection");
}

// The order of the checks is the precedence: 429 and the two blocked-account codes win over the
// service's own wording, then come the detail, the first field error, the message and finally the
// text for the status.
BuiltText detailForObjectBody(int status, const QJsonObject& body,
                              const std::optional<FieldErrors>& fieldErrors,
                              const std::optional<QString>& code, std::optional<qint64> retryAfterSeconds)
{
    if (status == 429)
        return statusText(status, retryAfterSeconds);
    if (status == 403 && code == QStringLiteral("pending_approval"))
        return catalogue("accountPendingApproval");
    if (status == 403 && code == QStringLiteral("account_suspended"))
        return catalogue("accountSuspended");
    const auto detail = readable(body.value("detail"));
    const auto firstField = firstReadableFieldError(fieldErrors);
    if (detail) {
        // On 422 the general detail and the first field error are shown on two lines; when both
        // are the same text it is shown once.
        if (status == 422 && firstField && *firstField != *detail)
            return received(*detail + '\n' + *firstField);
        return received(*detail);
    }
    // From 500 up, field errors and "message" are not shown: a 500 with just a "message" gets the
    // server text, while a readable "detail" has already been returned above.
    if (status < 500) {
        if (firstField)
            return received(*firstField);
        if (auto message = readable(body.value("message")))
            return received(*message);
    }
    return statusText(status, retryAfterSeconds);
}

ApiException fromAnswer(const ApiResponse& response, QString debugMessage)
{
    ApiException::Fields fields;
    fields.status = response.status;
    fields.debugMessage = std::move(debugMessage);
    std::optional<qint64> headerRetry;
    if (const auto header = response.header("retry-after"))
        headerRetry = parseWholeNumber(QString::fromLatin1(*header));

    // For a body that is not a JSON object, such as an HTML page or a JSON list, the status and
    // the Retry-After header are the sole sources. The title stays empty, which message()
    // tolerates because the detail is used first.
    if (!response.isJson || !response.json.isObject()) {
        const BuiltText detail = statusText(fields.status, headerRetry);
        fields.detail = detail.text;
        fields.detailKey = detail.key;
        fields.detailArgs = detail.args;
        fields.retryAfterSeconds = headerRetry;
        return ApiException(std::move(fields));
    }

    const QJsonObject body = response.json.toObject();
    fields.fieldErrors = readFieldErrors(body, response.body);
    fields.code = readCode(body.value("status"));
    if (!fields.code)
        fields.code = readCode(body.value("code"));
    // The body wins over the header: 30 in the body and 60 in the header give 30. The checks ask
    // for presence, not size, so a 0 in the body also hides the header.
    fields.retryAfterSeconds = jsonWholeNumber(body.value("retry_after_seconds"));
    if (!fields.retryAfterSeconds)
        fields.retryAfterSeconds = jsonWholeNumber(body.value("retry_after"));
    if (!fields.retryAfterSeconds)
        fields.retryAfterSeconds = headerRetry;
    const QJsonValue ref = body.value("ref");
    // A reference need not be text, since its text form is taken; a blank one is skipped so that
    // no empty reference line joins the detail.
    if (!isAbsent(ref)) {
        const QString trimmed = jsonTextForm(ref).trimmed();
        if (!trimmed.isEmpty())
            fields.supportRef = trimmed;
    }
    // Members outside this list go to extras even when they were read above, so "code", "ref",
    // "message" and the retry members can be found there too.
    static const QStringList problemMembers{"type", "title", "status", "detail", "instance", "errors"};
    for (auto it = body.begin(); it != body.end(); ++it)
        if (!problemMembers.contains(it.key()))
            fields.extras.insert(it.key(), it.value());

    // Must follow the reading of field errors, code and wait, because the choice of text depends
    // on them.
    const BuiltText detail =
        detailForObjectBody(fields.status, body, fields.fieldErrors, fields.code, fields.retryAfterSeconds);
    fields.detail = detail.text;
    fields.detailKey = detail.key;
    fields.detailArgs = detail.args;
    // With the support code beside it the detail is two texts: it stays as built.
    if (fields.supportRef) {
        fields.detail += '\n' + ApiMessages::text("apiErrorSupportRef", *fields.supportRef);
        // With the key kept, a view that rebuilds the detail in another language would lose the
        // reference line.
        fields.detailKey.reset();
        fields.detailArgs.clear();
    }

    const QJsonValue title = body.value("title");
    // Trimming serves the blank test alone; a usable title is kept with its outer blanks.
    fields.title = title.isString() && !title.toString().trimmed().isEmpty()
                       ? title.toString()
                       : ApiMessages::text("commonError");
    if (body.value("type").isString())
        fields.type = body.value("type").toString();
    return ApiException(std::move(fields));
}

} // namespace

ApiException::ApiException(Fields fields)
    : status(fields.status), title(std::move(fields.title)), detail(std::move(fields.detail)),
      fieldErrors(std::move(fields.fieldErrors)), type(std::move(fields.type)), code(std::move(fields.code)),
      retryAfterSeconds(fields.retryAfterSeconds), supportRef(std::move(fields.supportRef)),
      debugMessage(std::move(fields.debugMessage)), extras(std::move(fields.extras)),
      detailKey(std::move(fields.detailKey)), detailArgs(std::move(fields.detailArgs))
{}

ApiException ApiException::fromTransportError(const TransportError& error)
{
    QString debug = error.message.isEmpty() ? TransportError::kindName(error.kind) : error.message;
    // An answer outweighs the kind: if a response came with the error, its status and body make
    // the text, and the kind can appear just in the debug message.
    if (error.response)
        return fromAnswer(*error.response, std::move(debug));
    Fields fields;
    // The arguments are not copied because none of the texts chosen here takes one; status stays 0
    // as no answer arrived.
    const BuiltText detail = detailWithoutAnswer(error.kind);
    fields.detail = detail.text;
    fields.detailKey = detail.key;
    fields.debugMessage = std::move(debug);
    return ApiException(std::move(fields));
}

// The given text goes to the debug message alone; the user sees the general text.
ApiException ApiException::unexpectedResponse(QString debugMessage, int status)
{
    Fields fields;
    fields.status = status;
    fields.detail = ApiMessages::text("apiErrorUnexpected");
    fields.detailKey = QStringLiteral("apiErrorUnexpected");
    fields.debugMessage = std::move(debugMessage);
    return ApiException(std::move(fields));
}

QString ApiException::describe(std::exception_ptr error)
{
    // Rethrowing is the way to look inside an exception_ptr. The reference catch also takes
    // derived types such as SignInInterruptedException; other exceptions and a null pointer end at
    // the general text.
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const ApiException& apiError) {
            return apiError.message();
        } catch (...) {
        }
    }
    return ApiMessages::text("apiErrorUnexpected");
}

QString ApiException::describe(const std::exception& error)
{
    if (const auto* apiError = dynamic_cast<const ApiException*>(&error))
        return apiError->message();
    return ApiMessages::text("apiErrorUnexpected");
}

QString ApiException::message() const
{
    return detail.isEmpty() ? title : detail;
}

// Tests the same two codes as detailForObjectBody, so a new blocking code has to be added in both
// places.
bool ApiException::isAccountBlocked() const
{
    return status == 403 &&
           (code == QStringLiteral("pending_approval") || code == QStringLiteral("account_suspended"));
}

// The bytes are held in a member because the returned pointer must outlive the call; it is valid
// until the next what() on this object or its destruction.
const char* ApiException::what() const noexcept
{
    _what = message().toUtf8();
    return _what.constData();
}

SignInInterruptedException::SignInInterruptedException(const ApiException& error) : ApiException(error) {}

SignInInterruptedException SignInInterruptedException::storage(const QString& failureText)
{
    Fields fields;
    fields.detail = ApiMessages::text("signInStorageFailed");
    fields.debugMessage = failureText;
    SignInInterruptedException error{ApiException(std::move(fields))};
    // Set afterwards because the constructor leaves it false, which is how the two kinds of
    // interruption are told apart.
    error.storageFailure = true;
    return error;
}

} // namespace kalvento
