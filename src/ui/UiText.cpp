#include "UiText.h"

#include "ApiException.h"
#include "ApiMessages.h"

namespace kalvento {

UiText UiText::fromKey(const QString& key, const QStringList& args)
{
    return {key, args, {}};
}

UiText UiText::received(const QString& text)
{
    return {{}, {}, text};
}

UiText UiText::forFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        // A text the client built follows a later language change; the service's own stays as sent.
        if (error.detailKey && !error.detail.isEmpty())
            return fromKey(*error.detailKey, error.detailArgs);
        return received(error.message());
    } catch (...) {
        return fromKey(QStringLiteral("apiErrorUnexpected"));
    }
}

QString UiText::resolved() const
{
    if (key.isEmpty())
        return text;
    // The catalogue of the interface language (the one the window's translator also uses).
    QString result = ApiMessages::catalogue().text(key.toUtf8().constData());
    for (const QString& arg : args)
        result = result.arg(arg);
    return result;
}

QVariantMap UiText::toMap() const
{
    if (isEmpty())
        return {};
    return {{"key", key}, {"args", args}, {"text", text}};
}

} // namespace kalvento
