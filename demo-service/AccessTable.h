#pragma once

#include "store/Records.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kalvento::demo {

// Who may call a route, beyond holding a token of a tenant that is not blocked.
enum class Rule {
    Anyone,          // no token needed
    Local,           // peers on this machine only (the demo's control routes)
    SignedIn,        // any valid token, also without a tenant
    Reader,          // every role: reading, and the user's own account
    Sender,          // operators and administrators: sending, contacts, templates
    Administrator,   // administrators: money, credentials, tenant and automation settings
    ResellerReader,  // every role of a reseller tenant
    ResellerManager, // administrators of a reseller tenant: sub-customers and credit
};

struct AccessRow {
    const char* method;
    const char* pattern; // exactly as the route is registered
    Rule rule;
};

// Every route of the service, in the order of the README's table.
const QList<AccessRow>& accessTable();

// The row of a registered route, nullptr for none.
const AccessRow* findAccessRow(const QByteArray& method, const QString& pattern);

// Whether `user` of `tenant` (nullptr for none) may call a route of `rule`. The rules that need no
// token (Anyone, Local) hold for everyone here; the router checks the peer of Local.
bool permits(Rule rule, const User& user, const Tenant* tenant);

// The table as markdown, one column per role.
QString accessTableMarkdown();

} // namespace kalvento::demo
