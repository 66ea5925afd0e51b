/*
 * Keeps message templates per tenant and serves them in pages, newest first. Each row holds the
 * name and body twice, as typed and in the form searchFolded gives; insert and update write both,
 * and page searches the folded copies with a search text folded the same way. Lookups and changes
 * by id also require the tenant id, so a template of another tenant counts as absent.
 */
#include "TemplateStore.h"

#include "SearchText.h"

namespace kalvento::demo {

namespace {
// A string literal, so each query can append its WHERE clause by literal concatenation. The column
// order is the one readTemplates expects.
#define TEMPLATE_COLUMNS "SELECT id, tenant_id, name, body, is_active, created_at, updated_at FROM templates"

QList<Template> readTemplates(Sql& rows)
{
    QList<Template> list;
    while (rows.next())
        list.append({rows.integer(0), rows.integer(1), rows.text(2), rows.text(3), rows.flag(4), rows.time(5),
                     rows.time(6)});
    return list;
}

// A LIKE pattern that finds the text itself: its own % and _ match only themselves.
QString containsPattern(const QString& text)
{
    // The backslash must be doubled first. "50%" becomes "50\%"; were the percent sign handled
    // earlier, its new backslash would be doubled as well and the % would be a wildcard again.
    QString escaped = text;
    escaped.replace('\\', QStringLiteral("\\\\"))
        .replace('%', QStringLiteral("\\%"))
        .replace('_', QStringLiteral("\\_"));
    return '%' + escaped + '%';
}
} // namespace

qint64 TemplateStore::insert(const Template& t)
{
    // The folded columns have to be written along with the originals, or the search would miss the
    // template.
    return Sql(m_db,
               "INSERT INTO templates (tenant_id, name, body, is_active, created_at, updated_at, name_folded,"
               " body_folded) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {t.tenantId, t.name, t.body, t.isActive ? 1 : 0, timeValue(t.createdAt),
                timeValue(t.updatedAt), searchFolded(t.name), searchFolded(t.body)})
        .lastInsertId();
}

void TemplateStore::update(const Template& t)
{
    // Leaves created_at alone and refreshes the folded copies, which would otherwise still match
    // the old text.
    Sql(m_db,
        "UPDATE templates SET name = ?, body = ?, is_active = ?, updated_at = ?, name_folded = ?, "
        "body_folded = ?"
        " WHERE id = ? AND tenant_id = ?",
        {t.name, t.body, t.isActive ? 1 : 0, timeValue(t.updatedAt), searchFolded(t.name),
         searchFolded(t.body), t.id, t.tenantId});
}

bool TemplateStore::remove(qint64 tenantId, qint64 id)
{
    return Sql(m_db, "DELETE FROM templates WHERE id = ? AND tenant_id = ?", {id, tenantId}).rowsAffected() >
           0;
}

std::optional<Template> TemplateStore::find(qint64 tenantId, qint64 id)
{
    Sql rows(m_db, TEMPLATE_COLUMNS " WHERE id = ? AND tenant_id = ?", {id, tenantId});
    QList<Template> found = readTemplates(rows);
    if (found.isEmpty())
        return std::nullopt;
    return found.front();
}

bool TemplateStore::nameTaken(qint64 tenantId, const QString& name, qint64 exceptId)
{
    // Compares in C++ so that both names are trimmed and case-folded alike: " Promo" and "promo"
    // collide. Leaving out exceptId lets a template keep its own name when it is saved again.
    Sql rows(m_db, "SELECT name FROM templates WHERE tenant_id = ? AND id <> ?", {tenantId, exceptId});
    const QString key = name.trimmed().toCaseFolded();
    while (rows.next())
        if (rows.text(0).trimmed().toCaseFolded() == key)
            return true;
    return false;
}

QList<Template> TemplateStore::page(qint64 tenantId, const QString& search, std::optional<bool> active,
                                    qint64 beforeId, int limit)
{
    // A null pattern makes the "? IS NULL" test true, which switches the text filter off. It is
    // bound three times because each placeholder takes its own value.
    const QVariant pattern = search.isEmpty() ? QVariant() : QVariant(containsPattern(searchFolded(search)));
    if (active) {
        Sql rows(m_db,
                 TEMPLATE_COLUMNS
                 " WHERE tenant_id = ? AND is_active = ? AND id < ?"
                 " AND (? IS NULL OR name_folded LIKE ? ESCAPE '\\' OR body_folded LIKE ? ESCAPE '\\')"
                 " ORDER BY id DESC LIMIT ?",
                 {tenantId, *active ? 1 : 0, beforeId, pattern, pattern, pattern, limit});
        return readTemplates(rows);
    }
    // The bound on the id is exclusive, so the last id of one page is the beforeId of the next:
    // with ids 9, 7 and 4 and a limit of 2, starting below 10 gives 9 and 7, then starting below 7
    // gives 4. New rows do not shift later pages as an offset would.
    Sql rows(m_db,
             TEMPLATE_COLUMNS
             " WHERE tenant_id = ? AND id < ?"
             " AND (? IS NULL OR name_folded LIKE ? ESCAPE '\\' OR body_folded LIKE ? ESCAPE '\\')"
             " ORDER BY id DESC LIMIT ?",
             {tenantId, beforeId, pattern, pattern, pattern, limit});
    return readTemplates(rows);
}

TemplateStore::Counts TemplateStore::counts(qint64 tenantId)
{
    // Adding up is_active counts the active rows because it is stored as 1 or 0; over no rows the
    // sum is NULL, hence the coalesce.
    Sql row(m_db, "SELECT count(*), coalesce(sum(is_active), 0) FROM templates WHERE tenant_id = ?",
            {tenantId});
    Counts counts;
    if (row.next()) {
        counts.total = row.integer(0);
        counts.active = row.integer(1);
    }
    return counts;
}

#undef TEMPLATE_COLUMNS

} // namespace kalvento::demo
