#pragma once

#include "AccessTable.h"
#include "HttpTypes.h"
#include "store/Records.h"

#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <optional>

namespace kalvento::demo {

// Who may call a route.
enum class Access {
    Public,   // anyone
    Loopback, // only peers on this machine
    SignedIn, // a valid bearer token
    Panel,    // a valid token of a user whose tenant is not blocked
};

struct RouteContext {
    const HttpRequest& request;
    Lang lang;
    QStringList captures;         // the pattern's groups
    QJsonObject json;             // the request body when it is a JSON object
    std::optional<User> user;     // the signed-in user, read in this request's transaction
    std::optional<Tenant> tenant; // the user's tenant
    QString token;                // the bearer token of a signed-in call
};

using RouteHandler = std::function<HttpReply(RouteContext&)>;

struct Route {
    QByteArray method;
    QRegularExpression pattern;
    Access access;
    bool sending; // counts against the sending rate limit
    RouteHandler handler;
    QString source;        // the pattern as given to add()
    const AccessRow* rule; // who may call it; nullptr refuses everyone
};

class Router {
public:
    // `pattern` is matched against the whole path.
    void add(const QByteArray& method, const QString& pattern, Access access, RouteHandler handler,
             bool sending = false);

    struct Match {
        const Route* route = nullptr;
        QStringList captures;
        bool pathKnown = false; // some route has this path, with another method
    };
    Match match(const QByteArray& method, const QString& path) const;
    const QList<Route>& routes() const { return m_routes; }

private:
    QList<Route> m_routes;
};

} // namespace kalvento::demo
