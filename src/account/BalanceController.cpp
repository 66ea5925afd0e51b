/*
 * Loads an account's credit figures and its ledger, and turns service JSON into display rows.
 * loadAll clears the figures and their error, then starts _loadFigures and the history reload
 * without waiting for one before the other. The paged list calls back into this class for its
 * requests, rows and filter state, so _reasonFilter is the one place that decides what is fetched.
 * Changes in either half end in stateChanged, from which the screen rereads its properties.
 */
#include "BalanceController.h"

#include "ApiDates.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "SnackBarHost.h"
#include "StatusTable.h"

namespace kalvento {

namespace {
// A value that jsonWholeNumber gives no number for counts as 0, so the figures and rows always
// have something to print.
qint64 wholeOrZero(const QJsonValue& value)
{
    return jsonWholeNumber(value).value_or(0);
}
} // namespace

BalanceController::BalanceController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    _history.setRoles(
        {"reasonKey", "reasonText", "reasonTone", "delta", "credit", "balanceAfter", "time", "description"},
        &BalanceController::presentEntry);
    _history.setFilters([this] { return _reasonFilter != QLatin1String(allReasons); },
                        [this] { selectReason(QString::fromLatin1(allReasons)); });
    // The filter is read at each request, not captured, so _reasonFilter has to be set before a
    // reload. "all" is no reason the service is asked for: it becomes nullopt.
    _history.setLoader([this](std::optional<QString> cursor) {
        const std::optional<QString> reason =
            _reasonFilter == QLatin1String(allReasons) ? std::nullopt : std::optional(_reasonFilter);
        return this->services()->panelApi()->getBalanceHistory(reason, cursor);
    });
    connect(&_history, &PagedListModel::stateChanged, this, &BalanceController::stateChanged);
    // loading is published with stateChanged as its notify signal, so busy changes must be passed
    // on or bindings would keep the old value.
    connect(this, &ScreenController::busyChanged, this, &BalanceController::stateChanged);
    connect(&_history, &PagedListModel::loadMoreFailed, this, [this] {
        if (this->services())
            this->services()->snackBarHost()->showError(_history.moreError().resolved());
    });
}

bool BalanceController::loading() const
{
    // An error wins over loading: once one half has failed, the other half still running no longer
    // counts.
    return !hasError() && (_figuresLoading || _history.loading());
}

const UiText& BalanceController::_shownError() const
{
    // When both halves failed, the error of the figures is the one shown.
    return _figuresError.isEmpty() ? _history.error() : _figuresError;
}

QVariantList BalanceController::reasonFilters() const
{
    QVariantList chips{
        QVariantMap{{"key", QString::fromLatin1(allReasons)}, {"labelKey", "balanceFilterAll"}}};
    for (const char* reason : {"topup", "send", "refund", "adjustment"})
        chips.append(QVariantMap{{"key", QString::fromLatin1(reason)},
                                 {"labelKey", statusTables::balanceReasons().labelKey(reason)}});
    return chips;
}

QVariantMap BalanceController::presentEntry(const QJsonObject& entry)
{
    const QJsonValue reason = entry.value("reason");
    // Zero counts as credit and shows as "+0". For -3 the minus comes from QString::number, so no
    // sign is put in front.
    const qint64 delta = wholeOrZero(entry.value("delta"));
    const QJsonValue createdAt = entry.value("created_at");
    QVariantMap row{
        {"delta", (delta >= 0 ? QStringLiteral("+") : QString()) + QString::number(delta)},
        {"credit", delta >= 0},
        {"balanceAfter", QString::number(wholeOrZero(entry.value("balance_after")))},
        {"time", formatApiTime(createdAt).value_or(createdAt.toString())},
        // Shown as the service wrote it; an entry without one shows none.
        {"description", entry.value("description").toString().trimmed()},
    };
    // Adds the reason roles that the row above lacks; a reason that is not a string is looked up
    // as empty text.
    statusTables::balanceReasons().present(reason.isString() ? reason.toString() : QString(), row,
                                           QStringLiteral("reason"));
    return row;
}

BalanceController::Figures BalanceController::_readFigures(const QJsonObject& body)
{
    Figures figures;
    figures.balance = wholeOrZero(body.value("balance"));
    figures.reserved = wholeOrZero(body.value("reserved"));
    figures.available = wholeOrZero(body.value("available"));
    figures.lifetimeTopup = wholeOrZero(body.value("stats").toObject().value("lifetime_topup"));
    return figures;
}

void BalanceController::loadAll()
{
    if (!services())
        return;
    _figuresError = {};
    _figures = {};
    _loadFigures();
    _history.reload();
    emit stateChanged();
}

void BalanceController::selectReason(const QString& key)
{
    if (key == _reasonFilter)
        return;
    _reasonFilter = key;
    // Emitted before the reload so that the selected chip changes even if loadAll returns early
    // for lack of services.
    emit stateChanged();
    loadAll();
}

QCoro::Task<void> BalanceController::_loadFigures()
{
    QCoro::Task<QJsonObject> request = services()->panelApi()->getBalance();
    const FailureHandler onFailure = [this](const Failure& failure) {
        _figuresError = failure.text;
        emit stateChanged();
    };
    const std::optional<QJsonObject> body = co_await attempt(_figuresLoading, std::move(request), onFailure);
    if (!body)
        co_return;
    _figures = _readFigures(*body);
    emit stateChanged();
}

} // namespace kalvento
