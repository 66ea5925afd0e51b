/*
 * Finds the route for a request by trying the patterns in the order they were added; the first one
 * whose path and method both fit wins.
 */
#include "Router.h"

namespace kalvento::demo {

void Router::add(const QByteArray& method, const QString& pattern, Access access, RouteHandler handler,
                 bool sending)
{
    m_routes.append({method, QRegularExpression(QRegularExpression::anchoredPattern(pattern)), access,
                     sending, std::move(handler), pattern, findAccessRow(method, pattern)});
}

Router::Match Router::match(const QByteArray& method, const QString& path) const
{
    Match result;
    for (const Route& route : m_routes) {
        const QRegularExpressionMatch m = route.pattern.match(path);
        if (!m.hasMatch())
            continue;
        // The scan goes on, since a path may be added once per method; pathKnown can thus be true
        // beside a found route.
        if (route.method != method) {
            result.pathKnown = true;
            continue;
        }
        result.route = &route;
        result.captures = m.capturedTexts().mid(1);
        return result;
    }
    return result;
}

} // namespace kalvento::demo
