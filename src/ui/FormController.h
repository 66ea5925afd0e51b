#pragma once

#include "ScreenController.h"

#include <QMap>
#include <QVariantMap>

namespace kalvento {

// The state behind a form sheet: its field values, their length limits, the errors under the fields
// (the client's checks and the service's field errors), an error for the whole form, and saving.
// A field filled from the service keeps its whole text even beyond its limit; the limit only stops
// typing, and submit() refuses an over-long value with a field error. The sheet closes with a result
// only after saved().
class FormController : public kalvento::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(FormController)
    QML_UNCREATABLE("The base of a screen's own controller")
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    // field -> {key, args, text} of the error shown under it
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrorMaps NOTIFY errorsChanged)
    Q_PROPERTY(QVariantMap formError READ formErrorMap NOTIFY errorsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    // Whether the record the form edits has loaded (always true for a form that edits none).
    Q_PROPERTY(bool recordLoaded READ recordLoaded WRITE setRecordLoaded NOTIFY recordLoadedChanged)
public:
    using ScreenController::ScreenController;

    QVariantMap values() const { return _values; }
    QString text(const QString& field) const { return _values.value(field).toString(); }
    Q_INVOKABLE void setValue(const QString& field, const QVariant& value);
    // The field's length limit; -1 for none.
    Q_INVOKABLE int limitOf(const QString& field) const { return _limits.value(field, -1); }

    const QMap<QString, UiText>& fieldErrors() const { return _fieldErrors; }
    QVariantMap fieldErrorMaps() const;
    const UiText& formError() const { return _formError; }
    QVariantMap formErrorMap() const { return _formError.toMap(); }
    bool saving() const { return _saving.on(); }

    // Checks the fields and saves; nothing while saving or before the edited record has loaded.
    Q_INVOKABLE void submit();

    // The gate of a form that edits a stored record: while its load runs or after it failed, the form
    // holds defaults, and saving them would overwrite what is stored. The record's owner closes the
    // gate when a load starts or fails; filling the form from the loaded record opens it.
    bool recordLoaded() const { return _recordLoaded; }
    void setRecordLoaded(bool loaded);

signals:
    void valuesChanged();
    void errorsChanged();
    // The save succeeded: the sheet closes with a result.
    void saved();
    void recordLoadedChanged();

protected:
    void setLimit(const QString& field, int limit) { _limits.insert(field, limit); }
    // Fills the fields, keeping every text whole.
    void prefill(const QVariantMap& values);
    // A form that edits a loaded record calls this in its constructor: it starts with the gate closed.
    void editsLoadedRecord() { _recordLoaded = false; }
    // Fills the fields from the loaded record and opens the gate.
    void prefillRecord(const QVariantMap& values);

    // The client's own checks, run before saving: field -> error. Length limits are checked already.
    virtual QMap<QString, UiText> validate() const { return {}; }
    // A check of the whole form, run after the fields passed: an error for the form's box, or an empty
    // text when the form may be saved.
    virtual UiText validateForm() const { return {}; }
    // The service call that saves the form.
    virtual QCoro::Task<void> save() = 0;
    // A failed save: the service's field errors under their fields when it sent some, otherwise its
    // message in the form's error box.
    virtual void showSaveFailure(const Failure& failure);

    void setFieldErrors(QMap<QString, UiText> errors);
    void setFormError(const UiText& error);

private:
    QCoro::Task<void> _submit();

    QVariantMap _values;
    QMap<QString, int> _limits;
    QMap<QString, UiText> _fieldErrors;
    UiText _formError;
    Busy _saving;
    bool _recordLoaded = true;
};

} // namespace kalvento
