/*
 * Feeds a paged list of scheduled messages, keeps its state filter and counters, and cancels
 * single messages. The constructor gives the list model callbacks that read _filter when they run,
 * so a new filter takes effect with the next reload(). The page observer passes a page's stats to
 * _takeStats(), so the counters need no request of their own. A successful cancel ends in the same
 * reload(), which asks for the rows and counters again.
 */
#include "ScheduledMessagesController.h"

#include "JsonValues.h"
#include "MessageRecord.h"
#include "PanelApi.h"
#include "SnackBarHost.h"
#include "StatusTable.h"

#include <QJsonArray>

namespace kalvento {

namespace {
constexpr const char* filterOrder[] = {"pending", "fired", "cancelled"};
// _filter starts on the same text in the header. If the two differed, a freshly opened screen
// would count as filtered.
constexpr const char* defaultFilter = "pending";

// Guards against JSON of the wrong type: a string, a null or a missing field gives the fallback,
// and so does a number for which jsonWholeNumber() returns nothing.
qint64 wholeOr(const QJsonValue& value, qint64 fallback)
{
    return value.isDouble() ? jsonWholeNumber(value).value_or(fallback) : fallback;
}
} // namespace

ScheduledMessagesController::ScheduledMessagesController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    _messages.setEndless(true);
    _messages.setRoles({"messageId", "statusKey", "statusText", "statusTone", "pending", "runAt", "body",
                        "originator", "recipients", "parts", "sample"},
                       &ScheduledMessagesController::presentRow);
    // The pending messages are where the screen starts, and "all" narrows nothing.
    _messages.setFilters(
        [this] { return _filter != QLatin1String(defaultFilter) && _filter != QLatin1String("all"); },
        [this] { selectFilter(QString::fromLatin1(defaultFilter)); });
    _messages.setLoader([this](std::optional<QString> cursor) {
        const std::optional<QString> status =
            _filter == QLatin1String("all") ? std::nullopt : std::optional<QString>(_filter);
        return listPageOf(this->services()->panelApi()->listScheduledMessages(cursor, status));
    });
    _messages.setPageObserver(
        [this](const ListPage& page, bool) { _takeStats(page.body.value("stats").toObject()); });
    connect(&_messages, &PagedListModel::stateChanged, this, [this] {
        // A first-page error goes before one from a further page. The comparison below keeps
        // errorChanged() to real changes of the shown text.
        const UiText shown = _messages.hasError() ? _messages.error() : _messages.moreError();
        if (shown == _error)
            return;
        _error = shown;
        emit errorChanged();
    });
}

QVariantList ScheduledMessagesController::filters() const
{
    QVariantList chips;
    for (const char* status : filterOrder)
        chips.append(QVariantMap{{"key", QString::fromLatin1(status)},
                                 {"labelKey", statusTables::scheduledStatuses().labelKey(status)}});
    chips.append(QVariantMap{{"key", QStringLiteral("all")}, {"labelKey", "scheduledFilterAll"}});
    return chips;
}

QVariantList ScheduledMessagesController::counters() const
{
    return {
        QVariantMap{{"labelKey", "scheduledStatPending"}, {"value", _pending}, {"tone", "info"}},
        QVariantMap{{"labelKey", "scheduledStatFired"}, {"value", _fired}, {"tone", "success"}},
        QVariantMap{{"labelKey", "scheduledStatCancelled"}, {"value", _cancelled}, {"tone", "neutral"}},
    };
}

// A page without stats arrives here as an empty object and sets all three counters to 0; the old
// values are not kept.
void ScheduledMessagesController::_takeStats(const QJsonObject& stats)
{
    _pending = wholeOr(stats.value("pending"), 0);
    _fired = wholeOr(stats.value("fired"), 0);
    _cancelled = wholeOr(stats.value("cancelled"), 0);
    emit countersChanged();
}

void ScheduledMessagesController::reload()
{
    _messages.reload();
}

void ScheduledMessagesController::selectFilter(const QString& key)
{
    if (key != _filter) {
        // Must be set before reload(), because the loader reads _filter when it builds the
        // request.
        _filter = key;
        emit filterChanged();
    }
    reload();
}

QString ScheduledMessagesController::bodyPreview(const QString& body)
{
    if (body.size() <= bodyPreviewLength)
        return body;
    // Never cut a surrogate pair in two.
    qsizetype cut = bodyPreviewLength;
    // cut - 1 is the last unit kept. If units 79 and 80 form one emoji, the high surrogate sits at
    // index 79, so cut drops from 80 to 79 and the preview holds 79 units plus the ellipsis.
    if (body.at(cut - 1).isHighSurrogate())
        --cut;
    return body.left(cut) + QChar(0x2026);
}

QVariantMap ScheduledMessagesController::presentRow(const QJsonObject& message)
{
    QStringList sample;
    for (const QJsonValue& number : message.value("recipients_sample").toArray())
        sample.append(number.toString());
    const QString status = message.value("status").toString();
    // Unusable numbers fall back to -1 for the id, 0 recipients and 1 part, so a malformed message
    // still yields a complete row.
    QVariantMap row{
        {"messageId", wholeOr(message.value("id"), -1)},
        {"pending", status == QLatin1String("pending")},
        {"runAt",
         message.value("run_at").isString() ? messageRecord::shownTime(message.value("run_at")) : QString()},
        {"body", bodyPreview(message.value("body").toString())},
        {"originator", message.value("originator").toString()},
        {"recipients", wholeOr(message.value("recipients_count"), 0)},
        {"parts", wholeOr(message.value("parts_count"), 1)},
        {"sample", sample.join(QStringLiteral(", "))},
    };
    statusTables::scheduledStatuses().present(status, row);
    return row;
}

void ScheduledMessagesController::cancelMessage(qint64 id)
{
    // _cancel() uses services() without a check of its own, so this guard has to come first.
    if (services())
        _cancel(id);
}

QCoro::Task<void> ScheduledMessagesController::_cancel(qint64 id)
{
    QCoro::Task<QJsonObject> request = services()->panelApi()->cancelScheduledMessage(id);
    const FailureHandler onFailure = [this](const Failure& failure) { showFailureSnack(failure); };
    const std::optional<QJsonObject> answer = co_await attempt(_cancelling, std::move(request), onFailure);
    if (!answer)
        co_return;
    // A missing or unusable amount counts as 0 and gets the plain text; any other amount is filled
    // into the text that names the credits.
    const qint64 released = wholeOr(answer->value("released_credits"), 0);
    SnackBarHost* snacks = services()->snackBarHost();
    if (released == 0)
        snacks->showSuccess(qtTrId("scheduledCancelSuccess"));
    else
        snacks->showSuccess(qtTrId("scheduledCancelSuccessWithCredits").arg(released));
    reload();
}

} // namespace kalvento
