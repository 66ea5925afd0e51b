#pragma once

#include "FormController.h"

#include <QJsonObject>

namespace kalvento {

// The user's name and, for administrators, the organisation's name, default sender ID and webhook.
// A user who is not an administrator sends only the name.
class ProfileForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
public:
    explicit ProfileForm(AppServices* services = nullptr, QObject* parent = nullptr);

    void fill(const QJsonObject& settings, bool admin);
    bool admin() const { return _admin; }

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<void> save() override;

private:
    bool _admin = false;
};

// The password change: the three fields as typed, nothing trimmed; emptied after a change.
class PasswordForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
public:
    static constexpr int minLength = 12;
    explicit PasswordForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // Forgets the typed passwords.
    void clear();

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<void> save() override;
};

// The low-balance alert: thresholds and e-mails as comma-separated texts. An entry of the thresholds
// that is not a whole number is refused with its own text, so nothing the user typed is lost.
class BalanceAlertForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
public:
    explicit BalanceAlertForm(AppServices* services = nullptr, QObject* parent = nullptr);

    void fill(const QJsonObject& alert);
    // The thresholds in typed order (duplicates kept), or the first entry that is not a whole number.
    struct Thresholds {
        QList<qint64> values;
        QString invalidEntry;
    };
    static Thresholds readThresholds(const QString& text);
    static QStringList readEmails(const QString& text);

protected:
    QStringList shownFields() const override;
    QMap<QString, UiText> validate() const override;
    QCoro::Task<void> save() override;
};

} // namespace kalvento
