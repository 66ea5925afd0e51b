#pragma once

#include "RecordForm.h"

#include <QJsonObject>
#include <QList>

namespace kalvento {

// A new or an edited doctor: name, branch, phones, the SMS rule (or none), priority, notes and the
// active flag. A stored rule that is not among the rules stays chosen, shown as unavailable.
class DoctorForm : public kalvento::RecordForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList ruleChoices READ ruleChoices NOTIFY valuesChanged)
public:
    static constexpr int notesLimit = 1000;

    explicit DoctorForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // Opens on a doctor (an empty map: a new one) with the rules the screen holds.
    Q_INVOKABLE void edit(const QVariantMap& doctor, const QVariantList& rules);
    QVariantList ruleChoices() const;

    QJsonObject requestBody() const override;

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<QJsonObject> createCall(PanelApi* api, QJsonObject body) const override;
    QCoro::Task<QJsonObject> updateCall(PanelApi* api, qint64 id, QJsonObject body) const override;

private:
    QList<QJsonObject> _rules;
    QVariant _storedRule;
};

// Records handed over from QML.
QList<QJsonObject> recordsFromQml(const QVariantList& records);

} // namespace kalvento
