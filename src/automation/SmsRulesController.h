#pragma once

#include "RecordListController.h"

namespace kalvento {

// The SMS rules: one card per rule with its hours, lunch break, line counts and gender badge.
class SmsRulesController : public kalvento::RecordListController {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordListController::RecordListController;

    static QVariantMap presentRule(const QJsonObject& rule);

protected:
    QCoro::Task<Loaded> fetch(PanelApi* api) const override;
    QVariantMap presentCard(const QJsonObject& record) const override { return presentRule(record); }
    QCoro::Task<void> removeCall(PanelApi* api, qint64 id) const override;
    QString deletedKey() const override { return QStringLiteral("smsRulesDeleteSuccess"); }
};

} // namespace kalvento
