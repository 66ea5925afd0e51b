/*
 * Keeps the state of the SMS composer and sends the message at once or for a later time. The body
 * and recipients setters recompute what depends on their text and save the draft, and _changed()
 * then emits the one signal the derived properties share. submit() starts _submit(), which repeats
 * the checks, sends, clears the form and waits for a fresh balance before it shows success. A
 * failed send leaves the form filled and goes through _showSendFailure().
 */
#include "SendSmsController.h"

#include "ApiDates.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "Recipients.h"
#include "SessionDrafts.h"
#include "TemplateVariables.h"

#include <algorithm>

namespace kalvento {

SendSmsController::SendSmsController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    // canSubmit() and secondsLeft() depend on the countdown and on _sending, which change without
    // a setter being called. Without these two connections the view would keep showing the old
    // button state.
    connect(&_countdown, &RetryCountdown::remainingChanged, this, &SendSmsController::_changed);
    connect(this, &ScreenController::busyChanged, this, &SendSmsController::_changed);
}

void SendSmsController::load()
{
    _loadBalance();
}

namespace {
const QString draftName = QStringLiteral("sendSms");
}

void SendSmsController::start()
{
    _restoreDraft();
    load();
}

void SendSmsController::_restoreDraft()
{
    // A composer opened with a text of its own (from a template) keeps that text.
    if (!services() || !_body.isEmpty() || !_recipientsText.isEmpty())
        return;
    // Read the whole draft before the first setter: setBody() already calls _keepDraft() while the
    // recipients are still empty, so fetching the values one by one could lose them.
    const QVariantMap draft = services()->sessionDrafts()->draft(draftName);
    setBody(draft.value("body").toString());
    setRecipientsText(draft.value("recipients").toString());
    setSender(draft.value("sender").toString());
}

void SendSmsController::_keepDraft()
{
    if (services())
        services()->sessionDrafts()->keep(
            draftName, {{"body", _body}, {"recipients", _recipientsText}, {"sender", _sender}});
}

void SendSmsController::setBody(const QString& body)
{
    if (body == _body)
        return;
    _body = body;
    _bodyInvalid = false; // the user is mending it
    _metrics = measureSms(_body);
    _legalNoticeAdded = _body.contains(QLatin1String(legalOptOutPlaceholder));
    _unfilledPlaceholders = kalvento::unfilledPlaceholders(_body);
    _keepDraft();
    emit bodyChanged();
    _changed();
}

void SendSmsController::setRecipientsText(const QString& text)
{
    // Typing rarely brings a refused character; then the text is kept as it is, without a copy.
    const bool allAccepted = std::all_of(text.cbegin(), text.cend(), isRecipientInputChar);
    const QString accepted = allAccepted ? text : filterRecipientInput(text);
    if (accepted == _recipientsText) {
        // The field still shows the dropped characters; hand it back the accepted text.
        if (accepted != text)
            emit recipientsTextChanged();
        return;
    }
    _recipientsText = accepted;
    _recipientsInvalid = false; // the user is mending it
    _recipientCount = countRecipients(_recipientsText);
    _invalidRecipients = findInvalidRecipients(_recipientsText, invalidRecipientsShown);
    _keepDraft();
    emit recipientsTextChanged();
    _changed();
}

void SendSmsController::setSender(const QString& sender)
{
    const QString kept = sender.left(maxSenderLength);
    if (kept == _sender)
        return;
    _sender = kept;
    _keepDraft();
    emit senderChanged();
}

void SendSmsController::setSendLater(bool later)
{
    if (later == _sendLater)
        return;
    _sendLater = later;
    if (!later)
        _scheduledAt.reset();
    emit scheduleChanged();
    _changed();
}

QString SendSmsController::scheduledAtText() const
{
    return _scheduledAt ? formatLocalDateTime(*_scheduledAt) : QString();
}

bool SendSmsController::insufficientBalance() const
{
    const qint64 needed = neededCredit();
    // An unknown balance does not count as insufficient; canSubmit() and _submit() block that case
    // themselves. With a need of 100 credits, a balance of 99 is insufficient and one of 100 is
    // enough.
    return _availableBalance && needed >= 1 && *_availableBalance < needed;
}

bool SendSmsController::canSubmit() const
{
    // The chosen time is only checked for presence, since whether it is still far enough ahead
    // depends on the clock at submit. An empty body does not lock the button either; _submit()
    // marks the field instead.
    return !_sending && _availableBalance && secondsLeft() == 0 && !insufficientBalance() && !tooLong() &&
           _recipientCount > 0 && (!_sendLater || _scheduledAt.has_value());
}

void SendSmsController::addPickedNumbers(const QStringList& numbers)
{
    if (!numbers.isEmpty())
        setRecipientsText(mergeRecipients(parseRecipients(_recipientsText), numbers).join('\n'));
}

