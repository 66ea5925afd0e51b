#pragma once

#include "ScreenController.h"

namespace kalvento {

// Decides from the stored session whether to show the login screen or the shell.
class SplashController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // {key, args, text} of a failed decision; empty while deciding.
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY errorChanged)
public:
    using ScreenController::ScreenController;

    // The error in the current language.
    QString error() const { return _error.resolved(); }
    QVariantMap errorMap() const { return _error.toMap(); }

    Q_INVOKABLE void decide();
    Q_INVOKABLE void logOut();

signals:
    void errorChanged();

private:
    QCoro::Task<void> _decide();
    void _showMeFailure(const Failure& failure);
    void setError(const UiText& error);

    Busy _deciding;
    UiText _error;
};

} // namespace kalvento
