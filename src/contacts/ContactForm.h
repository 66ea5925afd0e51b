#pragma once

#include "FormController.h"

#include <QJsonObject>

namespace kalvento {

// The form of one contact, new or edited. It sends all nine keys, trimmed, except the phone number
// of a contact whose stored number this user sees masked: that field starts empty, and while it stays
// empty the number is left out, so the stored number is kept instead of being overwritten by stars.
class ContactForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY valuesChanged)
    Q_PROPERTY(bool numberMasked READ numberMasked NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList countries READ countries CONSTANT)
    Q_PROPERTY(QStringList provinces READ provinces CONSTANT)
public:
    explicit ContactForm(AppServices* services = nullptr, QObject* parent = nullptr);

    bool editing() const { return _id > 0; }
    bool numberMasked() const { return _numberMasked; }
    static QVariantList countries();
    static QStringList provinces();

    // Empties the form for a new contact.
    Q_INVOKABLE void createNew();
    // Fills the form from a contact record as the list gave it.
    Q_INVOKABLE void edit(const QVariantMap& contact);

    // The body of the save request.
    QJsonObject requestBody() const;

protected:
    // The country has no error line of its own.
    QStringList shownFields() const override;
    QCoro::Task<void> save() override;
    UiText savedNotice() const override
    {
        return UiText::fromKey(editing() ? QStringLiteral("contactsSavedSnack")
                                         : QStringLiteral("contactsCreatedSnack"));
    }

private:
    qint64 _id = 0;
    bool _numberMasked = false;
};

} // namespace kalvento
