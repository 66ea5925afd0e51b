/*
 * Holds a form's values and carries a submit from the client's checks to the save. Errors of the
 * checks and of a failed save both pass through _place(), which sorts them between the fields and
 * the box, replacing the previous ones. validateForm() runs only once no field has an error, and
 * save() only once that passes too. Editing a field afterwards takes its errors away again.
 */
#include "FormController.h"

#include "JsonValues.h"
#include "SnackBarHost.h"

namespace kalvento {

void FormController::setValue(const QString& field, const QVariant& value)
{
    // An unchanged value returns before any error is touched, so writing the same text back leaves
    // the error showing.
    if (_values.value(field) == value)
        return;
    _values.insert(field, value);
    emit valuesChanged();
    bool mended = _forgetFieldError(field);
    // A form error from validateForm() goes with a change to any field; one from a failed save
    // stays until the next submit or clearErrors().
    if (_formErrorFromCheck && !_formError.isEmpty()) {
        _formError = {};
        _formErrorFromCheck = false;
        mended = true;
    }
    if (mended)
        emit errorsChanged();
}

bool FormController::_forgetFieldError(const QString& field)
{
    // "emails.1" is an entry of the field "emails".
    const auto ofField = [&field](const QString& key) {
        return key == field || key.section(QLatin1Char('.'), 0, 0) == field;
    };
    bool forgot = false;
    for (auto it = _fieldErrors.begin(); it != _fieldErrors.end();) {
        if (ofField(it.key())) {
            it = _fieldErrors.erase(it);
            forgot = true;
        } else {
            ++it;
        }
    }
    // removeIf() stands left of the || so that it always runs; after a hit in the loop above, the
    // other order would skip it and leave the field's line in the box.
    forgot =
        _boxErrors.removeIf([&ofField](const BoxError& error) { return ofField(error.field); }) > 0 || forgot;
    return forgot;
}

void FormController::prefill(const QVariantMap& values)
{
    // Merges into the present values: fields missing from the given map keep what they hold, and
    // errors stay as they are.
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
    // The values go in before the gate opens, so a listener of recordLoadedChanged already finds
    // the record's values.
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
    // The box lines belong to the replaced errors and go with them; the form's own error stays.
    _boxErrors.clear();
    emit errorsChanged();
}

void FormController::clearErrors()
{
    if (_fieldErrors.isEmpty() && _formError.isEmpty() && _boxErrors.isEmpty())
        return;
    _fieldErrors.clear();
    _formError = {};
    _formErrorFromCheck = false;
    _boxErrors.clear();
    emit errorsChanged();
}

QVariantMap FormController::BoxError::toMap() const
{
    if (labelKeys.isEmpty())
        return message.toMap();
    QVariantList labels;
    for (const QString& key : labelKeys)
        labels.append(UiText::fromKey(key).toMap());
    // Labels and message are passed on as maps with their keys, whereas resolved() puts the same
    // line together as finished text.
    return {{"key", QStringLiteral("commonFieldNamed")},
            {"args", QVariantList{labels, message.toMap()}},
            {"text", QString()}};
}

QString FormController::BoxError::resolved() const
{
    if (labelKeys.isEmpty())
        return message.resolved();
    QStringList labels;
    for (const QString& key : labelKeys)
        labels.append(UiText::fromKey(key).resolved());
    // Both arguments go into one arg() call, which fills the places in a single pass, so a "%2"
    // inside a label is not taken for a place.
    return UiText::fromKey(QStringLiteral("commonFieldNamed"))
        .resolved()
        .arg(labels.join(u", "), message.resolved());
}

QVariantList FormController::boxLineMaps() const
{
    QVariantList lines;
    if (!_formError.isEmpty())
        lines.append(_formError.toMap());
    for (const BoxError& error : _boxErrors)
        lines.append(error.toMap());
    return lines;
}

QStringList FormController::boxTexts() const
{
    QStringList lines;
    if (!_formError.isEmpty())
        lines.append(_formError.resolved());
    for (const BoxError& error : _boxErrors)
        lines.append(error.resolved());
    return lines;
}

void FormController::setFormError(const UiText& error)
{
    _formError = error;
    _formErrorFromCheck = false;
    emit errorsChanged();
}

void FormController::submit()
{
    _submit();
}

bool FormController::_place(const QList<std::pair<QString, UiText>>& entries)
{
    const QStringList shown = shownFields();
    QMap<QString, UiText> errors;
    QList<BoxError> boxed;
    bool anyShown = false;
    for (const auto& [field, message] : entries) {
        // Each error is kept under its full name, boxed ones included, which is why
        // _forgetFieldError() has to clear both collections.
        errors.insert(field, message);
        // "emails.1" is an entry of the field "emails".
        const QString base = field.section(QLatin1Char('.'), 0, 0);
        if (shown.contains(field)) {
            anyShown = true;
        } else if (shown.contains(base)) {
            anyShown = true;
            // The first error of an entry also stands for its base field: with "emails.1" and then
            // "emails.2" refused, "emails" shows the message of "emails.1".
            if (!errors.contains(base))
                errors.insert(base, message);
        } else {
            // A label set for the exact name wins over the base field's; with neither, the list is
            // empty and the box shows the message alone.
            boxed.append(
                {field, _labels.contains(field) ? _labels.value(field) : _labels.value(base), message});
        }
    }
    _fieldErrors = std::move(errors);
    _boxErrors = std::move(boxed);
    return anyShown || !_boxErrors.isEmpty();
}

void FormController::showSaveFailure(const Failure& failure)
{
    QList<std::pair<QString, UiText>> entries;
    if (failure.api && failure.api->fieldErrors)
        for (const auto& [field, messages] : failure.api->fieldErrors->entries())
            if (!messages.isEmpty())
                entries.append({field, UiText::received(messages.first())});
    // Nothing under a field and nothing in the box would be a silent refusal: then the service's message.
    _formError = _place(entries) ? UiText() : failure.text;
    _formErrorFromCheck = false;
    emit errorsChanged();
}

QCoro::Task<void> FormController::_submit()
{
    if (_saving || !_recordLoaded)
        co_return;
    QMap<QString, UiText> errors = validate();
    for (auto it = _limits.cbegin(); it != _limits.cend(); ++it) {
        // An error from validate() takes precedence over the length check. A limit of 5 accepts 5
        // characters and refuses 6; a negative limit checks nothing.
        if (it.value() >= 0 && text(it.key()).size() > it.value() && !errors.contains(it.key()))
            errors.insert(it.key(), UiText::fromKey(QStringLiteral("commonFieldTooLong"),
                                                    {QString::number(it.value())}));
    }
    for (auto it = _wholeNumbers.cbegin(); it != _wholeNumbers.cend(); ++it) {
        const QString typed = text(it.key()).trimmed();
        // Blank text passes here, so a required number has to be demanded by validate().
        if (typed.isEmpty() || errors.contains(it.key()))
            continue;
        const std::optional<qint64> number = parseWholeNumber(typed);
        if (!number || (*number < 0 && !it.value()))
            errors.insert(it.key(), UiText::fromKey(QStringLiteral("commonWholeNumber")));
    }
    _formError = {};
    _formErrorFromCheck = false;
    QList<std::pair<QString, UiText>> entries;
    for (auto it = errors.cbegin(); it != errors.cend(); ++it)
        entries.append({it.key(), it.value()});
    // Runs with an empty list too, which wipes the field and box errors of the previous attempt.
    _place(entries);
    emit errorsChanged();
    if (!errors.isEmpty()) {
        emit refused();
        co_return;
    }
    if (const UiText formError = validateForm(); !formError.isEmpty()) {
        setFormError(formError);
        // Has to follow setFormError(), which resets the flag.
        _formErrorFromCheck = true;
        emit refused();
        co_return;
    }

    // Emptied before save() is called, since save() may set it; otherwise an update would still
    // report the record of an earlier creation.
    _createdRecord = {};
    QCoro::Task<void> saving = save();
    const FailureHandler onFailure = [this](const Failure& failure) {
        showSaveFailure(failure);
        emit refused();
    };
    // A false result ends the submit here, so neither the notice nor saved() follows and the sheet
    // gets no result.
    if (!co_await attempt(_saving, std::move(saving), onFailure))
        co_return;
    if (const UiText notice = savedNotice(); !notice.isEmpty() && services())
        services()->snackBarHost()->showSuccess(notice.resolved());
    emit saved();
}

} // namespace kalvento
