#pragma once

#include "Database.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace kalvento::demo {

// One purchase of a credit package, from its start to the provider's final word.
struct PaymentOrder {
    qint64 id = 0;
    qint64 tenantId = 0;
    QString orderRef; // random: the payment page's address carries it
    qint64 packageId = 0;
    QString packageName;
    qint64 smsCount = 0;
    qint64 amountKurus = 0;
    qint64 providerId = 0;
    QString providerLabel;
    QString status; // "pending", "paid", "failed", "expired", "cancelled"
    QString failedReason;
    QDateTime createdAt;
    QDateTime finishedAt;
};

// The account's invoice details; every value kept as typed (trimmed by the route).
struct InvoiceInfo {
    QString vknTckn;
    QString unvan;
    QString adres;
    QString vergiDairesi;
    QString eposta;

    bool complete() const;
    QJsonObject toJson() const;
};

class PaymentStore {
public:
    explicit PaymentStore(Database& db) : m_db(db) {}

    InvoiceInfo invoiceInfo(qint64 tenantId);
    void saveInvoiceInfo(qint64 tenantId, const InvoiceInfo& info);

    qint64 insertOrder(const PaymentOrder& order); // the new id
    std::optional<PaymentOrder> findOrder(const QString& orderRef);
    // Newest first.
    QList<PaymentOrder> orders(qint64 tenantId, int limit);
    // Moves a pending order to its final status; false when it was no longer pending.
    bool finishOrder(qint64 id, const QString& status, const QString& failedReason, const QDateTime& at);

private:
    Database& m_db;
};

} // namespace kalvento::demo
