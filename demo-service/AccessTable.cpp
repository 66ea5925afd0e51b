/*
 * Holds one table that ties each method and route pattern to a rule, and decides whether a user
 * and tenant satisfy a rule. A route's row is found by the exact text of its pattern, and its rule
 * then goes to permits together with the caller. The markdown export puts sample users through
 * that same permits function, so the printed table follows the decisions the code makes. Nothing
 * here changes after the table is first built.
 */
#include "AccessTable.h"

#include <QStringList>

namespace kalvento::demo {

namespace {

// Roles are compared as exact, case-sensitive text, so any other spelling counts as no
// administrator. Sender, Administrator and ResellerManager all rely on this test, so a role added
// here gains all three.
bool isAdministrator(const User& user)
{
    return user.role == QLatin1String("admin") || user.role == QLatin1String("super_admin");
}

// The columns of the markdown table: a role, and whether its tenant is a reseller.
struct Column {
    // Heading text only; the decision uses the role and reseller fields, which is why "reseller
    // admin" can stand for role "admin".
    const char* title;
    const char* role;
    bool reseller;
};

// The order here fixes the order of both the headings and the cells. Admin, operator and viewer
// appear twice, since the reseller rules give the same role different answers depending on its
// tenant.
constexpr Column columns[] = {
    {"super_admin", "super_admin", false}, {"admin", "admin", false},
    {"operator", "operator", false},       {"viewer", "viewer", false},
    {"reseller admin", "admin", true},     {"reseller operator", "operator", true},
    {"reseller viewer", "viewer", true},
};

// Works out one table cell by asking permits about a made-up user and tenant. For
// Rule::ResellerManager, "reseller admin" gives yes, while "admin" fails on the tenant and
// "reseller operator" on the role.
QString cell(Rule rule, const Column& column)
{
    // These two rules are answered by name because permits returns true for both, and a plain yes
    // would hide that one needs no token and the other a local peer.
    switch (rule) {
    case Rule::Anyone:
        return QStringLiteral("anyone");
    case Rule::Local:
        return QStringLiteral("local");
    default:
        break;
    }
    // Only the fields permits reads are filled in. If a rule comes to depend on another field of
    // the user or tenant, it must be set here too, or the printed table will no longer match the
    // real decision.
    User user;
    user.role = QString::fromLatin1(column.role);
    Tenant tenant;
    tenant.isReseller = column.reseller;
    return permits(rule, user, &tenant) ? QStringLiteral("yes") : QStringLiteral("—");
}

} // namespace

// The list is built on the first call and lives until the program ends, so references to it and
// pointers to its rows stay valid. Being const, it is never reallocated.
const QList<AccessRow>& accessTable()
{
    // A pattern is kept as regular expression text, with its capture groups, and must stay
    // identical to the registered one because lookup compares the characters. Methods are upper
    // case for the same reason.
    static const QList<AccessRow> table{
        {"GET", "/downloads/version.json", Rule::Anyone},
        {"GET", "/indir", Rule::Anyone},
        {"GET", "/kvkk", Rule::Anyone},
        {"GET", "/register", Rule::Anyone},
        {"GET", "/sifremi-unuttum", Rule::Anyone},
        {"GET", "/ayarlar/iki-adimli-dogrulama", Rule::Anyone},
        {"GET", "/odeme/(KV-[A-Za-z0-9]+)", Rule::Anyone},
        {"POST", "/odeme/(KV-[A-Za-z0-9]+)/pay", Rule::Anyone},
        {"POST", "/odeme/(KV-[A-Za-z0-9]+)/fail", Rule::Anyone},
        {"GET", "/__demo/faults", Rule::Local},
        {"POST", "/__demo/faults", Rule::Local},
        {"GET", "/__demo/clock", Rule::Local},
        {"POST", "/__demo/clock", Rule::Local},
        {"POST", "/__demo/whatsapp/scan", Rule::Local},
        {"POST", "/__demo/whatsapp/ban", Rule::Local},

        {"POST", "/v1/auth/login", Rule::Anyone},
        {"POST", "/v1/auth/two-factor/challenge", Rule::Anyone},
        {"POST", "/v1/auth/kvkk-consent", Rule::Anyone},
        {"GET", "/v1/auth/me", Rule::SignedIn},
        {"POST", "/v1/auth/logout", Rule::SignedIn},

        {"GET", "/v1/balance", Rule::Reader},
        {"GET", "/v1/panel/balance/history", Rule::Reader},
        {"GET", "/v1/sms", Rule::Reader},
        {"GET", "/v1/panel/sms/([0-9]{1,18})", Rule::Reader},
        {"GET", "/v1/panel/reports", Rule::Reader},
        {"GET", "/v1/panel/audit-logs", Rule::Reader},
        {"GET", "/v1/panel/sender-ids", Rule::Reader},

        {"POST", "/v1/sms/send", Rule::Sender},
        {"GET", "/v1/panel/scheduled-messages", Rule::Reader},
        {"PATCH", "/v1/panel/scheduled-messages/([0-9]{1,18})", Rule::Sender},
        {"DELETE", "/v1/panel/scheduled-messages/([0-9]{1,18})", Rule::Sender},
        {"POST", "/v1/panel/bulk-sms", Rule::Sender},
        {"GET", "/v1/panel/bulk-sms", Rule::Reader},
        {"GET", "/v1/panel/bulk-sms/(\\d+)", Rule::Reader},
        {"GET", "/v1/panel/bulk-sms/(\\d+)/progress", Rule::Reader},
        {"POST", "/v1/panel/bulk-sms/(\\d+)/cancel", Rule::Sender},
        {"GET", "/v1/panel/templates", Rule::Reader},
        {"POST", "/v1/panel/templates", Rule::Sender},
        {"PUT", "/v1/panel/templates/([0-9]{1,18})", Rule::Sender},
        {"DELETE", "/v1/panel/templates/([0-9]{1,18})", Rule::Sender},
        {"GET", "/v1/panel/contacts", Rule::Reader},
        {"POST", "/v1/panel/contacts", Rule::Sender},
        {"PUT", "/v1/panel/contacts/(\\d+)", Rule::Sender},
        {"DELETE", "/v1/panel/contacts/(\\d+)", Rule::Sender},

        {"GET", "/v1/panel/channels/(whatsapp|telegram)", Rule::Reader},
        {"POST", "/v1/panel/channels/(whatsapp|telegram)/send", Rule::Sender},
        {"POST", "/v1/panel/channels/(whatsapp|telegram)/send-media", Rule::Sender},
        {"POST", "/v1/panel/channels/(whatsapp|telegram)/send-interactive", Rule::Sender},
        {"GET", "/v1/panel/channels/settings", Rule::Reader},
        {"PUT", "/v1/panel/channels/settings/whatsapp", Rule::Administrator},
        {"PUT", "/v1/panel/channels/settings/telegram", Rule::Administrator},
        {"GET", "/v1/panel/channels/whatsapp/qr/status", Rule::Reader},
        {"POST", "/v1/panel/channels/whatsapp/qr/start", Rule::Administrator},
        {"POST", "/v1/panel/channels/whatsapp/qr/stop", Rule::Administrator},

        {"GET", "/v1/panel/rules", Rule::Reader},
        {"POST", "/v1/panel/rules", Rule::Administrator},
        {"PUT", "/v1/panel/rules/([0-9]{1,18})", Rule::Administrator},
        {"DELETE", "/v1/panel/rules/([0-9]{1,18})", Rule::Administrator},
        {"GET", "/v1/panel/doctors", Rule::Reader},
        {"POST", "/v1/panel/doctors", Rule::Administrator},
        {"PUT", "/v1/panel/doctors/([0-9]{1,18})", Rule::Administrator},
        {"DELETE", "/v1/panel/doctors/([0-9]{1,18})", Rule::Administrator},
        {"GET", "/v1/panel/campaigns", Rule::Reader},
        {"POST", "/v1/panel/campaigns", Rule::Administrator},
        {"PUT", "/v1/panel/campaigns/([0-9]{1,18})", Rule::Administrator},
        {"DELETE", "/v1/panel/campaigns/([0-9]{1,18})", Rule::Administrator},
        {"GET", "/v1/panel/birthday", Rule::Reader},
        {"PUT", "/v1/panel/birthday", Rule::Administrator},
        {"GET", "/v1/panel/birthday/today", Rule::Reader},
        {"GET", "/v1/panel/birthday/upcoming", Rule::Reader},

        {"GET", "/v1/panel/payments", Rule::Reader},
        {"GET", "/v1/panel/payments/history", Rule::Reader},
        {"GET", "/v1/panel/payments/invoice-info", Rule::Reader},
        {"PUT", "/v1/panel/payments/invoice-info", Rule::Administrator},
        {"POST", "/v1/panel/payments/init", Rule::Administrator},
        {"GET", "/v1/panel/payments/(KV-[A-Za-z0-9]+)", Rule::Reader},

        {"GET", "/v1/panel/reseller/children", Rule::ResellerReader},
        {"POST", "/v1/panel/reseller/children", Rule::ResellerManager},
        {"GET", "/v1/panel/reseller/transfers", Rule::ResellerReader},
        {"POST", "/v1/panel/reseller/transfers", Rule::ResellerManager},
        {"POST", "/v1/panel/reseller/transfers/(\\d+)/reverse", Rule::ResellerManager},

        // The profile's tenant fields are refused to non-administrators by the route itself.
        {"GET", "/v1/panel/settings", Rule::Reader},
        {"PUT", "/v1/panel/settings/profile", Rule::Reader},
        {"PUT", "/v1/panel/settings/password", Rule::Reader},
        {"POST", "/v1/panel/settings/kvkk-revoke", Rule::Reader},
        {"GET", "/v1/panel/balance-alert", Rule::Reader},
        {"PUT", "/v1/panel/balance-alert", Rule::Administrator},
        {"POST", "/v1/panel/balance-alert/test", Rule::Administrator},
    };
    return table;
}

// Compares text and does not run the pattern as an expression: PUT with
// "/v1/panel/contacts/(\\d+)" finds the Sender row, but PUT with "/v1/panel/contacts/5" finds
// nothing. The first equal row wins, so a second row with the same method and pattern would have
// no effect. The caller must handle nullptr and does not own the row.
const AccessRow* findAccessRow(const QByteArray& method, const QString& pattern)
{
    for (const AccessRow& row : accessTable())
        if (method == row.method && pattern == QLatin1String(row.pattern))
            return &row;
    return nullptr;
}

// Looks only at role and reseller status; the token and the peer are outside its reach. A viewer
// passes Reader but not Sender, an operator passes Sender but not Administrator.
bool permits(Rule rule, const User& user, const Tenant* tenant)
{
    // A missing tenant counts as not being a reseller, so both reseller rules refuse it without
    // dereferencing the null pointer.
    const bool reseller = tenant && tenant->isReseller;
    switch (rule) {
    case Rule::Anyone:
    case Rule::Local:
    case Rule::SignedIn:
    case Rule::Reader:
        return true;
    case Rule::Sender:
        return user.role == QLatin1String("operator") || isAdministrator(user);
    case Rule::Administrator:
        return isAdministrator(user);
    // The role plays no part here, so even a viewer of a reseller tenant passes, while a
    // super_admin of an ordinary tenant is refused.
    case Rule::ResellerReader:
        return reseller;
    case Rule::ResellerManager:
        return reseller && isAdministrator(user);
    }
    // Reached only by a value outside the enumeration, which is refused. The switch has no
    // default, so a compiler can warn when a new rule is left unhandled.
    return false;
}

// Writes a heading row, an alignment row and then one row per route. Headings and cells both loop
// over the same columns array, which keeps them aligned when a column is added.
QString accessTableMarkdown()
{
    // The route column comes first and has no entry in columns, so it is added by hand here, in
    // the alignment row and in each route's cells. Each row therefore has one cell more than
    // columns has entries.
    QStringList header{QStringLiteral("Route")};
    QStringList rule{QStringLiteral("---")};
    for (const Column& column : columns) {
        header.append(QString::fromLatin1(column.title));
        rule.append(QStringLiteral(":-:"));
    }
    QString out = QLatin1String("| ") + header.join(QLatin1String(" | ")) + QLatin1String(" |\n|") +
                  rule.join(QLatin1Char('|')) + QLatin1String("|\n");
    for (const AccessRow& row : accessTable()) {
        // Markdown would read the pattern's "|" as a column break.
        QString route = QStringLiteral("`%1 %2`")
                            .arg(QLatin1String(row.method), QString::fromLatin1(row.pattern))
                            .replace(QLatin1Char('|'), QLatin1String("\\|"));
        QStringList cells{route};
        for (const Column& column : columns)
            cells.append(cell(row.rule, column));
        out += QLatin1String("| ") + cells.join(QLatin1String(" | ")) + QLatin1String(" |\n");
    }
    return out;
}

} // namespace kalvento::demo
