/*
 * Runs the purchase of credit packages from loading the offer to showing how an order ended. One
 * load fills packages, providers, history and the invoice form together. startPayment checks the
 * selection and invoice state, asks the service for an order, opens its payment page and hands the
 * order to the activity center. The center later calls back through the presenter registered in
 * start, which leads to _orderFinished and a history refresh. Work that waits on the network or
 * browser is written as coroutines, so the screen may be gone when one resumes.
 */
#include "PaymentsController.h"

#include "ActivityCenter.h"
#include "ApiDates.h"
#include "ExternalLink.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "PaymentAddress.h"
#include "PaymentFollow.h"
#include "SnackBarHost.h"
#include "StatusTable.h"

#include <cmath>

namespace kalvento {

namespace {

struct PaymentData {
    QJsonObject screen;
    QList<QJsonObject> history;
    QJsonObject invoice;
};

// The calls run one after another, and one that throws ends the chain, so the caller gets all the
// parts or none.
QCoro::Task<PaymentData> loadPaymentData(PanelApi* api)
{
    PaymentData data;
    data.screen = co_await api->getPaymentScreen();
    data.history = co_await api->getPaymentHistory();
    data.invoice = co_await api->getInvoiceInfo();
    co_return data;
}

QString textOrDash(const QJsonValue& value)
{
    return isAbsent(value) ? QStringLiteral("-") : jsonTextForm(value);
}

} // namespace

PaymentsController::PaymentsController(AppServices* services, QObject* parent)
    : ScreenController(services, parent), _invoiceForm(services)
{
    // The form got the services known at construction, which may be null; a later change has to be
    // handed on to it.
    connect(this, &ScreenController::servicesChanged, this,
            [this] { _invoiceForm.setServices(this->services()); });
    connect(&_invoiceForm, &ScreenController::busyChanged, this, &PaymentsController::busyChanged);
    connect(&_invoiceForm, &FormController::saved, this, [this] {
        // Set here without asking the service again, so a purchase can go on straight from the buy
        // tab.
        _invoiceComplete = true;
        emit stateChanged();
        this->services()->snackBarHost()->showSuccess(qtTrId("paymentsInvoiceSaved"));
        setCurrentTab(buyTab);
    });
}

void PaymentsController::setCurrentTab(int tab)
{
    if (tab == _currentTab)
        return;
    _currentTab = tab;
    emit currentTabChanged();
}

void PaymentsController::selectPackage(double id)
{
    // Ids cross to QML as double, which holds whole numbers exactly up to 2^53.
    _selectedPackage = qint64(id);
    emit selectionChanged();
}

void PaymentsController::selectProvider(double id)
{
    _selectedProvider = qint64(id);
    emit selectionChanged();
}

QVariantMap PaymentsController::presentPackage(const QJsonObject& package)
{
    // The price is in hundredths: 14950 gives 149.5 and shows as "150", while 14949 shows as
    // "149".
    const qint64 priceKurus = jsonWholeNumber(package.value("price_total")).value_or(0);
    return {{"id", double(package.value("id").toInteger())},
            {"name", textOrDash(package.value("name"))},
            {"smsCount", QString::number(jsonWholeNumber(package.value("sms_count")).value_or(0))},
            // Whole lira, rounded half away from zero.
            {"priceLira", QString::number(qint64(std::llround(double(priceKurus) / 100.0)))},
            {"featured", package.value("is_featured").toBool()}};
}

QVariantMap PaymentsController::presentProvider(const QJsonObject& provider)
{
    // Falls back from the label to the code, and to a dash when both are absent.
    const QJsonValue label = provider.value("label");
    const QJsonValue code = provider.value("code");
    return {{"id", double(provider.value("id").toInteger())},
            {"label", !isAbsent(label) ? jsonTextForm(label) : textOrDash(code)},
            {"testMode", provider.value("test_mode").toBool()}};
}

QVariantMap PaymentsController::presentOrder(const QJsonObject& order)
{
    // A creation time that cannot be formatted is shown as received, or as a dash when absent.
    QVariantMap row{
        {"packageName", textOrDash(order.value("package_name"))},
        {"amount", textOrDash(order.value("amount_tl"))},
        {"orderRef", textOrDash(order.value("order_ref"))},
        {"providerLabel", textOrDash(order.value("provider_label"))},
        {"createdAt",
         formatApiTime(order.value("created_at")).value_or(textOrDash(order.value("created_at")))}};
    const QJsonValue status = order.value("status");
    statusTables::paymentStatuses().present(isAbsent(status) ? QStringLiteral("-") : jsonTextForm(status),
                                            row);
    return row;
}

std::optional<qint64> PaymentsController::preselectedProvider(const QJsonArray& providers)
{
    for (const QJsonValue& provider : providers)
        if (provider.toObject().value("is_default").toBool())
            return provider.toObject().value("id").toInteger();
    if (providers.isEmpty())
        return std::nullopt;
    return providers.first().toObject().value("id").toInteger();
}

QString PaymentsController::failedLabel(const QString& status, const QString& reason)
{
    return PaymentFollow::failedLabel(status, reason);
}

// Loading comes first and does not depend on the activity center: without one the screen still
// shows its data, but sets up no following of orders.
void PaymentsController::start()
{
    loadAll();
    ActivityCenter* center = ActivityCenter::of(services());
    if (!center)
        return;
    center->addPresenter(ActivityItem::paymentKind, this,
                         [this](ActivityItem* item) { return _present(item); });
    // polling is computed from the item's running state, so the screen must be told to read it
    // again when a payment item finishes.
    connect(center, &ActivityCenter::itemFinished, this, [this](ActivityItem* item) {
        if (item->kind() == ActivityItem::paymentKind)
            emit pollingChanged();
    });
    // The activity list's Open: the payment history.
    const auto openTarget = [this](const QVariantMap& target) {
        if (target.contains("tab"))
            setCurrentTab(target.value("tab").toInt());
    };
    connect(center, &ActivityCenter::openRequested, this, [this, openTarget](const QString& section) {
        if (section == QLatin1String("payments"))
            openTarget(ActivityCenter::of(services())->takeOpenTarget(section));
    });
    // A target set before the connection above existed would raise no signal here, so it is
    // collected once directly.
    openTarget(center->takeOpenTarget(QStringLiteral("payments")));
}

// Keeps no flag of its own: it looks up the follow of _followedOrder in the center. No center, no
// order yet or no follow found all give false.
bool PaymentsController::polling() const
{
    const ActivityCenter* center = ActivityCenter::of(services());
    const PaymentFollow* follow =
        center && !_followedOrder.isEmpty() ? center->payment(_followedOrder) : nullptr;
    return follow && follow->item()->running();
}

bool PaymentsController::_present(ActivityItem* item)
{
    const auto* follow = item->findChild<PaymentFollow*>();
    if (!follow)
        return false;
    // Not awaited: a QCoro task starts at once and goes on by itself after this method returns.
    // That is why _orderFinished takes the reference and the order by value.
    _orderFinished(follow->orderRef(), follow->order());
    return true;
}

QCoro::Task<void> PaymentsController::_loadAll()
{
    _error = {};
    // The invoice form opens again once the stored invoice details are in.
    _invoiceForm.setRecordLoaded(false);
    emit stateChanged();
    QCoro::Task<PaymentData> request = loadPaymentData(services()->panelApi());
    const FailureHandler onFailure = [this](const Failure& failure) {
        _error = failure.text;
        emit stateChanged();
    };
    const std::optional<PaymentData> data = co_await attempt(_loading, std::move(request), onFailure);
    if (!data)
        co_return;
    const QJsonArray packages = data->screen.value("packages").toArray();
    const QJsonArray providers = data->screen.value("providers").toArray();
    // The lists are replaced only after a successful load, so a failed reload leaves the earlier
    // ones in place beside the error.
    _packages.clear();
    for (const QJsonValue& package : packages)
        _packages.append(presentPackage(package.toObject()));
    _providers.clear();
    for (const QJsonValue& provider : providers)
        _providers.append(presentProvider(provider.toObject()));
    _invoiceComplete = data->screen.value("invoice_complete").toBool();
    // Each successful load selects afresh, first package and preselected provider, and drops what
    // the user had picked before.
    _selectedPackage = packages.isEmpty()
                           ? std::nullopt
                           : std::optional<qint64>(packages.first().toObject().value("id").toInteger());
    _selectedProvider = preselectedProvider(providers);
    _takeHistory(data->history);
    _invoiceForm.fill(data->invoice);
    // Both signals are needed, since the selection properties notify through selectionChanged and
    // not through stateChanged.
    emit stateChanged();
    emit selectionChanged();
}

void PaymentsController::_takeHistory(const QList<QJsonObject>& orders)
{
    _history.clear();
    for (const QJsonObject& order : orders)
        _history.append(presentOrder(order));
    emit historyChanged();
}

QCoro::Task<void> PaymentsController::_refreshHistory(bool quiet)
{
    QCoro::Task<QList<QJsonObject>> request = services()->panelApi()->getPaymentHistory();
    // A quiet refresh follows the end of an order, where the user asked for nothing, so its
    // failure shows no message. The old history stays in either case.
    const FailureHandler onFailure = [this, quiet](const Failure& failure) {
        if (!quiet)
            showFailureSnack(failure);
    };
    const std::optional<QList<QJsonObject>> orders =
        co_await attempt(_historyLoading, std::move(request), onFailure);
    if (orders)
        _takeHistory(*orders);
}

QCoro::Task<void> PaymentsController::_startPayment()
{
    // Another press while a start is under way is dropped, so it cannot create a second order.
    if (_starting)
        co_return;
    if (!_selectedPackage || !_selectedProvider) {
        services()->snackBarHost()->showError(qtTrId("paymentsSelectPackageProvider"));
        co_return;
    }
    // Checked before the request so that the user is led to the invoice tab without an order being
    // started.
    if (!_invoiceComplete) {
        setCurrentTab(invoiceTab);
        services()->snackBarHost()->showError(qtTrId("paymentsInvoiceRequired"));
        co_return;
    }
    QCoro::Task<QJsonObject> request =
        services()->panelApi()->initPayment(*_selectedPackage, *_selectedProvider);
    const FailureHandler onFailure = [this](const Failure& failure) {
        // The service has the last word on the invoice, as the local flag may be out of date.
        // Clearing the flag makes the next attempt stop at the local check until the form is saved
        // or a reload says otherwise.
        if (failure.api && failure.api->extras.value("invoice_required").toBool()) {
            _invoiceComplete = false;
            emit stateChanged();
            setCurrentTab(invoiceTab);
            services()->snackBarHost()->showError(qtTrId("paymentsInvoiceRequired"));
            return;
        }
        showFailureSnack(failure);
    };
    const std::optional<QJsonObject> answer = co_await attempt(_starting, std::move(request), onFailure);
    if (!answer)
        co_return;
    const QJsonValue orderRef = answer->value("order_ref");
    const QJsonValue payment = answer->value("payment");
    if (!orderRef.isString() || !payment.isObject())
        co_return;
    const QString ref = orderRef.toString();
    const QJsonObject paymentObject = payment.toObject();
    co_await _handlePaymentPayload(ref, paymentObject);
}

// The arguments are taken by value because they are used after a suspension, when references to
// the caller's data might no longer hold.
QCoro::Task<void> PaymentsController::_handlePaymentPayload(QString orderRef, QJsonObject payment)
{
    const QString type = jsonTextForm(payment.value("type"));
    const QString url = isAbsent(payment.value("url")) ? QString() : jsonTextForm(payment.value("url"));
    // These types are treated alike: the address opens in the browser. Another type, or no
    // address, ends with the gateway error and nothing is followed.
    const bool opensInBrowser =
        type == QLatin1String("redirect") || type == QLatin1String("iframe") || type == QLatin1String("form");
    if (url.isEmpty() || !opensInBrowser) {
        services()->snackBarHost()->showError(qtTrId("paymentsGatewayError"));
        co_return;
    }
    // StrictMode makes a malformed address invalid instead of repairing it, and isOpenable then
    // refuses it.
    const QUrl address(url, QUrl::StrictMode);
    if (!PaymentAddress::isOpenable(address)) {
        // The address came from the service; an unexpected scheme or host is not handed on.
        services()->snackBarHost()->showError(qtTrId("paymentsUrlRefused").arg(url));
        co_return;
    }
    // The screen can be destroyed while the launch is awaited, so no member may be touched before
    // this pointer is checked.
    QPointer<PaymentsController> self(this);
    const bool opened = co_await ExternalLink::launch(address);
    if (!self)
        co_return;
    // The fallbacks go in order: browser, then clipboard, then the address on screen.
    if (!opened) {
        if (ExternalLink::copyToClipboard(url))
            services()->snackBarHost()->showInfo(qtTrId("paymentsUrlCopied"));
        else
            _setShownAddress(url); // the user needs the address some way to pay at all
    }
    // Following starts even when the browser did not open, because the user can still pay through
    // the copied or shown address.
    _startPolling(orderRef);
}

void PaymentsController::copyShownAddress()
{
    if (_shownAddress.isEmpty() || !ExternalLink::copyToClipboard(_shownAddress))
        return;
    services()->snackBarHost()->showInfo(qtTrId("updateLinkCopied"));
    _setShownAddress({});
}

void PaymentsController::closeShownAddress()
{
    _setShownAddress({});
}

void PaymentsController::_setShownAddress(const QString& address)
{
    if (address == _shownAddress)
        return;
    _shownAddress = address;
    emit shownAddressChanged();
}

void PaymentsController::_startPolling(const QString& orderRef)
{
    // Each order is followed on its own: a new one does not end the follow of one still pending.
    QString packageName;
    // The name is found by matching the selected id in the loaded packages; without a match it
    // stays empty.
    for (const QVariant& package : std::as_const(_packages)) {
        if (_selectedPackage && package.toMap().value("id").toLongLong() == *_selectedPackage)
            packageName = package.toMap().value("name").toString();
    }
    ActivityCenter::of(services())->followPayment(orderRef, packageName);
    // Set before the signal, since polling reads it when the screen reacts.
    _followedOrder = orderRef;
    emit pollingChanged();
    services()->snackBarHost()->showInfo(qtTrId("paymentsWaiting").arg(orderRef));
}

QCoro::Task<void> PaymentsController::_orderFinished(QString orderRef, QJsonObject order)
{
    const QString status = jsonTextForm(order.value("status"));
    QPointer<PaymentsController> self(this);
    if (status == QLatin1String("paid")) {
        // The history is refreshed before paid is emitted, so the list is up to date when the
        // dialog appears. A failed refresh is swallowed and paid still follows.
        co_await _refreshHistory(true);
        if (!self)
            co_return;
        const QJsonValue amount = order.value("amount_tl");
        emit paid(orderRef, textOrDash(order.value("package").toObject().value("name")), textOrDash(amount));
        co_return;
    }
    const QJsonValue reason = order.value("failed_reason");
    // The message goes out before the refresh, and no member is used after the last await, so this
    // branch needs no check that the screen still exists.
    services()->snackBarHost()->showError(
        failedLabel(status, isAbsent(reason) ? QString() : jsonTextForm(reason)));
    co_await _refreshHistory(true);
}

} // namespace kalvento
