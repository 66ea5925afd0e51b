#pragma once

#include "HttpTypes.h"
#include "reports/ReportPeriods.h"
#include "store/Records.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace kalvento::demo {

class DemoStore;

// The reports answer of a tenant, computed from its message history, contacts and credit ledger.
class ReportBuilder {
public:
    static constexpr int topListLength = 10;

    ReportBuilder(DemoStore& store, qint64 tenantId) : m_store(store), m_tenantId(tenantId) {}

    // The `data` member of the answer; numbers shown as `viewer` may see them.
    QJsonObject build(const ReportPeriods& periods, const User& viewer, Lang lang);

    // One {label, month, count} per month; times outside the months are not counted.
    static QJsonArray monthlyChart(const QList<QDate>& months, const QList<QDateTime>& times, Lang lang);
    // Delivered recipients as a share of those whose delivery ended, in percent with one decimal;
    // nothing while none has ended.
    static std::optional<double> deliveryRate(const QHash<QString, qint64>& recipientStates);

private:
    DemoStore& m_store;
    qint64 m_tenantId;
};

} // namespace kalvento::demo
