#include "BalanceController.h"

#include "ApiDates.h"
#include "ApiException.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "WhenBoth.h"

#include <QColor>
#include <QJsonArray>

namespace kalvento {

namespace {

struct ReasonStyle {
    const char* reason;
    const char* labelKey;
    QRgb colour;
};

constexpr QRgb green = 0xFF2E7D32;
constexpr QRgb red = 0xFFC62828;
constexpr QRgb orange = 0xFFEF6C00;
constexpr QRgb blueGrey = 0xFF546E7A;
constexpr QRgb blue = 0xFF1565C0;
constexpr QRgb grey = 0xFF757575;

constexpr ReasonStyle reasonStyles[] = {
    {"topup", "balanceReasonTopup", green},
    {"refund", "balanceReasonRefund", green},
    {"send", "balanceReasonSend", red},
    {"expiry", "balanceReasonExpiry", red},
    {"reserve", "balanceReasonReserve", orange},
    {"release", "balanceReasonRelease", blueGrey},
    {"adjustment", "balanceReasonAdjustment", blue},
};

const ReasonStyle* styleOf(const QString& reason)
{
    for (const ReasonStyle& style : reasonStyles)
        if (reason == QLatin1String(style.reason))
            return &style;
    return nullptr;
}

qint64 wholeOrZero(const QJsonValue& value)
{
    return jsonWholeNumber(value).value_or(0);
}

} // namespace

BalanceController::BalanceController(QObject* parent) : BalanceController(nullptr, parent) {}

BalanceController::BalanceController(AppServices* services, QObject* parent)
    : QObject(parent), _services(services)
{
    _entries.setPresenter(&BalanceController::presentEntry);
}

void BalanceController::setServices(AppServices* services)
{
    if (_services == services)
        return;
    _services = services;
    emit servicesChanged();
}

void BalanceController::componentComplete()
{
    loadAll();
}

QVariantList BalanceController::reasonFilters() const
{
    QVariantList chips{
        QVariantMap{{"key", QString::fromLatin1(allReasons)}, {"labelKey", "balanceFilterAll"}}};
    for (const char* reason : {"topup", "send", "refund", "adjustment"})
        chips.append(QVariantMap{{"key", QString::fromLatin1(reason)}, {"labelKey", reasonLabelKey(reason)}});
    return chips;
}

QString BalanceController::reasonLabelKey(const QString& reason)
{
    const ReasonStyle* style = styleOf(reason);
    return style ? QString::fromLatin1(style->labelKey) : QString();
}

QColor BalanceController::reasonColor(const QString& reason)
{
    const ReasonStyle* style = styleOf(reason);
    return QColor::fromRgba(style ? style->colour : grey);
}

QString BalanceController::formatTime(const QString& text)
{
    const auto local = apiLocalTime(text);
    return local ? local->toString(QStringLiteral("dd.MM.yyyy HH:mm")) : text;
}

QVariantMap BalanceController::presentEntry(const QJsonObject& entry)
{
    const QString reason = entry.value("reason").isString() ? entry.value("reason").toString() : QString();
    const qint64 delta = wholeOrZero(entry.value("delta"));
    const QJsonValue createdAt = entry.value("created_at");
    return {
        {"reasonKey", reasonLabelKey(reason)},
        {"reasonText", reason},
        {"reasonColor", reasonColor(reason)},
        {"delta", (delta >= 0 ? QStringLiteral("+") : QString()) + QString::number(delta)},
        {"credit", delta >= 0},
        {"balanceAfter", QString::number(wholeOrZero(entry.value("balance_after")))},
        {"time", formatTime(createdAt.isString() ? createdAt.toString() : QString())},
    };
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

BalanceController::HistoryPage BalanceController::_readHistory(const QJsonObject& body)
{
    HistoryPage page;
    const QJsonValue data = body.value("data");
    if (data.isArray()) {
        for (const QJsonValue& element : data.toArray()) {
            if (!element.isObject())
                throw ApiException::unexpectedResponse(QStringLiteral("a history entry is not an object"));
            page.entries.append(element.toObject());
        }
    } else if (!isAbsent(data)) {
        throw ApiException::unexpectedResponse(QStringLiteral("history data is not a list"));
    }
    const QJsonValue cursor = body.value("meta").toObject().value("next_cursor");
    // An empty cursor would restart the list from the top.
    if (cursor.isString() && !cursor.toString().isEmpty())
        page.nextCursor = cursor.toString();
    return page;
}

std::optional<QString> BalanceController::_reasonParameter() const
{
    if (_reasonFilter == QLatin1String(allReasons))
        return std::nullopt;
    return _reasonFilter;
}

void BalanceController::loadAll()
{
    _loadAll();
}

void BalanceController::loadMoreHistory()
{
    _loadMoreHistory();
}

void BalanceController::selectReason(const QString& key)
{
    if (key == _reasonFilter)
        return;
    _reasonFilter = key;
    emit stateChanged();
    loadAll();
}

QCoro::Task<void> BalanceController::_loadAll()
{
    QPointer<BalanceController> self(this);
    if (!_services)
        co_return;
    const quint64 generation = ++_generation;
    _loading = true;
    _error.reset();
    _entries.clear();
    _nextCursor.reset();
    _loadingMore = false;
    emit stateChanged();

    PanelApi* api = _services->panelApi();
    // Named values only: GCC 12 destroys some temporaries passed to a coroutine twice.
    const std::optional<QString> reason = _reasonParameter();
    const std::optional<QString> noCursor;
    std::exception_ptr failure;
    std::pair<QJsonObject, QJsonObject> answers;
    try {
        QCoro::Task<QJsonObject> balance = api->getBalance();
        QCoro::Task<QJsonObject> history = api->getBalanceHistory(reason, noCursor);
        answers = co_await whenBoth(std::move(balance), std::move(history));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != _generation)
        co_return;

    if (!failure) {
        try {
            HistoryPage page = _readHistory(answers.second);
            _figures = _readFigures(answers.first);
            _entries.append(page.entries);
            _nextCursor = page.nextCursor;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        _error = ApiException::describe(failure);
        _entries.clear();
        _nextCursor.reset();
    }
    _loading = false;
    emit stateChanged();
}

QCoro::Task<void> BalanceController::_loadMoreHistory()
{
    QPointer<BalanceController> self(this);
    if (!_services || _loadingMore || !_nextCursor)
        co_return;
    const quint64 generation = _generation;
    _loadingMore = true;
    emit stateChanged();

    const std::optional<QString> reason = _reasonParameter();
    const std::optional<QString> cursor = _nextCursor;
    std::exception_ptr failure;
    HistoryPage page;
    try {
        const QJsonObject body = co_await _services->panelApi()->getBalanceHistory(reason, cursor);
        page = _readHistory(body);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != _generation)
        co_return;

    _loadingMore = false;
    if (failure) {
        emit stateChanged();
        if (_services)
            _services->snackBarHost()->showError(ApiException::describe(failure));
        co_return;
    }
    _entries.append(page.entries);
    _nextCursor = page.nextCursor;
    emit stateChanged();
}

} // namespace kalvento
