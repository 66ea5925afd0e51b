#pragma once

#include "FormController.h"

#include <QJsonObject>

namespace kalvento {

class PanelApi;

// The form sheet of a whole-list screen: one record, new or edited, saved with the screen's create or
// update call and the body the form builds.
class RecordForm : public kalvento::FormController {
    Q_OBJECT
    QML_NAMED_ELEMENT(RecordForm)
    QML_UNCREATABLE("The base of a record's form")
    Q_PROPERTY(bool editing READ editing NOTIFY valuesChanged)
public:
    using FormController::FormController;

    bool editing() const { return _id > 0; }
    qint64 recordId() const { return _id; }

    // The body of the save request.
    virtual QJsonObject requestBody() const = 0;

protected:
    // Starts a new record (0) or an edit; the subclass fills the values after.
    void beginRecord(qint64 id);
    virtual QCoro::Task<QJsonObject> createCall(PanelApi* api, QJsonObject body) const = 0;
    virtual QCoro::Task<QJsonObject> updateCall(PanelApi* api, qint64 id, QJsonObject body) const = 0;
    QCoro::Task<void> save() override;
    // Every whole-list screen's save confirms; a form with words of its own overrides this.
    UiText savedNotice() const override
    {
        return UiText::fromKey(editing() ? QStringLiteral("commonSavedSnack")
                                         : QStringLiteral("commonCreatedSnack"));
    }

    // Form value helpers shared by the record forms.
    // The trimmed text, or null when that is empty.
    QJsonValue textOrNull(const QString& field) const;
    // The field as a whole number; 0 when it is not one.
    qint64 wholeOrZero(const QString& field) const;
    // The field's chosen id, or null.
    QJsonValue idOrNull(const QString& field) const;
    // A required text: commonRequired under the field when it is blank.
    void requireText(const QString& field, QMap<QString, UiText>* errors) const;

private:
    qint64 _id = 0;
};

} // namespace kalvento
