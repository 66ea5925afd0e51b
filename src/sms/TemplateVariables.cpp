/*
 * Finds the placeholder names in a template body with one shared pattern, built on first use.
 */
#include "TemplateVariables.h"

#include <QRegularExpression>

namespace kalvento {

QStringList templateVariables(QStringView body)
{
    static const QRegularExpression placeholder(
        QStringLiteral("\\{\\{\\s*([a-zA-Z0-9_\\-]{1,50})\\s*\\}\\}"));
    QStringList names;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(body.toString());
    while (it.hasNext()) {
        // Lower-cased before the comparison, so {{Name}} and {{name}} count as one, and the
        // removal in unfilledPlaceholders() matches any spelling.
        const QString name = it.next().captured(1).trimmed().toLower();
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QStringList unfilledPlaceholders(QStringView body)
{
    QStringList names = templateVariables(body);
    names.removeAll(QStringLiteral("legal_optout_link"));
    return names;
}

} // namespace kalvento
