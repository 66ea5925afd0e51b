#pragma once

#include "InvoiceForm.h"
#include "ScreenController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>

#include <optional>

namespace kalvento {

class ActivityItem;

// Buying credit packages: the packages and providers, the start of a payment in the browser, the past
// orders, and the invoice details that a purchase needs. The session's activity center follows each
// order (every 5 seconds, at most 60 times) so that it goes on when this screen goes; while the screen
// is open it shows the end its own way: the paid dialog, or why the payment did not go through.
class PaymentsController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    // 0 buy, 1 history, 2 invoice details
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    // {id, name, smsCount, priceLira, featured}
    Q_PROPERTY(QVariantList packages READ packages NOTIFY stateChanged)
    // {id, label, testMode}
    Q_PROPERTY(QVariantList providers READ providers NOTIFY stateChanged)
    Q_PROPERTY(bool invoiceComplete READ invoiceComplete NOTIFY stateChanged)
    Q_PROPERTY(double selectedPackage READ selectedPackageNumber NOTIFY selectionChanged)
    Q_PROPERTY(double selectedProvider READ selectedProviderNumber NOTIFY selectionChanged)
    Q_PROPERTY(bool starting READ starting NOTIFY busyChanged)
    // {statusKey, statusText, statusTone, packageName, amount, orderRef, providerLabel, createdAt}
    Q_PROPERTY(QVariantList history READ history NOTIFY historyChanged)
    Q_PROPERTY(bool historyLoading READ historyLoading NOTIFY busyChanged)
    Q_PROPERTY(kalvento::InvoiceForm* invoiceForm READ invoiceForm CONSTANT)
    // An order started from this screen is still followed.
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
    // A payment page address that neither the browser nor the clipboard took: the screen shows it for
    // the user to open by hand; empty when there is none to show.
    Q_PROPERTY(QString shownAddress READ shownAddress NOTIFY shownAddressChanged)
public:
    static constexpr int buyTab = 0;
    static constexpr int historyTab = 1;
    static constexpr int invoiceTab = 2;
    static constexpr int pollRounds = 60;

    explicit PaymentsController(AppServices* services = nullptr, QObject* parent = nullptr);

    bool loading() const { return _loading.on(); }
    QVariantMap errorMap() const { return _error.toMap(); }
    bool hasError() const { return !_error.isEmpty(); }
    int currentTab() const { return _currentTab; }
    void setCurrentTab(int tab);
    QVariantList packages() const { return _packages; }
    QVariantList providers() const { return _providers; }
    bool invoiceComplete() const { return _invoiceComplete; }
    std::optional<qint64> selectedPackage() const { return _selectedPackage; }
    std::optional<qint64> selectedProvider() const { return _selectedProvider; }
    double selectedPackageNumber() const { return _selectedPackage ? double(*_selectedPackage) : -1; }
    double selectedProviderNumber() const { return _selectedProvider ? double(*_selectedProvider) : -1; }
    bool starting() const { return _starting.on(); }
    QVariantList history() const { return _history; }
    bool historyLoading() const { return _historyLoading.on(); }
    InvoiceForm* invoiceForm() { return &_invoiceForm; }
    bool polling() const;
    QString shownAddress() const { return _shownAddress; }

    void start() override;
    Q_INVOKABLE void loadAll() { _loadAll(); }
    bool reloadData() override
    {
        loadAll();
        return true;
    }
    Q_INVOKABLE void refreshHistory() { _refreshHistory(false); }
    Q_INVOKABLE void selectPackage(double id);
    Q_INVOKABLE void selectProvider(double id);
    Q_INVOKABLE void startPayment() { _startPayment(); }
    // Copies the shown address (a snack bar tells) and stops showing it; when the clipboard refuses
    // again, the address stays shown.
    Q_INVOKABLE void copyShownAddress();
    Q_INVOKABLE void closeShownAddress();

    // How a package, a provider and a past order are shown.
    static QVariantMap presentPackage(const QJsonObject& package);
    static QVariantMap presentProvider(const QJsonObject& provider);
    static QVariantMap presentOrder(const QJsonObject& order);
    // The provider chosen in advance: the first marked default, else the first; none without providers.
    static std::optional<qint64> preselectedProvider(const QJsonArray& providers);
    // The snack bar text of a final status other than "paid", in the current language.
    static QString failedLabel(const QString& status, const QString& reason);

signals:
    void stateChanged();
    void selectionChanged();
    void historyChanged();
    void currentTabChanged();
    void shownAddressChanged();
    void pollingChanged();
    // The order was paid: the screen shows the dialog (once per order) and, in the background, a
    // desktop notification.
    void paid(const QString& orderRef, const QString& packageName, const QString& amount);

private:
    QCoro::Task<void> _loadAll();
    QCoro::Task<void> _refreshHistory(bool quiet);
    QCoro::Task<void> _startPayment();
    QCoro::Task<void> _handlePaymentPayload(QString orderRef, QJsonObject payment);
    void _startPolling(const QString& orderRef);
    // The end of an order followed by the center, shown while this screen is open.
    bool _present(ActivityItem* item);
    QCoro::Task<void> _orderFinished(QString orderRef, QJsonObject order);
    void _takeHistory(const QList<QJsonObject>& orders);
    void _setShownAddress(const QString& address);

    Busy _loading;
    Busy _starting;
    Busy _historyLoading;
    UiText _error;
    int _currentTab = buyTab;
    QVariantList _packages;
    QVariantList _providers;
    bool _invoiceComplete = false;
    std::optional<qint64> _selectedPackage;
    std::optional<qint64> _selectedProvider;
    QVariantList _history;
    QString _shownAddress;
    InvoiceForm _invoiceForm;
    QString _followedOrder;
};

} // namespace kalvento
