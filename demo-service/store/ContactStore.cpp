/*
 * Stores contacts and finds them again by id, by number or as filtered pages. Contact values are
 * spread over columns on the way in and rebuilt by readContact on the way out, with the tags kept
 * as a JSON array in one text column. Writing a name also writes name_folded, which page()
 * searches with a pattern folded by the same searchFolded, so both sides compare alike. Statements
 * that read or change contacts test the tenant id as well.
 */
#include "ContactStore.h"

#include "SearchText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento::demo {
namespace {

QString tagsText(const QStringList& tags)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(tags)).toJson(QJsonDocument::Compact));
}

QStringList tagsFrom(const QString& text)
{
    QStringList tags;
    // Text that is not a JSON array gives no tags, and an element that is not a string gives an
    // empty tag.
    for (const QJsonValue& tag : QJsonDocument::fromJson(text.toUtf8()).array())
        tags.append(tag.toString());
    return tags;
}

// LIKE treats % and _ as patterns; a searched text means them literally.
QString likePattern(const QString& text)
{
    QString escaped = text;
    // The backslash goes first: replaced last, it would double the ones just added and turn % back
    // into a wildcard. A search for 50% becomes 50\% here, and %50\%% with the outer wildcards.
    escaped.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return '%' + escaped + '%';
}

// readContact reads these by position, from id at 0 to sector at 14, so both must change together.
// name_folded is left out because it serves only the search.
#define CONTACT_COLUMNS                                                                                      \
    "id, tenant_id, name, msisdn, msisdn_raw, tags, gender, birth_date, address_country, address_province,"  \
    " opt_out_at, created_at, address_district, landline, sector"

Contact readContact(const Sql& row)
{
    Contact c;
    c.id = row.integer(0);
    c.tenantId = row.integer(1);
    c.name = row.text(2);
    c.msisdn = row.text(3);
    c.msisdnRaw = row.text(4);
    c.tags = tagsFrom(row.text(5));
    c.gender = row.text(6);
    c.birthDate = QDate::fromString(row.text(7), Qt::ISODate);
    c.addressCountry = row.text(8);
    c.addressProvince = row.text(9);
    c.optOutAt = row.time(10);
    c.createdAt = row.time(11);
    c.addressDistrict = row.text(12);
    c.landline = row.text(13);
    c.sector = row.text(14);
    return c;
}

} // namespace

qint64 ContactStore::insert(const Contact& c)
{
    // An invalid birth date is stored as NULL, which AutomationStore::contactsWithBirthDates
    // relies on to leave the contact out. c.id is not used; the database assigns the id that is
    // returned.
    return Sql(m_db,
               "INSERT INTO contacts (tenant_id, name, msisdn, msisdn_raw, tags, gender, birth_date,"
               " address_country, address_province, opt_out_at, created_at, address_district, landline,"
               " sector, name_folded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {c.tenantId, c.name, c.msisdn, c.msisdnRaw, tagsText(c.tags), c.gender,
                c.birthDate.isValid() ? QVariant(c.birthDate.toString(Qt::ISODate)) : QVariant(),
                c.addressCountry, c.addressProvince, timeValue(c.optOutAt), timeValue(c.createdAt),
                c.addressDistrict, c.landline, c.sector, searchFolded(c.name)})
        .lastInsertId();
}

void ContactStore::update(const Contact& c)
{
    // birth_date, opt_out_at and created_at are not written, so changes to them in c are not
    // stored. name_folded has to change along with name, or the search would go on matching the
    // old one.
    Sql(m_db,
        "UPDATE contacts SET name = ?, msisdn = ?, msisdn_raw = ?, tags = ?, gender = ?, address_country = ?,"
        " address_province = ?, address_district = ?, landline = ?, sector = ?, name_folded = ?"
        " WHERE tenant_id = ? AND id = ?",
        {c.name, c.msisdn, c.msisdnRaw, tagsText(c.tags), c.gender, c.addressCountry, c.addressProvince,
         c.addressDistrict, c.landline, c.sector, searchFolded(c.name), c.tenantId, c.id});
}

