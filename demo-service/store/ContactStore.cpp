#include "ContactStore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento::demo {

qint64 ContactStore::insert(const Contact& c)
{
    const QByteArray tags = QJsonDocument(QJsonArray::fromStringList(c.tags)).toJson(QJsonDocument::Compact);
    return Sql(m_db,
               "INSERT INTO contacts (tenant_id, name, msisdn, msisdn_raw, tags, gender, birth_date,"
               " address_country, address_province, opt_out_at, created_at)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {c.tenantId, c.name, c.msisdn, c.msisdnRaw, QString::fromUtf8(tags), c.gender,
                c.birthDate.isValid() ? QVariant(c.birthDate.toString(Qt::ISODate)) : QVariant(),
                c.addressCountry, c.addressProvince, timeValue(c.optOutAt), timeValue(c.createdAt)})
        .lastInsertId();
}

QStringList ContactStore::numbers(qint64 tenantId)
{
    Sql rows(m_db, "SELECT msisdn FROM contacts WHERE tenant_id = ? ORDER BY id DESC", {tenantId});
    QStringList numbers;
    while (rows.next())
        numbers.append(rows.text(0));
    return numbers;
}

} // namespace kalvento::demo
