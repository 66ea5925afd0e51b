#pragma once

#include "Database.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kalvento::demo {

struct ResellerChild {
    qint64 id = 0;
    QString name;
    QString slug;
    qint64 balance = 0;
};

// Credit a reseller handed to one of its sub-customers, or the entry that took it back.
struct ResellerTransfer {
    qint64 id = 0;
    qint64 resellerId = 0;
    qint64 childId = 0;
    QString childName;
    QString kind; // "sms", "whatsapp", "telegram"
    qint64 amount = 0;
    QString note;
    QString userName;
    bool isReverse = false;
    qint64 reversesId = 0; // the transfer a reversal takes back
    bool reversed = false; // a transfer that has been taken back
    QDateTime createdAt;
};

class ResellerStore {
public:
    explicit ResellerStore(Database& db) : m_db(db) {}

    QList<ResellerChild> children(qint64 resellerId);
    bool slugTaken(const QString& slug);
    // Nothing means no cap.
    std::optional<qint64> creditLimit(qint64 resellerId);
    void setCreditLimit(qint64 resellerId, std::optional<qint64> limit);
    // What the reseller's transfers still hand out: transfers minus reversals.
    qint64 distributedTotal(qint64 resellerId);

    qint64 insertTransfer(const ResellerTransfer& transfer); // the new id
    std::optional<ResellerTransfer> findTransfer(qint64 resellerId, qint64 id);
    void markReversed(qint64 id);
    // Newest first; page numbers start at 1.
    QList<ResellerTransfer> transfers(qint64 resellerId, int page, int perPage);
    qint64 transferCount(qint64 resellerId);
    // Adds (or, negative, takes) credit of a channel ("whatsapp" or "telegram"); the row must exist.
    void addChannelCredits(qint64 tenantId, const QString& channel, qint64 delta);

private:
    Database& m_db;
};

} // namespace kalvento::demo
