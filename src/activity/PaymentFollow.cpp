/*
 * Polls a payment order through the center's PollQueue and turns its end into an item state and an
 * announcement. start() registers the subject; each answer reaches _take, which stores it and lets
 * the polling go on until the status is final, then removes the poll and calls _finish. Errors
 * thrown by the fetch end in the queue, which asks again an interval later. If the rounds run out
 * first, the item finishes as neutral and nothing is announced.
 */
#include "PaymentFollow.h"

#include "ActivityCenter.h"
#include "ApiException.h"
#include "AppServices.h"
#include "JsonValues.h"
#include "PanelApi.h"

namespace kalvento {

namespace {

// The arguments are taken by value because the coroutine outlives the call that starts it; its
// frame keeps them across the wait.
QCoro::Task<QJsonObject> fetchOrder(QPointer<AppServices> services, QString orderRef)
{
    if (!services)
        throw std::runtime_error("signed out");
    const QJsonObject answer = co_await services->panelApi()->showPaymentOrder(orderRef);
    // An answer without the order object counts as a failed request: it uses up a round and leaves
    // the last known order in place.
    if (!answer.value("order").isObject())
        throw ApiException::unexpectedResponse(QStringLiteral("payment order without `order`"));
    co_return answer.value("order").toObject();
}

QString textOrDash(const QJsonValue& value)
{
    return isAbsent(value) ? QStringLiteral("-") : jsonTextForm(value);
}

} // namespace

PaymentFollow::PaymentFollow(ActivityCenter* center, ActivityItem* item, const QString& orderRef,
                             const QString& packageName)
    : QObject(item), _center(center), _orderRef(orderRef), _packageName(packageName)
{
    item->setTitle(
        UiText::fromKey("activityPaymentTitle", {packageName.isEmpty() ? QStringLiteral("-") : packageName}));
    item->setDetail(UiText::received(orderRef));
    item->setStateText(UiText::fromKey("paymentsStatusPending"));
    item->setOpenHandler(
        [this] {
            if (_center)
                _center->requestOpen(QStringLiteral("payments"), {{"tab", 1}});
        },
        UiText::fromKey("activityOpenPayments"));
    item->setStopHandler([this] {
        if (_center)
            _center->polls()->remove(_poll);
    });
}

ActivityItem* PaymentFollow::item() const
{
    return static_cast<ActivityItem*>(parent());
}

QString PaymentFollow::status() const
{
    return jsonTextForm(_order.value("status"));
}

// The match is exact and case-sensitive. A status outside these four keeps the order polled until
// the rounds run out.
bool PaymentFollow::isFinalStatus(const QString& status)
{
    return status == QLatin1String("paid") || status == QLatin1String("failed") ||
           status == QLatin1String("expired") || status == QLatin1String("cancelled");
}

// The reason is used for "failed" only: with "limit" the label ends in " (limit)". A status
// outside the three comes back untranslated.
QString PaymentFollow::failedLabel(const QString& status, const QString& reason)
{
    if (status == QLatin1String("failed"))
        return reason.isEmpty() ? qtTrId("paymentsFailed")
                                : qtTrId("paymentsFailed") + QStringLiteral(" (%1)").arg(reason);
    if (status == QLatin1String("expired"))
        return qtTrId("paymentsExpired");
    if (status == QLatin1String("cancelled"))
        return qtTrId("paymentsCancelled");
    return status;
}

void PaymentFollow::start()
{
    // _poll starts at 0 and the queue's handles at 1, so the first call gets through, while a call
    // during polling adds no second subject.
    if (!_center || _center->polls()->contains(_poll))
        return;
    PollQueue::Subject subject;
    subject.interval = _center->pollIntervals().payment;
    subject.roundLimit = pollRounds;
    const QPointer<AppServices> services = _center->services();
    const QString orderRef = _orderRef;
    // The fetch captures copies, not this, as a request in flight can outlast the follower. The
    // callbacks may use this because the queue drops a subject whose owner is destroyed.
    subject.fetch = [services, orderRef] { return fetchOrder(services, orderRef); };
    subject.answered = [this](const QJsonObject& order) { _take(order); };
    subject.exhausted = [this] {
        // No final answer in time: the order keeps its state on the service and the history shows it.
        item()->setFinished(UiText::fromKey("activityPaymentNoAnswer"), QStringLiteral("neutral"));
    };
    _poll = _center->polls()->add(this, std::move(subject));
}

void PaymentFollow::_take(const QJsonObject& order)
{
    _order = order;
    const QString current = status();
    if (!isFinalStatus(current))
        return;
    // This runs inside the queue's answer callback. The queue calls a copy of it, so erasing the
    // entry here does not destroy the running function.
    _center->polls()->remove(_poll);
    _finish();
}

void PaymentFollow::_finish()
{
    const QString current = status();
    const QString package = textOrDash(_order.value("package").toObject().value("name"));
    const QString amount = textOrDash(_order.value("amount_tl"));
    const QJsonValue reasonValue = _order.value("failed_reason");
    const QString reason = isAbsent(reasonValue) ? QString() : jsonTextForm(reasonValue);
    ActivityCenter::Announcement announcement;
    if (current == QLatin1String("paid")) {
        item()->setFinished(UiText::fromKey("paymentsStatusPaid"), QStringLiteral("success"));
        announcement.title = [] { return qtTrId("paymentsPaidTitle"); };
        announcement.body = [package, amount] {
            return UiText::fill(qtTrId("paymentsPaidBody"), {package, amount});
        };
        announcement.kind = SnackBarHost::Kind::Success;
    } else {
        // _take lets only final statuses through and "paid" is handled above, so the last branch
        // means cancelled.
        const char* key = current == QLatin1String("failed")    ? "paymentsFailed"
                          : current == QLatin1String("expired") ? "paymentsExpired"
                                                                : "paymentsCancelled";
        if (!reason.isEmpty() && current == QLatin1String("failed"))
            item()->setDetail(UiText::received(_orderRef + QStringLiteral(" · ") + reason));
        item()->setFinished(UiText::fromKey(key), current == QLatin1String("failed")
                                                      ? QStringLiteral("error")
                                                      : QStringLiteral("neutral"));
        announcement.title = [] { return qtTrId("activityPaymentNotPaidTitle"); };
        announcement.body = [current, reason] { return failedLabel(current, reason); };
        announcement.kind = SnackBarHost::Kind::Error;
    }
    _center->announce(item(), announcement);
}

} // namespace kalvento
