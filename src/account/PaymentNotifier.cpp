/*
 * Hands the order reference to the desktop notifier with the texts, and passes its activation on
 * as openRequested.
 */
#include "PaymentNotifier.h"

namespace kalvento {

PaymentNotifier::PaymentNotifier(QObject* parent) : QObject(parent)
{
    connect(&_notifier, &DesktopNotifier::activated, this, &PaymentNotifier::openRequested);
}

void PaymentNotifier::notifyPaid(const QString& orderRef, const QString& title, const QString& body)
{
    _notifier.notify(title, body, orderRef);
}

} // namespace kalvento
