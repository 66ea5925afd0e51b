#pragma once

#include "AuditStore.h"
#include "BulkStore.h"
#include "ChannelStore.h"
#include "ContactStore.h"
#include "CreditLedger.h"
#include "Database.h"
#include "MessageStore.h"
#include "TemplateStore.h"
#include "TenantStore.h"
#include "TokenStore.h"
#include "UserStore.h"

#include <memory>

namespace kalvento::demo {

// The service's data: one database, brought to the newest schema, with one store per area.
class DemoStore {
public:
    // An empty `path` keeps everything in memory. Nothing, with `error` set, on failure.
    static std::unique_ptr<DemoStore> open(const QString& path, Database::Sync sync, QString* error);

    Database& database() { return *m_db; }
    TenantStore& tenants() { return m_tenants; }
    UserStore& users() { return m_users; }
    TokenStore& tokens() { return m_tokens; }
    CreditLedger& ledger() { return m_ledger; }
    MessageStore& messages() { return m_messages; }
    ContactStore& contacts() { return m_contacts; }
    ChannelStore& channels() { return m_channels; }
    BulkStore& bulk() { return m_bulk; }
    TemplateStore& templates() { return m_templates; }
    AuditStore& audit() { return m_audit; }

private:
    explicit DemoStore(std::unique_ptr<Database> db);

    std::unique_ptr<Database> m_db;
    TenantStore m_tenants;
    UserStore m_users;
    TokenStore m_tokens;
    CreditLedger m_ledger;
    MessageStore m_messages;
    ContactStore m_contacts;
    ChannelStore m_channels;
    BulkStore m_bulk;
    TemplateStore m_templates;
    AuditStore m_audit;
};

} // namespace kalvento::demo
