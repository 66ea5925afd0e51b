/*
 * Answers what a role may do by looking it up in one fixed table. The flags the screens bind to
 * all go through that lookup with the current role, so one changed() signal covers them together.
 */
#include "RolePolicy.h"

#include <array>
#include <initializer_list>

namespace kalvento {

namespace {

using Action = RolePolicy::Action;

struct RoleRights {
    const char* role;
    std::initializer_list<Action> actions;
};

// The one table of who may change what.
const std::array<RoleRights, 4>& roleTable()
{
    static const std::array<RoleRights, 4> table{{
        {"viewer", {}},
        {"operator", {Action::send, Action::keepContacts, Action::keepTemplates}},
        {"admin", {Action::send, Action::keepContacts, Action::keepTemplates, Action::administer}},
        {"super_admin", {Action::send, Action::keepContacts, Action::keepTemplates, Action::administer}},
    }};
    return table;
}

} // namespace

bool RolePolicy::allows(const QString& role, Action action)
{
    for (const RoleRights& rights : roleTable()) {
        // The comparison is exact and heeds case: "Admin" matches no row, reaches the last return
        // and is refused everything.
        if (role != QLatin1String(rights.role))
            continue;
        for (const Action allowed : rights.actions)
            if (allowed == action)
                return true;
        return false;
    }
    return false;
}

void RolePolicy::setUser(const QString& role, bool superAdmin)
{
    // The flag becomes a role name of its own, so role() then reports "super_admin" even if the
    // text said "viewer".
    const QString effective = superAdmin ? QStringLiteral("super_admin") : role;
    if (effective == _role)
        return;
    _role = effective;
    emit changed();
}

bool RolePolicy::readOnly() const
{
    return !maySend() && !mayKeepContacts() && !mayKeepTemplates() && !mayAdminister();
}

} // namespace kalvento