void SendSmsController::appendLegalNotice()
{
    // setBody() derives this flag from the text itself, so once the user deletes the placeholder
    // the notice can be appended again.
    if (_legalNoticeAdded)
        return;
    setBody(_body + QStringLiteral("\n\nCikis: ") + QLatin1String(legalOptOutPlaceholder));
}

QVariantMap SendSmsController::schedulePickerStart() const
{
    const QDateTime now = _now();
    const QDateTime base = _scheduledAt.value_or(now.addSecs(defaultLeadSeconds));
    const QDateTime initial = base > now ? base : now.addSecs(minimumLeadSeconds);
    return {
        {"minimumDate", now.date()},      {"maximumDate", now.addSecs(latestScheduleSeconds).date()},
        {"initialDate", initial.date()},  {"hour", base.time().hour()},
        {"minute", base.time().minute()},
    };
}

void SendSmsController::chooseScheduledAt(QDate date, int hour, int minute)
{
    const QTime time(hour, minute);
    if (!date.isValid() || !time.isValid())
        return;
    // The service takes times up to 730 days ahead; the last day ends at that minute, not at midnight.
    QDateTime latest = _now().addSecs(latestScheduleSeconds);
    // Picked times have no seconds, so the limit drops its own: at 14:30:45 the latest time is
    // 14:30:00 on the day 730 days ahead, and a later pick becomes that.
    latest.setTime(QTime(latest.time().hour(), latest.time().minute()));
    _scheduledAt = std::min(QDateTime(date, time), latest);
    emit scheduleChanged();
    _changed();
}

int SendSmsController::filteredCursorPosition(const QString& text, int cursor)
{
    // The new position is the number of accepted characters before the cursor: if 2 of 5 are
    // refused, it lands at 3. Clamping keeps a cursor outside the text from running past either
    // end.
    const int end = std::clamp(cursor, 0, int(text.size()));
    return int(std::count_if(text.cbegin(), text.cbegin() + end, isRecipientInputChar));
}

void SendSmsController::_changed()
{
    emit derivedChanged();
}

UiText SendSmsController::subtitle() const
{
    // With both flags false a balance has arrived, so the 0 that availableBalance() returns for an
    // unknown one is never shown here.
    if (_balanceLoading)
        return UiText::fromKey(QStringLiteral("commonLoading"));
    if (_balanceFailed)
        return UiText::fromKey(QStringLiteral("sendSmsBalanceUnavailable"));
    return UiText::fromKey(QStringLiteral("sendSmsSubtitle"), {QString::number(availableBalance())});
}

UiText SendSmsController::balanceWarning() const
{
    if (!insufficientBalance())
        return {};
    return UiText::fromKey(QStringLiteral("sendSmsBalanceWarning"),
                           {QString::number(availableBalance()), QString::number(neededCredit())});
}

UiText SendSmsController::submitLabel() const
{
    if (secondsLeft() > 0)
        return UiText::fromKey(QStringLiteral("authWaitSeconds"), {QString::number(secondsLeft())});
    const QString count = QString::number(_recipientCount);
    if (_sendLater)
        return _recipientCount > 0 ? UiText::fromKey(QStringLiteral("scheduleSubmitWithCount"), {count})
                                   : UiText::fromKey(QStringLiteral("scheduleSubmitDefault"));
    return _recipientCount > 0 ? UiText::fromKey(QStringLiteral("sendSmsSubmitWithCount"), {count})
                               : UiText::fromKey(QStringLiteral("sendSmsSubmitDefault"));
}

UiText SendSmsController::invalidRecipientsWarning() const
{
    if (_invalidRecipients.count == 0)
        return {};
    return UiText::fromKey(
        QStringLiteral("sendSmsInvalidRecipients"),
        {QString::number(_invalidRecipients.count), _invalidRecipients.first.join(QStringLiteral(", "))});
}

UiText SendSmsController::bodyError() const
{
    return _bodyInvalid ? UiText::fromKey(QStringLiteral("sendSmsMessageRequired")) : UiText();
}

UiText SendSmsController::recipientsError() const
{
    return _recipientsInvalid ? UiText::fromKey(QStringLiteral("sendSmsRecipientsRequired")) : UiText();
}

void SendSmsController::_showError(const QString& text)
{
    if (services())
        services()->snackBarHost()->showError(text);
}

void SendSmsController::submit()
{
    _submit();
}

