/*
 * Keeps the consent token, the user's tick and whether the token was refused, and derives from
 * them whether the form may be sent. The base class adds the running request and the retry
 * countdown through locked().
 */
#pragma once

#include "SignInScreenController.h"

namespace kalvento {

// The one-time personal-data consent step.
class KvkkConsentController : public kalvento::SignInScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString consentToken READ consentToken WRITE setConsentToken NOTIFY consentTokenChanged)
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY acceptedChanged)
    Q_PROPERTY(bool expired READ expired NOTIFY expiredChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
public:
    explicit KvkkConsentController(QObject* parent = nullptr);

    QString consentToken() const { return _consentToken; }
    void setConsentToken(const QString& token);
    bool accepted() const { return _accepted; }
    void setAccepted(bool accepted);
    bool expired() const { return _expired; }
    // A ticked box isn't enough: with 5 seconds left of a countdown, or a request running, this is
    // still false.
    bool canSubmit() const { return _accepted && !_expired && !locked(); }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void back();
    Q_INVOKABLE void openPrivacyNotice();

signals:
    void consentTokenChanged();
    void acceptedChanged();
    void expiredChanged();
    void canSubmitChanged();

protected:
    void showFailure(const Failure& failure) override;

private:
    QString _consentToken;
    bool _accepted = false;
    // Goes from false to true once; a new token doesn't set it back.
    bool _expired = false;
};

} // namespace kalvento
