#include "UiText.h"

#include "ApiException.h"
#include "ApiMessages.h"

#include <cmath>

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
    return fill(ApiMessages::catalogue().text(key.toUtf8().constData()), args);
}

QString UiText::fill(const QString& text, const QStringList& a)
{
    // QString's multi-argument arg() replaces every placeholder in one pass and never looks into what
    // it inserted. Catalogue texts carry at most a handful of placeholders.
    switch (a.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(a[0]);
    case 2:
        return text.arg(a[0], a[1]);
    case 3:
        return text.arg(a[0], a[1], a[2]);
    case 4:
        return text.arg(a[0], a[1], a[2], a[3]);
    case 5:
        return text.arg(a[0], a[1], a[2], a[3], a[4]);
    case 6:
        return text.arg(a[0], a[1], a[2], a[3], a[4], a[5]);
    case 7:
        return text.arg(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    case 8:
        return text.arg(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    default:
        return text.arg(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    }
}

QString TextFill::fill(const QString& text, const QVariantList& args)
{
    QStringList shown;
    shown.reserve(args.size());
    for (const QVariant& arg : args) {
        if (arg.typeId() != QMetaType::Double) {
            shown.append(arg.toString());
            continue;
        }
        // A JavaScript number beyond 32 bits arrives as a double: a whole one keeps all its digits
        // (QML's arg() would write 1.23457e+11); a fraction is written as QML's arg() writes it.
        const double number = arg.toDouble();
        constexpr double exact = 9007199254740992.0; // 2^53
        if (std::trunc(number) == number && std::abs(number) <= exact)
            shown.append(QString::number(qint64(number)));
        else
            shown.append(QStringLiteral("%1").arg(number));
    }
    return UiText::fill(text, shown);
}

QVariantMap UiText::toMap() const
{
    if (isEmpty())
        return {};
    return {{"key", key}, {"args", args}, {"text", text}};
}

} // namespace kalvento