QCoro::Task<void> SendSmsController::_loadBalance()
{
    if (!services())
        co_return;
    // A failed call leaves the balance unknown: the screen says so and offers a retry instead of
    // claiming a balance of 0. A value that is not a whole number counts as 0.
    if (!_availableBalance) {
        // Only an unknown balance shows the loading state; a refresh keeps the known amount on
        // screen until the answer comes.
        _balanceLoading = true;
        _balanceFailed = false;
        _changed();
    }
    QCoro::Task<QJsonObject> request = services()->panelApi()->getBalance();
    const FailureHandler onFailure = [this](const Failure&) {
        // A failed refresh also discards an amount loaded earlier, so canSubmit() stays false
        // until a load succeeds.
        _availableBalance.reset();
        _balanceFailed = true;
        _balanceLoading = false;
        _changed();
    };
    const std::optional<QJsonObject> balance =
        co_await attempt(_balanceRequest, std::move(request), onFailure);
    if (!balance)
        co_return;
    const QJsonValue value = balance->value("available");
    // toInteger() returns 0 for a fraction such as 12.5, which then differs from the double and is
    // not whole; 12.0 passes as 12.
    const bool whole = value.isDouble() && value.toDouble() == double(value.toInteger());
    _availableBalance = whole ? value.toInteger() : 0;
    _balanceLoading = false;
    _changed();
}

void SendSmsController::_showSendFailure(const Failure& failure)
{
    // A 429 gets the rate-limit text (its countdown locks the button); another service error its
    // message; anything else the unexpected-answer text.
    if (failure.api && _countdown.startIfRateLimited(*failure.api))
        _lastError = UiText::fromKey(QStringLiteral("apiErrorTooManyRequests"));
    else
        _lastError = failure.text;
    _lastSendSucceeded = false;
    _changed();
    const QString shown = _lastError.resolved();
    _showError(shown.isEmpty() ? qtTrId("sendSmsAllFailedSnack") : shown);
}

QCoro::Task<void> SendSmsController::_submit()
{
    // These are the conditions of canSubmit() except for missing recipients and a missing time,
    // which get a visible error below instead of a silent return.
    if (!services() || _sending || !_availableBalance || secondsLeft() > 0 || tooLong() ||
        insufficientBalance())
        co_return;

    // Both flags are set before the return, so two empty fields are marked together.
    _bodyInvalid = _body.trimmed().isEmpty();
    _recipientsInvalid = _recipientCount == 0;
    _changed();
    if (_bodyInvalid || _recipientsInvalid)
        co_return;

    const QStringList recipients = parseRecipients(_recipientsText);
    if (recipients.isEmpty())
        co_return;
    // Copied before the send because success resets _sendLater, and the closing message still has
    // to know which kind of send it was.
    const bool scheduled = _sendLater;
    if (scheduled) {
        if (!_scheduledAt) {
            _showError(qtTrId("scheduleRequiredError"));
            co_return;
        }
        // Measured at submit, as the form may have stood open since the pick: at 10:00:30 a time
        // of 10:01 is refused and 10:02 passes.
        if (*_scheduledAt < _now().addSecs(minimumLeadSeconds)) {
            _showError(qtTrId("scheduleTooSoonError"));
            co_return;
        }
    }
    if (recipients.size() > SmsLimits::maxRecipients) {
        _showError(qtTrId("sendSmsTooManyRecipients").arg(SmsLimits::maxRecipients));
        co_return;
    }

    _lastError = {};
    // Coroutine arguments are named values: GCC 12 destroys some temporaries passed to a coroutine twice.
    const std::optional<QDateTime> deliveryAt = scheduled ? _scheduledAt : std::nullopt;
    std::optional<QString> originator = _sender.trimmed();
    if (originator->isEmpty())
        originator.reset();
    QCoro::Task<QJsonObject> send =
        services()->panelApi()->sendSms(_body, originator, recipients, deliveryAt);
    const FailureHandler onFailure = [this](const Failure& failure) { _showSendFailure(failure); };
    const std::optional<QJsonObject> result = co_await attempt(_sending, std::move(send), onFailure);
    if (!result)
        co_return;

    // A number is truncated to a whole one; without one, the recipients sent are counted.
    const QJsonValue count = result->value("recipients_count");
    const qint64 queued =
        (count.isDouble() ? jsonWholeNumber(count) : std::nullopt).value_or(recipients.size());
    _lastSendSucceeded = true;
    _lastError = {};
    // Cleared only after a successful send. _sendLater and _scheduledAt are written directly here,
    // so scheduleChanged() has to be emitted by hand below; the two text setters also save the
    // emptied draft, while the sender stays for the next message.
    _sendLater = false;
    _scheduledAt.reset();
    setBody(QString());
    setRecipientsText(QString());
    emit scheduleChanged();
    _changed();

    // The screen may be closed while the balance loads. self becomes null when this object is
    // destroyed, so it is tested before services() is called.
    QPointer<SendSmsController> self(this);
    co_await _loadBalance();
    if (!self || !services())
        co_return;
    // A failed balance load does not hold this message back, because the send itself has already
    // succeeded.
    services()->snackBarHost()->showSuccess(
        (scheduled ? qtTrId("scheduleQueuedSnack") : qtTrId("sendSmsSuccessSnack")).arg(queued));
}

} // namespace kalvento
