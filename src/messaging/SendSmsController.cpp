#include "SendSmsController.h"

#include "ApiException.h"
#include "ApiMessages.h"
#include "JsonValues.h"
#include "LocaleState.h"
#include "PanelApi.h"
#include "Recipients.h"

#include <algorithm>

namespace kalvento {

SendSmsController::SendSmsController(QObject* parent) : SendSmsController(nullptr, parent) {}

SendSmsController::SendSmsController(AppServices* services, QObject* parent) : QObject(parent)
{
    connect(&_countdown, &RetryCountdown::remainingChanged, this, &SendSmsController::_changed);
    setServices(services);
    _rebuildTexts();
}

void SendSmsController::setServices(AppServices* services)
{
    if (_services == services)
        return;
    disconnect(_localeConnection);
    _services = services;
    if (services)
        _localeConnection = connect(services->localeState(), &LocaleState::localeChanged, this, [this] {
            _rebuildTexts();
            emit textsChanged();
        });
    emit servicesChanged();
}

void SendSmsController::load()
{
    _loadBalance();
}

void SendSmsController::setBody(const QString& body)
{
    if (body == _body)
        return;
    _body = body;
    _metrics = measureSms(_body);
    _legalNoticeAdded = _body.contains(QLatin1String(legalOptOutPlaceholder));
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
    _recipientCount = countRecipients(_recipientsText);
    emit recipientsTextChanged();
    _changed();
}

void SendSmsController::setSender(const QString& sender)
{
    const QString kept = sender.left(maxSenderLength);
    if (kept == _sender)
        return;
    _sender = kept;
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
    return _scheduledAt ? _scheduledAt->toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                        : QString();
}

bool SendSmsController::insufficientBalance() const
{
    const qint64 needed = neededCredit();
    return needed >= 1 && availableBalance() < needed;
}

bool SendSmsController::canSubmit() const
{
    return !_sending && secondsLeft() == 0 && !insufficientBalance() && !tooLong() && _recipientCount > 0 &&
           (!_sendLater || _scheduledAt.has_value());
}

void SendSmsController::appendLegalNotice()
{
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
    _scheduledAt = QDateTime(date, time);
    emit scheduleChanged();
    _changed();
}

int SendSmsController::filteredCursorPosition(const QString& text, int cursor)
{
    const int end = std::clamp(cursor, 0, int(text.size()));
    return int(std::count_if(text.cbegin(), text.cbegin() + end, isRecipientInputChar));
}

void SendSmsController::_changed()
{
    _rebuildTexts();
    emit derivedChanged();
    emit textsChanged();
}

void SendSmsController::_rebuildTexts()
{
    const qint64 available = availableBalance();
    const qint64 needed = neededCredit();
    Texts t;
    t.subtitle = _balanceLoading ? qtTrId("commonLoading") : qtTrId("sendSmsSubtitle").arg(available);
    t.counter = QStringLiteral("%1 %2 · %3 %4 · %5")
                    .arg(QString::number(characters()), qtTrId("sendSmsCharUnit"), QString::number(parts()),
                         qtTrId("sendSmsPartsUnit"), encoding());
    t.charLimit = qtTrId("sendSmsCharLimit").arg(charLimit());
    t.recipientCount =
        _recipientCount > 0 ? qtTrId("sendSmsRecipientsCount").arg(_recipientCount) : QString();
    t.summaryNeeded = qtTrId("sendSmsSummaryParts").arg(needed);
    t.summaryBalance = qtTrId("sendSmsSummaryParts").arg(available);
    t.balanceWarning =
        insufficientBalance()
            ? qtTrId("sendSmsBalanceWarning").arg(QString::number(available), QString::number(needed))
            : QString();
    if (secondsLeft() > 0)
        t.submitLabel = qtTrId("authWaitSeconds").arg(secondsLeft());
    else if (_sendLater)
        t.submitLabel = _recipientCount > 0 ? qtTrId("scheduleSubmitWithCount").arg(_recipientCount)
                                            : qtTrId("scheduleSubmitDefault");
    else
        t.submitLabel = _recipientCount > 0 ? qtTrId("sendSmsSubmitWithCount").arg(_recipientCount)
                                            : qtTrId("sendSmsSubmitDefault");
    t.bodyError = _bodyInvalid ? qtTrId("sendSmsMessageRequired") : QString();
    t.recipientsError = _recipientsInvalid ? qtTrId("sendSmsRecipientsRequired") : QString();
    _texts = std::move(t);
}

void SendSmsController::_showError(const QString& text)
{
    if (_services)
        _services->snackBarHost()->showError(text);
}

void SendSmsController::submit()
{
    _submit();
}

QCoro::Task<void> SendSmsController::_loadBalance()
{
    QPointer<SendSmsController> self(this);
    if (!_services)
        co_return;
    // A failed call or a value that is not a whole number counts as 0, which keeps the send locked
    // until a later reload succeeds.
    qint64 available = 0;
    try {
        const QJsonObject balance = co_await _services->panelApi()->getBalance();
        const QJsonValue value = balance.value("available");
        if (value.isDouble() && value.toDouble() == double(value.toInteger()))
            available = value.toInteger();
    } catch (...) {
    }
    if (!self)
        co_return;
    _availableBalance = available;
    _balanceLoading = false;
    _changed();
}

QCoro::Task<void> SendSmsController::_submit()
{
    QPointer<SendSmsController> self(this);
    if (!_services || _sending || secondsLeft() > 0 || tooLong() || insufficientBalance())
        co_return;

    _bodyInvalid = _body.trimmed().isEmpty();
    _recipientsInvalid = _recipientCount == 0;
    _changed();
    if (_bodyInvalid || _recipientsInvalid)
        co_return;

    const QStringList recipients = parseRecipients(_recipientsText);
    if (recipients.isEmpty())
        co_return;
    const bool scheduled = _sendLater;
    if (scheduled) {
        if (!_scheduledAt) {
            _showError(qtTrId("scheduleRequiredError"));
            co_return;
        }
        if (*_scheduledAt < _now().addSecs(minimumLeadSeconds)) {
            _showError(qtTrId("scheduleTooSoonError"));
            co_return;
        }
    }
    if (recipients.size() > SmsLimits::maxRecipients) {
        _showError(qtTrId("sendSmsTooManyRecipients").arg(SmsLimits::maxRecipients));
        co_return;
    }

    _sending = true;
    _lastError.reset();
    _changed();

    // Coroutine arguments are named values: GCC 12 destroys some temporaries passed to a coroutine twice.
    const std::optional<QDateTime> deliveryAt = scheduled ? _scheduledAt : std::nullopt;
    std::optional<QString> originator = _sender.trimmed();
    if (originator->isEmpty())
        originator.reset();
    std::optional<qint64> queued;
    QString errorText;
    std::optional<qint64> retryAfter;
    bool rateLimited = false;
    try {
        const QJsonObject result =
            co_await _services->panelApi()->sendSms(_body, originator, recipients, deliveryAt);
        const QJsonValue count = result.value("recipients_count");
        // A number is truncated to a whole one; without one, the recipients sent are counted.
        queued = (count.isDouble() ? jsonWholeNumber(count) : std::nullopt).value_or(recipients.size());
    } catch (const ApiException& error) {
        rateLimited = error.status == 429;
        errorText = rateLimited ? ApiMessages::text("apiErrorTooManyRequests") : error.message();
        retryAfter = error.retryAfterSeconds;
    } catch (...) {
        errorText = ApiMessages::text("apiErrorUnexpected");
    }
    if (!self)
        co_return;

    if (rateLimited) {
        std::optional<int> interval;
        if (retryAfter)
            interval = int(std::clamp<qint64>(*retryAfter, -1, RetryCountdown::maximumSeconds));
        _countdown.startRetryCountdown(interval);
    }
    _sending = false;
    if (!queued) {
        _lastSendSucceeded = false;
        _lastError = errorText;
        _changed();
        _showError(errorText.isEmpty() ? qtTrId("sendSmsAllFailedSnack") : errorText);
        co_return;
    }

    _lastSendSucceeded = true;
    _lastError.reset();
    _sendLater = false;
    _scheduledAt.reset();
    setBody(QString());
    setRecipientsText(QString());
    emit scheduleChanged();
    _changed();

    co_await _loadBalance();
    if (!self || !_services)
        co_return;
    _services->snackBarHost()->showSuccess(
        (scheduled ? qtTrId("scheduleQueuedSnack") : qtTrId("sendSmsSuccessSnack")).arg(*queued));
}

} // namespace kalvento
