#pragma once

#include "RecordListController.h"

namespace kalvento {

// The doctor campaigns, loaded with the doctors, the first 100 templates and the approved sender IDs
// that the form offers.
class DoctorCampaignsController : public kalvento::RecordListController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList doctors READ doctors NOTIFY listsChanged)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY listsChanged)
    Q_PROPERTY(QVariantList senderIds READ senderIds NOTIFY listsChanged)
public:
    static constexpr qint64 templateChoices = 100;

    using RecordListController::RecordListController;

    QVariantList doctors() const { return listForQml(QStringLiteral("doctors")); }
    QVariantList templates() const { return listForQml(QStringLiteral("templates")); }
    QVariantList senderIds() const { return listForQml(QStringLiteral("senderIds")); }

    // Whether the form may open; without a doctor a snack bar says to add one first.
    Q_INVOKABLE bool mayOpenForm();

    static QVariantMap presentCampaign(const QJsonObject& campaign);

protected:
    QCoro::Task<Loaded> fetch(PanelApi* api) const override;
    QVariantMap presentCard(const QJsonObject& record) const override { return presentCampaign(record); }
    QCoro::Task<void> removeCall(PanelApi* api, qint64 id) const override;
    QString deletedKey() const override { return QStringLiteral("campaignsDeleteSuccess"); }
};

} // namespace kalvento
