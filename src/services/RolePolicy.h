#pragma once

#include <QObject>
#include <QString>

namespace kalvento {

// What the signed-in user's role lets them change. Screens bind their write actions to these flags
// instead of comparing role names; the service's 403 stays the final word. Until a user is known, and
// after the session ends, nothing may be changed.
class RolePolicy : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString role READ role NOTIFY changed)
    // Nothing at all may be changed (a viewer, or no user yet).
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY changed)
    // Single and bulk SMS, campaigns and scheduled messages, channel messages.
    Q_PROPERTY(bool maySend READ maySend NOTIFY changed)
    Q_PROPERTY(bool mayKeepContacts READ mayKeepContacts NOTIFY changed)
    Q_PROPERTY(bool mayKeepTemplates READ mayKeepTemplates NOTIFY changed)
    // Money and credit, channel credentials, tenant settings, the balance alert and automation.
    Q_PROPERTY(bool mayAdminister READ mayAdminister NOTIFY changed)
public:
    enum class Action { send, keepContacts, keepTemplates, administer };

    using QObject::QObject;

    // Whether a role may perform an action; a role the program does not know counts as "viewer".
    static bool allows(const QString& role, Action action);
    static bool isAdministrator(const QString& role) { return allows(role, Action::administer); }

    QString role() const { return _role; }
    // A super administrator by flag keeps every right, whatever the role text says.
    void setUser(const QString& role, bool superAdmin = false);
    void clear() { setUser(QStringLiteral("viewer")); }

    bool may(Action action) const { return allows(_role, action); }
    bool readOnly() const;
    bool maySend() const { return may(Action::send); }
    bool mayKeepContacts() const { return may(Action::keepContacts); }
    bool mayKeepTemplates() const { return may(Action::keepTemplates); }
    bool mayAdminister() const { return may(Action::administer); }

signals:
    void changed();

private:
    QString _role = QStringLiteral("viewer");
};

} // namespace kalvento
