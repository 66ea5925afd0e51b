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
public:
    using SignInScreenController::SignInScreenController;

    QString notice() const { return sessionNoticeName(_notice); }
    void setNotice(const QString& name);
    QString noticeKey() const;
    // The notice's text in the language of texts built outside a window.
    QString noticeText() const;

    Q_INVOKABLE void submit(const QString& email, const QString& password);

signals:
    void noticeChanged();

protected:
    void showFailure(const Failure& failure) override;

private:
    std::optional<SessionNotice> _notice;
};

} // namespace kalvento
