/*
 * Sends a form's JSON body through the create or update call its subclass supplies, picked by the
 * id that beginRecord stored, and turns raw field text into values for that body.
 */
#include "RecordForm.h"

#include "ChoiceOptions.h"

namespace kalvento {

void RecordForm::beginRecord(qint64 id)
{
    _id = id;
    clearErrors();
}

QCoro::Task<void> RecordForm::save()
{
    const QJsonObject body = requestBody();
    PanelApi* api = services()->panelApi();
    // An id of 7 updates record 7; 0 or below creates one.
    QCoro::Task<QJsonObject> call = editing() ? updateCall(api, _id, body) : createCall(api, body);
    co_await std::move(call);
}

QJsonValue RecordForm::textOrNull(const QString& field) const
{
    const QString trimmed = text(field).trimmed();
    return trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed);
}

qint64 RecordForm::wholeOrZero(const QString& field) const
{
    bool ok = false;
    // One stray character or an overflow rejects the whole text: "12a" gives 0, and so does "0"
    // itself.
    const qint64 number = text(field).trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

QJsonValue RecordForm::idOrNull(const QString& field) const
{
    const std::optional<qint64> id = choiceId(values().value(field));
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

void RecordForm::requireText(const QString& field, QMap<QString, UiText>* errors) const
{
    if (text(field).trimmed().isEmpty())
        errors->insert(field, UiText::fromKey(QStringLiteral("commonRequired")));
}

} // namespace kalvento