bool ContactStore::remove(qint64 tenantId, qint64 id)
{
    return Sql(m_db, "DELETE FROM contacts WHERE tenant_id = ? AND id = ?", {tenantId, id}).rowsAffected() >
           0;
}

std::optional<Contact> ContactStore::find(qint64 tenantId, qint64 id)
{
    Sql row(m_db, "SELECT " CONTACT_COLUMNS " FROM contacts WHERE tenant_id = ? AND id = ?", {tenantId, id});
    if (!row.next())
        return std::nullopt;
    return readContact(row);
}

bool ContactStore::numberTaken(qint64 tenantId, const QString& msisdn, qint64 exceptId)
{
    // exceptId lets a contact that is being edited keep its own number; for a new contact, pass an
    // id that no contact has. Numbers are compared as exact text, so msisdn must have the same
    // form as the stored ones.
    Sql row(m_db, "SELECT 1 FROM contacts WHERE tenant_id = ? AND msisdn = ? AND id <> ? LIMIT 1",
            {tenantId, msisdn, exceptId});
    return row.next();
}

QList<Contact> ContactStore::page(qint64 tenantId, const ContactQuery& q)
{
    // One statement for every combination of filters: an empty filter value switches its test off.
    // The number is searched only for users who see it whole: matching hidden digits would reveal them.
    const QString namePattern = likePattern(searchFolded(q.search));
    // With a NULL pattern the msisdn comparison yields NULL, which does not count as a match, so
    // only the name test can find a row.
    const QVariant numberPattern = q.searchNumbers ? QVariant(likePattern(q.search)) : QVariant();
    // The values follow the order of the question marks: the search text and its two patterns, the
    // status three times, the gender twice. An unknown status fits no branch and gives an empty
    // page, not an unfiltered one. beforeId itself is excluded, so the last id of one page starts
    // the next.
    Sql rows(m_db,
             "SELECT " CONTACT_COLUMNS " FROM contacts WHERE tenant_id = ? AND id < ?"
             " AND (? = '' OR name_folded LIKE ? ESCAPE '\\' OR msisdn LIKE ? ESCAPE '\\')"
             " AND (? = '' OR (? = 'active' AND opt_out_at IS NULL) OR (? = 'opted_out' AND opt_out_at IS "
             "NOT NULL))"
             " AND (? = '' OR gender = ?)"
             " ORDER BY id DESC LIMIT ?",
             {tenantId, q.beforeId, q.search, namePattern, numberPattern, q.status, q.status, q.status,
              q.gender, q.gender, q.limit});
    QList<Contact> contacts;
    while (rows.next())
        contacts.append(readContact(rows));
    return contacts;
}

ContactStats ContactStore::stats(qint64 tenantId)
{
    // The IS NULL tests yield 1 or 0, so SUM counts the rows where they hold: five contacts with
    // two opted out give 5, 3, 2. Over no rows SUM is NULL, which COALESCE turns into 0.
    Sql row(m_db,
            "SELECT COUNT(*), COALESCE(SUM(opt_out_at IS NULL), 0), COALESCE(SUM(opt_out_at IS NOT NULL), 0)"
            " FROM contacts WHERE tenant_id = ?",
            {tenantId});
    ContactStats stats;
    if (row.next())
        stats = {row.integer(0), row.integer(1), row.integer(2)};
    return stats;
}

QStringList ContactStore::numbers(qint64 tenantId)
{
    // Newest contact first, the same order as page(). opt_out_at is not tested, so the numbers of
    // opted-out contacts are in the list too.
    Sql rows(m_db, "SELECT msisdn FROM contacts WHERE tenant_id = ? ORDER BY id DESC", {tenantId});
    QStringList numbers;
    while (rows.next())
        numbers.append(rows.text(0));
    return numbers;
}

} // namespace kalvento::demo
