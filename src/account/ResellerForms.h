#pragma once

#include "FormController.h"

namespace kalvento {

// A new sub-customer with its first administrator. The e-mail goes in lower case; the password
// exactly as typed.
class ResellerChildForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int minPasswordLength = 10;

    explicit ResellerChildForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // Keeps only what a URL key may hold: A-Z, a-z, 0-9, "_" and "-".
    Q_INVOKABLE static QString slugOnly(const QString& text);
    // Empties the five fields for a new sub-customer.
    Q_INVOKABLE void createNew();

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<void> save() override;
    UiText savedNotice() const override
    {
        return UiText::fromKey(QStringLiteral("resellerChildCreatedSnack"));
    }
    // The service's field errors under their fields and its message in the box above them.
    void showSaveFailure(const Failure& failure) override;
};

// Credit handed to one sub-customer: the kind, a whole amount above 0 and at most the available
// credit (whatever the kind), and an optional note.
class ResellerTransferForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString childName READ childName NOTIFY childChanged)
    Q_PROPERTY(double available READ availableNumber NOTIFY childChanged)
public:
    explicit ResellerTransferForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // A fresh form for the sub-customer; the kind starts on "sms".
    Q_INVOKABLE void openFor(double childId, const QString& childName, double available);
    QString childName() const { return _childName; }
    double availableNumber() const { return double(_available); }

signals:
    void childChanged();

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<void> save() override;
    void showSaveFailure(const Failure& failure) override;

private:
    qint64 _childId = 0;
    QString _childName;
    qint64 _available = 0;
};

} // namespace kalvento
