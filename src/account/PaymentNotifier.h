#pragma once

#include "DesktopNotifier.h"

#include <QObject>
#include <QQmlEngine>

namespace kalvento {

// Tells the desktop that a payment went through while the window is in the background; a click on
// the notification asks the screen to come to the front.
class PaymentNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PaymentNotifier(QObject* parent = nullptr);

    // The texts come from the screen, in the user's language.
    Q_INVOKABLE void notifyPaid(const QString& orderRef, const QString& title, const QString& body);

signals:
    void openRequested(const QString& orderRef);

private:
    DesktopNotifier _notifier;
};

} // namespace kalvento
