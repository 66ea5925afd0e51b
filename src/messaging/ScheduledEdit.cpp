/*
 * Holds the edit state of one scheduled message and sends only the differences. open() stores the
 * body and run time twice, as initial and as working values; setBody() and chooseRunAt() touch
 * only the working ones, so bodyChanged() and runAtChanged() can compare against what was loaded.
 * save() makes the checks and then starts the _save() coroutine, which passes an unchanged field
 * as an empty optional.
 */
#include "ScheduledEdit.h"

#include "ApiDates.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "SnackBarHost.h"
#include "TemplateVariables.h"

namespace kalvento {

ScheduledEdit::ScheduledEdit(AppServices* services, QObject* parent) : ScreenController(services, parent) {}

void ScheduledEdit::open(const QVariantMap& message)
{
    _id = message.value("id").toLongLong();
    _initialBody = message.value("body").toString();
    _body = _initialBody;
    _initialRunAt = apiLocalTime(message.value("run_at").toString());
    _runAt = _initialRunAt;
    _bodyError = {};
    emit changed();
}

void ScheduledEdit::setBody(const QString& body)
{
    if (body == _body)
        return;
    _body = body;
    _bodyError = {};
    emit changed();
}

QString ScheduledEdit::runAtText() const
{
    return _runAt ? formatLocalDateTime(*_runAt) : QStringLiteral("-");
}

QVariantMap ScheduledEdit::pickerStart() const
{
    const QDateTime now = _now();
    // A run time already past would start the pickers before minimumDate, so they start one hour
    // (3600 s) from now instead.
    const QDateTime base = _runAt && *_runAt >= now ? *_runAt : now.addSecs(defaultLeadSeconds);
    return {
        {"minimumDate", now.date()},      {"maximumDate", now.addSecs(latestRunSeconds).date()},
        {"initialDate", base.date()},     {"hour", base.time().hour()},
        {"minute", base.time().minute()},
    };
}

void ScheduledEdit::chooseRunAt(QDate date, int hour, int minute)
{
    const QTime time(hour, minute);
    if (!date.isValid() || !time.isValid())
        return;
    _runAt = QDateTime(date, time);
    emit changed();
}

bool ScheduledEdit::bodyChanged() const
{
    // A blank body counts as unchanged, so emptying the field never sends an empty text: save()
    // then emits nothingChanged() or sends the new run time alone.
    return !_body.trimmed().isEmpty() && _body != _initialBody;
}

QStringList ScheduledEdit::unfilledPlaceholders() const
{
    return bodyChanged() || runAtChanged() ? kalvento::unfilledPlaceholders(_body) : QStringList();
}

bool ScheduledEdit::runAtChanged() const
{
    // A message opened without a run time has an empty initial value, so any time chosen for it
    // counts as a change.
    return _runAt.has_value() && _runAt != _initialRunAt;
}

void ScheduledEdit::save()
{
    if (_saving || !services())
        return;
    if (!bodyChanged() && !runAtChanged()) {
        emit nothingChanged();
        return;
    }
    // An edited body must fit the field; a stored longer one is only sent if the user changed it.
    if (bodyChanged() && _body.size() > maxBodyLength) {
        _bodyError = UiText::fromKey(QStringLiteral("commonFieldTooLong"), {QString::number(maxBodyLength)});
        emit changed();
        return;
    }
    _save();
}

QCoro::Task<void> ScheduledEdit::_save()
{
    const std::optional<QString> body = bodyChanged() ? std::optional(_body) : std::nullopt;
    const std::optional<QDateTime> runAt = runAtChanged() ? _runAt : std::nullopt;
    QCoro::Task<QJsonObject> request = services()->panelApi()->updateScheduledMessage(_id, body, runAt);
    const FailureHandler onFailure = [this](const Failure& failure) { showFailureSnack(failure); };
    const std::optional<QJsonObject> answer = co_await attempt(_saving, std::move(request), onFailure);
    // Without an answer saved() is not emitted, and the edited text and run time stay in place for
    // another try.
    if (!answer)
        co_return;
    services()->snackBarHost()->showSuccess(qtTrId("scheduledEditSuccess"));
    emit saved();
}

} // namespace kalvento
