#pragma once

#include "AppServices.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// Decides from the stored session whether to show the login screen or the shell.
class SplashController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::AppServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    using QObject::QObject;

    AppServices* services() const { return _services; }
    void setServices(AppServices* services);
    QString error() const { return _error; }

    Q_INVOKABLE void decide();
    Q_INVOKABLE void logOut();

signals:
    void servicesChanged();
    void errorChanged();

private:
    QCoro::Task<void> _decide();
    void setError(const QString& error);

    QPointer<AppServices> _services;
    QString _error;
};

} // namespace kalvento
