#pragma once

#include "RecordListController.h"

namespace kalvento {

// The doctors, loaded with the SMS rules (for each card's rule name and the form's rule choice) and
// the doctor campaigns (named in a doctor's delete question).
class DoctorsController : public kalvento::RecordListController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rules READ rules NOTIFY listsChanged)
public:
    using RecordListController::RecordListController;

    QVariantList rules() const { return listForQml(QStringLiteral("rules")); }

    // "—" without a rule, or when no held rule has that id or the rule has no name.
    static QString ruleName(const QJsonObject& doctor, const QList<QJsonObject>& rules);

protected:
    QCoro::Task<Loaded> fetch(PanelApi* api) const override;
    QVariantMap presentCard(const QJsonObject& record) const override;
    QCoro::Task<void> removeCall(PanelApi* api, qint64 id) const override;
    QString deletedKey() const override { return QStringLiteral("doctorsDeleteSuccess"); }
    // The delete question names the doctor's campaigns, which lose their doctor.
    UiText deleteNoteFor(const QJsonObject& doctor) const override;
};

} // namespace kalvento
