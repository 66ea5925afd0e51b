#pragma once

#include "RecordForm.h"

namespace kalvento {

// A new or an edited SMS rule: name, line counts, weekday hours, optional Saturday, Sunday and lunch
// hours, the active flag and the gender filter. Times are "HH:MM" texts, empty for none. Lunch times
// stay while the lunch break is off (switching it on again brings them back) but are sent as null.
class SmsRuleForm : public kalvento::RecordForm {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SmsRuleForm(AppServices* services = nullptr, QObject* parent = nullptr);

    Q_INVOKABLE void createNew();
    Q_INVOKABLE void edit(const QVariantMap& rule);
    // A time picked for a row ("weekday_start" ...); clearing sets it to none.
    Q_INVOKABLE void pickTime(const QString& field, int hour, int minute);
    Q_INVOKABLE void clearTime(const QString& field) { setValue(field, QString()); }

    QJsonObject requestBody() const override;

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<QJsonObject> createCall(PanelApi* api, QJsonObject body) const override;
    QCoro::Task<QJsonObject> updateCall(PanelApi* api, qint64 id, QJsonObject body) const override;

private:
    QJsonValue timeOrNull(const QString& field) const;
};

} // namespace kalvento
