#pragma once

#include "ScreenController.h"

#include <QJsonObject>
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
    // What the form's box shows, one {key, args, text} per line: the form's error, then each refused
    // field that has no error line of its own.
    Q_PROPERTY(QVariantList boxLines READ boxLineMaps NOTIFY errorsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    // Whether the record the form edits has loaded (always true for a form that edits none).
    Q_PROPERTY(bool recordLoaded READ recordLoaded WRITE setRecordLoaded NOTIFY recordLoadedChanged)
public:
    using ScreenController::ScreenController;

    QVariantMap values() const { return _values; }
    QString text(const QString& field) const { return _values.value(field).toString(); }
    // A changed value takes its field's error away (under the field and in the box): the user is
    // mending it, and a stale error under a fixed field reads as if the fix did not take.
    Q_INVOKABLE void setValue(const QString& field, const QVariant& value);
    // The field's length limit; -1 for none.
    Q_INVOKABLE int limitOf(const QString& field) const { return _limits.value(field, -1); }

    const QMap<QString, UiText>& fieldErrors() const { return _fieldErrors; }
    QVariantMap fieldErrorMaps() const;
    const UiText& formError() const { return _formError; }
    QVariantMap formErrorMap() const { return _formError.toMap(); }
    bool saving() const { return _saving.on(); }

    // A refused field without an error line of its own, shown in the box under its label.
    struct BoxError {
        QString field;
        QStringList labelKeys; // empty when the form knows no label
        UiText message;
        QVariantMap toMap() const;
        QString resolved() const;
    };
    const QList<BoxError>& boxErrors() const { return _boxErrors; }
    QVariantList boxLineMaps() const;
    // The box's lines in the current language, for C++ callers and tests.
    QStringList boxTexts() const;

    // Forgets the last attempt's field errors and box: every open of the form starts with this.
    Q_INVOKABLE void clearErrors();

    // Checks the fields and saves; nothing while saving or before the edited record has loaded.
    Q_INVOKABLE void submit();
    // The record that the last save created, as the service answered it; empty when it updated one.
    // The list it belongs to shows it even when its search would hide it.
    Q_INVOKABLE QVariantMap createdRecord() const { return _createdRecord.toVariantMap(); }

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
    // A submit ended with errors on show (the client's checks or the service's refusal): the view
    // brings the first of them into sight.
    void refused();
    void recordLoadedChanged();

protected:
    void setLimit(const QString& field, int limit) { _limits.insert(field, limit); }
    // A field that holds a whole number (or nothing): submit() refuses any other text under the field,
    // so a typo is never saved as some number. Negative numbers only where the service takes them.
    void setWholeNumber(const QString& field, bool negativeAllowed = false)
    {
        _wholeNumbers.insert(field, negativeAllowed);
    }
    // The fields that have an error line of their own on the form. The service's errors for any other
    // field go to the box, so a refusal always shows; "emails.1" counts as its base field "emails".
    virtual QStringList shownFields() const { return {}; }
    // The field's name in the box, as catalogue keys (several are joined, such as a section and a row).
    void setFieldLabel(const QString& field, const QStringList& labelKeys)
    {
        _labels.insert(field, labelKeys);
    }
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
    // A save that created a record hands it over here.
    void setCreatedRecord(const QJsonObject& record) { _createdRecord = record; }
    // The snack bar that confirms a successful save; empty for none (a screen that tells it its own way).
    virtual UiText savedNotice() const { return {}; }
    // A failed save: the service's field errors under the fields that show them and in the box for
    // the others; its message in the box when it sent no field error that shows.
    virtual void showSaveFailure(const Failure& failure);

    void setFieldErrors(QMap<QString, UiText> errors);
    void setFormError(const UiText& error);

private:
    QCoro::Task<void> _submit();
    // Puts each error under its field when the form shows that field, else in the box; false when
    // nothing went anywhere.
    bool _place(const QList<std::pair<QString, UiText>>& errors);
    // The field's error under it and its line in the box go; true when there was one.
    bool _forgetFieldError(const QString& field);

    QVariantMap _values;
    QMap<QString, int> _limits;
    QMap<QString, bool> _wholeNumbers; // field -> negative allowed
    QMap<QString, UiText> _fieldErrors;
    UiText _formError;
    // The form's error came from validateForm(), a check across fields: any change may mend it.
    bool _formErrorFromCheck = false;
    QList<BoxError> _boxErrors;
    QMap<QString, QStringList> _labels;
    QJsonObject _createdRecord;
    Busy _saving;
    bool _recordLoaded = true;
};

} // namespace kalvento
