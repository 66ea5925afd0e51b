/*
 * Turns one message's detail answer into the maps QML reads, and keeps them current by polling
 * while a recipient can still change. load() clears the old state and runs _load(), whose answer
 * goes through _show(). Polling starts only when _anyPending() then finds a row still on its way,
 * and later answers pass through the same _show(). Changing the id or calling stop() ends the
 * polling and takes over the _loading mark.
 */
#include "SmsDetailController.h"

#include "MessageRecord.h"
#include "PanelApi.h"
#include "StatusTable.h"

#include <QJsonArray>

namespace kalvento {

namespace {
constexpr int followRounds = 20; // a minute; a report that never came stays "sent"
} // namespace

SmsDetailController::SmsDetailController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    _poller.setRoundLimit(followRounds);
    // The poller carries its subject as text, so the id goes in through QString::number() in
    // _load() and comes back through toLongLong() here.
    _poller.setFetch([this](const QString& subject) {
        return this->services()->panelApi()->getSmsDetail(subject.toLongLong());
    });
    _poller.setIsFinal([](const QJsonObject& body) {
        // A body without a recipients array leaves nothing to loop over and counts as final, which
        // ends the polling.
        for (const QJsonValue& recipient : body.value("data").toObject().value("recipients").toArray())
            if (isPending(messageRecord::status(recipient.toObject())))
                return false;
        return true;
    });
    connect(&_poller, &Poller::answered, this, [this](const QString& subject, const QJsonObject& body) {
        // The id may have changed since this question was sent; an answer for another message must
        // not fill the maps.
        if (subject.toLongLong() == _messageId)
            _show(body);
    });
    // `following` is notified through stateChanged, so the poller's own signal has to be passed
    // on.
    connect(&_poller, &Poller::activeChanged, this, &SmsDetailController::stateChanged);
}

void SmsDetailController::setMessageId(int id)
{
    if (id == _messageId)
        return;
    // The new id is stored before _forget() emits, so a reader of stateChanged already sees it.
    // Nothing is fetched here; that takes a call of load().
    _messageId = id;
    // What was held belongs to the previous message; it never shows under this one's number.
    _forget();
    emit messageIdChanged();
}

void SmsDetailController::_forget()
{
    _poller.stop();
    // A new owner of the mark: the answer of a load still on its way is dropped.
    _claim(_loading);
    // Released at once, or `loading` would stay on for a claim that has no request behind it.
    _release(_loading);
    _error = {};
    _detail = {};
    _message.clear();
    _recipients.clear();
    emit stateChanged();
}

bool SmsDetailController::isPending(const QString& status)
{
    // Any other text, an empty one included, counts as final, so an unfamiliar state cannot keep
    // the polling going.
    return status == QLatin1String("queued") || status == QLatin1String("sending") ||
           status == QLatin1String("sent");
}

void SmsDetailController::load()
{
    if (!services())
        return;
    _poller.stop();
    _error = {};
    _detail = {};
    _message.clear();
    _recipients.clear();
    emit stateChanged();
    _load();
}

void SmsDetailController::stop()
{
    _poller.stop();
    // A new owner of the mark: the answer of a load still on its way is dropped.
    _claim(_loading);
    _release(_loading);
}

QCoro::Task<void> SmsDetailController::_load()
{
    // _messageId is read again after the wait below. It still names the loaded message, because
    // setMessageId() drops a running load through _forget().
    QCoro::Task<QJsonObject> request = services()->panelApi()->getSmsDetail(_messageId);
    const FailureHandler onFailure = [this](const Failure& failure) {
        _error = failure.text;
        emit stateChanged();
    };
    const std::optional<QJsonObject> body = co_await attempt(_loading, std::move(request), onFailure);
    // There is no body after a failure, or when the mark got a new owner meanwhile; neither may
    // start the polling.
    if (!body)
        co_return;
    _show(*body);
    // Looks at the rows _show() has just built, so it has to come after it.
    if (_anyPending())
        _poller.start(QString::number(_messageId));
}

bool SmsDetailController::_anyPending() const
{
    for (const QVariant& recipient : _recipients)
        if (isPending(recipient.toMap().value("statusText").toString()))
            return true;
    return false;
}

void SmsDetailController::_show(const QJsonObject& body)
{
    const QJsonValue data = body.value("data");
    // Without a `data` object _detail stays empty and hasData is false, though _message is still
    // filled with fallback values.
    _detail = data.isObject() ? data.toObject() : QJsonObject();
    _canSeeFullNumbers = body.value("meta").toObject().value("can_see_full_msisdn").toBool(false);
    _message = {
        {"originator", messageRecord::originator(_detail)},
        {"body", _detail.value("body").toString()},
        {"encoding", messageRecord::encoding(_detail)},
        {"parts", messageRecord::detailParts(_detail)},
        {"gateway",
         _detail.value("gateway").isString() ? _detail.value("gateway").toString() : QStringLiteral("-")},
        {"cost", messageRecord::cost(_detail)},
        {"created", messageRecord::shownTime(_detail.value("created_at"))},
        {"sentAt", messageRecord::shownTime(_detail.value("sent_at"))},
        {"deliveredAt", messageRecord::shownTime(_detail.value("delivered_at"))},
    };
    // Adds the status values to the map, so it must follow the assignment above, which replaces
    // the whole map.
    statusTables::messageStatuses().present(messageRecord::status(_detail), _message);
    _recipients.clear();
    for (const QJsonValue& recipient : _detail.value("recipients").toArray())
        _recipients.append(messageRecord::presentRecipient(recipient.toObject()));
    emit stateChanged();
}

} // namespace kalvento
