#pragma once

#include "RecordForm.h"

#include <QJsonObject>
#include <QList>

namespace kalvento {

// A new or an edited doctor campaign: name, doctor, a template or a custom text (both kept while the
// toggle moves), the sender ID (only when approved ones exist), channel, schedule (weekdays for
// weekly, a day for monthly, both kept when the type changes), time and the active flag. The checks
// run in a fixed order and name the first missing piece.
class DoctorCampaignForm : public kalvento::RecordForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList doctorChoices READ doctorChoices NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList templateChoices READ templateChoices NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList senderChoices READ senderChoices NOTIFY valuesChanged)
    Q_PROPERTY(bool offersSender READ offersSender NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList weekdays READ weekdays NOTIFY valuesChanged)
public:
    static constexpr int bodyLimit = 1000;

    explicit DoctorCampaignForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // Opens on a campaign (an empty map: a new one) with the screen's choices.
    Q_INVOKABLE void edit(const QVariantMap& campaign, const QVariantList& doctors,
                          const QVariantList& templates, const QVariantList& approvedSenders);
    Q_INVOKABLE void toggleWeekday(int day);
    Q_INVOKABLE void pickTime(int hour, int minute);

    QVariantList doctorChoices() const;
    QVariantList templateChoices() const;
    QVariantList senderChoices() const;
    bool offersSender() const { return !_senders.isEmpty(); }
    // The chosen weekdays, ascending.
    QVariantList weekdays() const;

    QJsonObject requestBody() const override;

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    UiText validateForm() const override;
    QCoro::Task<QJsonObject> createCall(PanelApi* api, QJsonObject body) const override;
    QCoro::Task<QJsonObject> updateCall(PanelApi* api, qint64 id, QJsonObject body) const override;

private:
    QList<int> _weekdays() const;

    QList<QJsonObject> _doctors;
    QList<QJsonObject> _templates;
    QList<QJsonObject> _senders;
    QVariantMap _stored; // the ids the campaign came with
};

} // namespace kalvento
