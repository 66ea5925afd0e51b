/*
 * Holds the fields of a template and sends them as a create or an update, depending on whether
 * edit() was given a record with an id. A change of the values runs _measure(), which recounts the
 * body and then emits measured().
 */
#include "TemplateForm.h"

#include "PanelApi.h"
#include "TemplateVariables.h"

namespace kalvento {

TemplateForm::TemplateForm(AppServices* services, QObject* parent) : FormController(services, parent)
{
    setLimit(QStringLiteral("name"), maxNameLength);
    setLimit(QStringLiteral("body"), maxBodyLength);
    setFieldLabel("is_active", {"templatesFieldIsActive"});
    connect(this, &FormController::valuesChanged, this, &TemplateForm::_measure);
}

namespace {
// As the template's card reads it: only a flag says inactive; null or anything else is active.
bool activeAsShown(const QVariant& value)
{
    // A missing flag is an invalid QVariant and so reads as active, as do the number 0 and the
    // text "false".
    return value.typeId() == QMetaType::Bool ? value.toBool() : true;
}
} // namespace

void TemplateForm::edit(const QVariantMap& record)
{
    // An empty map also drops the id of an earlier edit. isEdit is notified through valuesChanged,
    // so _id is set before prefill() touches the values.
    _id = record.contains("id") ? std::optional<qint64>(record.value("id").toLongLong()) : std::nullopt;
    clearErrors();
    prefill({
        {"name", record.value("name").toString()},
        {"body", record.value("body").toString()},
        {"isActive", activeAsShown(record.value("is_active"))},
    });
}

QStringList TemplateForm::shownFields() const
{
    return {"name", "body"};
}

void TemplateForm::_measure()
{
    const QString body = text(QStringLiteral("body"));
    _metrics = measureSms(body);
    _variables = templateVariables(body);
    emit measured();
}

QCoro::Task<void> TemplateForm::save()
{
    // The body goes out as typed, outer spaces included, just as _measure() counted it; only the
    // name is trimmed.
    const QString body = text(QStringLiteral("body"));
    const bool isActive = values().value("isActive", true).toBool();
    const QString name = text(QStringLiteral("name")).trimmed();
    PanelApi* api = services()->panelApi();
    QCoro::Task<QJsonObject> request =
        _id ? api->updateTemplate(*_id, body, isActive, name) : api->createTemplate(body, isActive, name);
    const QJsonObject saved = co_await std::move(request);
    if (!_id)
        setCreatedRecord(saved);
}

} // namespace kalvento
