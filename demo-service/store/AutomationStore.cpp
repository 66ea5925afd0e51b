/*
 * Keeps JSON documents in one table, automation_records, told apart by tenant and kind, and also
 * reads and writes the birth dates held in the contacts table. Bodies pass through writeBody on
 * the way in and readBody on the way out. Lookups and changes by id also test tenant and kind, so
 * an id of another tenant or kind counts as not found. putSingle builds on the other methods to
 * keep one document per kind.
 */
#include "AutomationStore.h"

#include <QJsonDocument>

namespace kalvento::demo {

namespace {
QJsonObject readBody(const QString& text)
{
    // Text that does not parse as a JSON object gives an empty object, not an error, so callers
    // see such a record as one without members.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString writeBody(const QJsonObject& body)
{
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}
} // namespace

QList<AutomationStore::Entry> AutomationStore::list(qint64 tenantId, const QString& kind)
{
    Sql rows(m_db, "SELECT id, body FROM automation_records WHERE tenant_id = ? AND kind = ? ORDER BY id",
             {tenantId, kind});
    QList<Entry> entries;
    while (rows.next())
        entries.append({rows.integer(0), readBody(rows.text(1))});
    return entries;
}

std::optional<AutomationStore::Entry> AutomationStore::find(qint64 tenantId, const QString& kind, qint64 id)
{
    Sql rows(m_db, "SELECT id, body FROM automation_records WHERE tenant_id = ? AND kind = ? AND id = ?",
             {tenantId, kind, id});
    if (!rows.next())
        return std::nullopt;
    return Entry{rows.integer(0), readBody(rows.text(1))};
}

qint64 AutomationStore::insert(qint64 tenantId, const QString& kind, const QJsonObject& body)
{
    return Sql(m_db, "INSERT INTO automation_records (tenant_id, kind, body) VALUES (?, ?, ?)",
               {tenantId, kind, writeBody(body)})
        .lastInsertId();
}

bool AutomationStore::update(qint64 tenantId, const QString& kind, qint64 id, const QJsonObject& body)
{
    // SQLite counts the rows the WHERE clause matched, even if the body is unchanged, so false
    // means that there is no such record.
    return Sql(m_db, "UPDATE automation_records SET body = ? WHERE tenant_id = ? AND kind = ? AND id = ?",
               {writeBody(body), tenantId, kind, id})
               .rowsAffected() > 0;
}

bool AutomationStore::remove(qint64 tenantId, const QString& kind, qint64 id)
{
    return Sql(m_db, "DELETE FROM automation_records WHERE tenant_id = ? AND kind = ? AND id = ?",
               {tenantId, kind, id})
               .rowsAffected() > 0;
}

std::optional<AutomationStore::Entry> AutomationStore::single(qint64 tenantId, const QString& kind)
{
    const QList<Entry> entries = list(tenantId, kind);
    if (entries.isEmpty())
        return std::nullopt;
    // With several records of the kind, the one with the lowest id is taken. putSingle comes
    // through here too, so it overwrites the same record that is read.
    return entries.first();
}

void AutomationStore::putSingle(qint64 tenantId, const QString& kind, const QJsonObject& body)
{
    // The first call inserts; later ones replace the whole body under the same id, so members
    // missing from the new body are dropped, not merged.
    if (const std::optional<Entry> entry = single(tenantId, kind))
        update(tenantId, kind, entry->id, body);
    else
        insert(tenantId, kind, body);
}

QList<AutomationStore::BirthdayContact> AutomationStore::contactsWithBirthDates(qint64 tenantId)
{
    Sql rows(m_db,
             "SELECT id, name, msisdn, birth_date FROM contacts"
             " WHERE tenant_id = ? AND birth_date IS NOT NULL ORDER BY id",
             {tenantId});
    QList<BirthdayContact> contacts;
    // A stored date that is not valid ISO text stays in the list with an invalid birthDate.
    while (rows.next())
        contacts.append(
            {rows.integer(0), rows.text(1), rows.text(2), QDate::fromString(rows.text(3), Qt::ISODate)});
    return contacts;
}

void AutomationStore::setBirthDate(qint64 contactId, const QDate& date)
{
    Sql(m_db, "UPDATE contacts SET birth_date = ? WHERE id = ?", {date.toString(Qt::ISODate), contactId});
}

} // namespace kalvento::demo
