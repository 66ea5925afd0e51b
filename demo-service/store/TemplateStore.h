#pragma once

#include "Database.h"
#include "Records.h"

#include <optional>

namespace kalvento::demo {

// A tenant's message templates.
class TemplateStore {
public:
    explicit TemplateStore(Database& db) : m_db(db) {}

    qint64 insert(const Template& t);
    void update(const Template& t);
    bool remove(qint64 tenantId, qint64 id);
    std::optional<Template> find(qint64 tenantId, qint64 id);
    // Whether another template of the tenant has this name (letter case ignored).
    bool nameTaken(qint64 tenantId, const QString& name, qint64 exceptId);

    // At most `limit` templates below `beforeId`, newest first; `search` (empty: none) looks in the
    // name and the body, `active` (none: all) filters by the switch.
    QList<Template> page(qint64 tenantId, const QString& search, std::optional<bool> active, qint64 beforeId,
                         int limit);
    struct Counts {
        qint64 total = 0;
        qint64 active = 0;
    };
    Counts counts(qint64 tenantId);

private:
    Database& m_db;
};

} // namespace kalvento::demo
