#pragma once

#include "Database.h"

#include <QDate>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace kalvento::demo {

// A tenant's automation records, each kept as its JSON document by kind: "sms_rule", "doctor",
// "doctor_campaign", "sender_id" and the one "birthday_setting". The routes check every document
// before it is stored.
class AutomationStore {
public:
    explicit AutomationStore(Database& db) : m_db(db) {}

    struct Entry {
        qint64 id = 0;
        QJsonObject body;
    };

    // Oldest first, the order in which they were added.
    QList<Entry> list(qint64 tenantId, const QString& kind);
    std::optional<Entry> find(qint64 tenantId, const QString& kind, qint64 id);
    qint64 insert(qint64 tenantId, const QString& kind, const QJsonObject& body);
    bool update(qint64 tenantId, const QString& kind, qint64 id, const QJsonObject& body);
    bool remove(qint64 tenantId, const QString& kind, qint64 id);

    // The tenant's one document of a kind (the birthday setting): none, or it.
    std::optional<Entry> single(qint64 tenantId, const QString& kind);
    void putSingle(qint64 tenantId, const QString& kind, const QJsonObject& body);

    struct BirthdayContact {
        qint64 id = 0;
        QString name;
        QString msisdn;
        QDate birthDate;
    };
    // The tenant's contacts that have a birth date, oldest first.
    QList<BirthdayContact> contactsWithBirthDates(qint64 tenantId);
    void setBirthDate(qint64 contactId, const QDate& date);

private:
    Database& m_db;
};

} // namespace kalvento::demo
