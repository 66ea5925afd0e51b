#pragma once

#include "SessionNotice.h"
#include "SignInScreenController.h"

namespace kalvento {

// The password step: validates the fields, signs in, and shows why a previous session ended.
class LoginController : public kalvento::SignInScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The notice's name as the page was opened with ("expired", "suspended", ...; empty for none).
    Q_PROPERTY(QString notice READ notice WRITE setNotice NOTIFY noticeChanged)
    // The catalogue key of the notice's text; empty for none.
    Q_PROPERTY(QString noticeKey READ noticeKey NOTIFY noticeChanged)
    // The desktop has no keyring at all (no Secret Service on the session bus).
    Q_PROPERTY(bool keyringMissing READ keyringMissing NOTIFY keyringMissingChanged)
public:
    using SignInScreenController::SignInScreenController;

    QString notice() const { return sessionNoticeName(_notice); }
    void setNotice(const QString& name);
    QString noticeKey() const;
    // The notice's text in the language of texts built outside a window.
    QString noticeText() const;

    Q_INVOKABLE void submit(const QString& email, const QString& password);

    bool keyringMissing() const { return _keyringMissing; }
    // The user's answer to the offer: the session of this run stays in memory.
    Q_INVOKABLE void keepSessionForThisRun();

    // Asks the session bus for a keyring; without one the screen offers a session for this run only.
    void start() override;

signals:
    void noticeChanged();
    void keyringMissingChanged();
    // The screen asks whether to stay signed in for this run only: at opening when the desktop has no
    // keyring, and again after a sign-in failed to store its session there.
    void runOnlySessionOffered();

protected:
    void showFailure(const Failure& failure) override;

private:
    QCoro::Task<void> _probeKeyring();

    std::optional<SessionNotice> _notice;
    bool _keyringMissing = false;
    bool _storageFailureShown = false;
};

} // namespace kalvento
