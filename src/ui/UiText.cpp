#include "UiText.h"

#include "ApiException.h"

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
        return received(error.message());
    } catch (...) {
        return fromKey(QStringLiteral("apiErrorUnexpected"));
    }
}

QString UiText::resolved() const
{
    if (key.isEmpty())
        return text;
    QString result = qtTrId(key.toUtf8().constData());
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
