#include "FormController.h"

namespace kalvento {

void FormController::setValue(const QString& field, const QVariant& value)
{
    if (_values.value(field) == value)
        return;
    _values.insert(field, value);
    emit valuesChanged();
}

void FormController::prefill(const QVariantMap& values)
{
    _values.insert(values);
    emit valuesChanged();
}

void FormController::setRecordLoaded(bool loaded)
{
    if (_recordLoaded == loaded)
        return;
    _recordLoaded = loaded;
    emit recordLoadedChanged();
}

void FormController::prefillRecord(const QVariantMap& values)
{
    prefill(values);
    setRecordLoaded(true);
}

QVariantMap FormController::fieldErrorMaps() const
{
    QVariantMap maps;
    for (auto it = _fieldErrors.cbegin(); it != _fieldErrors.cend(); ++it)
        maps.insert(it.key(), it.value().toMap());
    return maps;
}

void FormController::setFieldErrors(QMap<QString, UiText> errors)
{
    _fieldErrors = std::move(errors);
    emit errorsChanged();
}

void FormController::setFormError(const UiText& error)
{
    _formError = error;
    emit errorsChanged();
}

void FormController::submit()
{
    _submit();
}

void FormController::showSaveFailure(const Failure& failure)
{
    QMap<QString, UiText> errors;
    if (failure.api && failure.api->fieldErrors) {
        for (const auto& [field, messages] : failure.api->fieldErrors->entries())
            if (!messages.isEmpty())
                errors.insert(field, UiText::received(messages.first()));
    }
    setFieldErrors(errors);
    setFormError(errors.isEmpty() ? failure.text : UiText());
}

QCoro::Task<void> FormController::_submit()
{
    if (_saving || !_recordLoaded)
        co_return;
    QMap<QString, UiText> errors = validate();
    for (auto it = _limits.cbegin(); it != _limits.cend(); ++it) {
        if (it.value() >= 0 && text(it.key()).size() > it.value() && !errors.contains(it.key()))
            errors.insert(it.key(), UiText::fromKey(QStringLiteral("commonFieldTooLong"),
                                                    {QString::number(it.value())}));
    }
    _formError = {};
    setFieldErrors(errors);
    if (!errors.isEmpty())
        co_return;
    if (const UiText formError = validateForm(); !formError.isEmpty()) {
        setFormError(formError);
        co_return;
    }

    QCoro::Task<void> saving = save();
    const FailureHandler onFailure = [this](const Failure& failure) { showSaveFailure(failure); };
    if (co_await attempt(_saving, std::move(saving), onFailure))
        emit saved();
}

} // namespace kalvento
