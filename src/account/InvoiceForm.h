#pragma once

#include "FormController.h"

#include <QJsonObject>

namespace kalvento {

// The account's invoice details (tax number or national ID, title, address, tax office, e-mail),
// required before a purchase. The checks run on saving; the optional fields are sent only when
// something other than blanks was typed.
class InvoiceForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the payments screen")
public:
    explicit InvoiceForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // Fills the five fields from the service's invoice record; missing values as empty.
    void fill(const QJsonObject& info);
    // The body that saving sends, keys in the order the service expects.
    QJsonObject body() const;

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<void> save() override;
};

} // namespace kalvento
