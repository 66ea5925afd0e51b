/*
 * Runs the channel composer: it holds the draft, loads the chosen channel's credits and sends the
 * message. An edit goes into the draft, is kept for the session and is then announced by signals.
 * Choosing a channel reloads its info, and canSend combines that info with the busy marks and the
 * retry wait. _send validates, picks the call for the mode and awaits it; success empties the
 * typed texts, while a failure leaves the draft as it was.
 */
#include "ChannelsSendController.h"

#include "JsonValues.h"
#include "PanelApi.h"
#include "SessionDrafts.h"

namespace kalvento {

ChannelsSendController::ChannelsSendController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    connect(&_countdown, &RetryCountdown::remainingChanged, this, &ChannelsSendController::stateChanged);
    // canSend and sendLabel read the busy marks, so they have to be announced again when one
    // changes.
    connect(this, &ScreenController::busyChanged, this, &ChannelsSendController::stateChanged);
    // The info's loading mark is a busy mark: the progress bar follows it, not only the info.
    connect(this, &ScreenController::busyChanged, this, &ChannelsSendController::infoChanged);
    connect(this, &ChannelsSendController::editorChanged, this, &ChannelsSendController::canEditChanged);
    connect(this, &ScreenController::busyChanged, this, &ChannelsSendController::canEditChanged);
}

namespace {
const QString draftName = QStringLiteral("channelsSend");
const QString draftKey = QStringLiteral("draft");
} // namespace

void ChannelsSendController::start()
{
    if (services()) {
        const QVariant kept = services()->sessionDrafts()->draft(draftName).value(draftKey);
        // Without a kept draft the value does not convert, and the composer stays on its defaults.
        if (kept.canConvert<ChannelMessageDraft>()) {
            _draft = kept.value<ChannelMessageDraft>();
            // The whole draft was replaced, so the choices, the plain fields and the row editors
            // are announced together.
            emit choiceChanged();
            emit fieldsChanged();
            emit editorChanged();
        }
    }
    // Comes after the restore, so that the info is requested for the kept channel and not for the
    // default one.
    _loadChannelInfo();
}

// Switching sections keeps what was typed for the rest of the session, in memory only.
void ChannelsSendController::_keepDraft()
{
    // Stores a copy of the complete draft, so each change has to be written to _draft before this
    // is called.
    if (services())
        services()->sessionDrafts()->keep(draftName, {{draftKey, QVariant::fromValue(_draft)}});
}

int ChannelsSendController::limitOf(const QString& field)
{
    using D = ChannelMessageDraft;
    // The body is not listed because its limit changes with the mode. An unlisted name gives -1,
    // which cannot be mistaken for a real limit.
    static const QHash<QString, int> limits{{"mediaUrl", D::mediaUrlLimit},
                                            {"caption", D::captionLimit},
                                            {"filename", D::filenameLimit},
                                            {"header", D::headerLimit},
                                            {"footer", D::footerLimit},
                                            {"buttonId", D::buttonIdLimit},
                                            {"buttonTitle", D::buttonTitleLimit},
                                            {"listButtonText", D::listButtonTextLimit},
                                            {"sectionTitle", D::sectionTitleLimit},
                                            {"rowId", D::rowIdLimit},
                                            {"rowTitle", D::rowTitleLimit},
                                            {"rowDescription", D::rowDescriptionLimit}};
    return limits.value(field, -1);
}

QVariantList ChannelsSendController::buttons() const
{
    QVariantList list;
    for (const auto& row : _draft.buttons)
        list.append(QVariantMap{{"id", row.id}, {"title", row.title}});
    return list;
}

QVariantList ChannelsSendController::sections() const
{
    QVariantList list;
    for (const auto& section : _draft.sections) {
        // The two flags mirror the limits in the draft's addRow and removeRow: with 10 rows
        // canAddRow is false, and with a single row canRemoveRow is false.
        QVariantList rows;
        for (const auto& row : section.rows)
            rows.append(QVariantMap{{"id", row.id}, {"title", row.title}, {"description", row.description}});
        list.append(QVariantMap{{"title", section.title},
                                {"rows", rows},
                                {"canAddRow", rows.size() < ChannelMessageDraft::maxRows},
                                {"canRemoveRow", rows.size() > 1}});
    }
    return list;
}

QVariantMap ChannelsSendController::fieldErrorMaps() const
{
    QVariantMap maps;
    // Turns the errors into plain maps under the same field names, a form that QML can read.
    for (auto it = _fieldErrors.cbegin(); it != _fieldErrors.cend(); ++it)
        maps.insert(it.key(), it.value().toMap());
    return maps;
}

void ChannelsSendController::_edit(QString& field, const QString& value, const QString& errorName)
{
    // field refers into _draft, so it must be assigned before _keepDraft copies the draft.
    field = value;
    _keepDraft();
    // A field's error goes once the field is edited; the others stay until the next send.
    if (!errorName.isEmpty() && _fieldErrors.remove(errorName) > 0)
        emit errorsChanged();
}

void ChannelsSendController::_editorChanged()
{
    // Rows moved: errors keyed by position would land on the wrong row.
    bool removed = false;
    // erase returns the next position, so the iterator is advanced by hand only when nothing was
    // erased. Errors of plain fields such as "recipient" stay.
    for (auto it = _fieldErrors.begin(); it != _fieldErrors.end();) {
        if (it.key().startsWith(QLatin1String("buttons.")) ||
            it.key().startsWith(QLatin1String("sections."))) {
            it = _fieldErrors.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        emit errorsChanged();
    _keepDraft();
    emit editorChanged();
}

void ChannelsSendController::_clearResult()
{
    // Takes away the message of the last send, which no longer fits once the channel or mode has
    // changed.
    _result = {};
    _resultSucceeded = false;
    emit stateChanged();
}

void ChannelsSendController::chooseChannel(const QString& channel)
{
    // sending() is tested first, so the draft is not touched while a send is running. A false from
    // the draft means that nothing changed, and then nothing is announced.
    if (sending() || !_draft.chooseChannel(channel))
        return;
    _clearResult();
    _keepDraft();
    emit choiceChanged();
    // Credits belong to a channel, so the ones held so far do not apply to the new choice.
    _loadChannelInfo();
}

void ChannelsSendController::chooseMode(const QString& mode)
{
    if (sending() || !_draft.chooseMode(mode))
        return;
    _clearResult();
    _keepDraft();
    emit choiceChanged();
}

void ChannelsSendController::chooseInteractiveKind(const QString& kind)
{
    // The two known kinds are checked here because the draft has no method of its own for this
    // choice.
    if (sending() || kind == _draft.interactiveKind ||
        (kind != QLatin1String("button") && kind != QLatin1String("list")))
        return;
    _draft.interactiveKind = kind;
    _keepDraft();
    emit choiceChanged();
}

void ChannelsSendController::chooseMediaType(const QString& type)
{
    // A type that mediaTypes() does not list is ignored, and the current one stays.
    if (sending() || type == _draft.mediaType || !mediaTypes().contains(type))
        return;
    _draft.mediaType = type;
    _keepDraft();
    emit choiceChanged();
}

void ChannelsSendController::addButton()
{
    // The draft refuses a button beyond its limit; the errors and signals are then left alone.
    if (!sending() && _draft.addButton())
        _editorChanged();
}

void ChannelsSendController::removeButton(int index)
{
    if (!sending() && _draft.removeButton(index))
        _editorChanged();
}

void ChannelsSendController::setButtonField(int index, const QString& field, const QString& value)
{
    if (index < 0 || index >= _draft.buttons.size())
        return;
    auto& row = _draft.buttons[index];
    // The error name is built from the same index and field as in validate, so editing the id of
    // the second button removes "buttons.1.id".
    _edit(field == QLatin1String("id") ? row.id : row.title, value,
          QStringLiteral("buttons.%1.%2").arg(index).arg(field));
}

void ChannelsSendController::addSection()
{
    if (!sending() && _draft.addSection())
        _editorChanged();
}

void ChannelsSendController::removeSection(int index)
{
    if (!sending() && _draft.removeSection(index))
        _editorChanged();
}

void ChannelsSendController::setSectionTitle(int index, const QString& value)
{
    if (index >= 0 && index < _draft.sections.size())
        _edit(_draft.sections[index].title, value, QStringLiteral("sections.%1.title").arg(index));
}

void ChannelsSendController::addRow(int section)
{
    if (!sending() && _draft.addRow(section))
        _editorChanged();
}

void ChannelsSendController::removeRow(int section, int row)
{
    if (!sending() && _draft.removeRow(section, row))
        _editorChanged();
}

void ChannelsSendController::setRowField(int section, int row, const QString& field, const QString& value)
{
    if (section < 0 || section >= _draft.sections.size() || row < 0 ||
        row >= _draft.sections[section].rows.size())
        return;
    auto& option = _draft.sections[section].rows[row];
    // A reference to the chosen member, so that _edit writes straight into the draft. A field
    // other than "id" or "title" goes to the description.
    QString& target = field == QLatin1String("id")      ? option.id
                      : field == QLatin1String("title") ? option.title
                                                        : option.description;
    _edit(target, value, QStringLiteral("sections.%1.rows.%2.%3").arg(section).arg(row).arg(field));
}

bool ChannelsSendController::canSend() const
{
    // Credits count only once the info has loaded without an error; until then the number may
    // belong to an earlier state.
    return !sending() && !infoLoading() && !hasInfoError() && _credits >= 1 && secondsLeft() == 0;
}

UiText ChannelsSendController::sendLabel() const
{
    // The wait comes first, so during a countdown the button shows the seconds even when the
    // credits are used up too.
    if (secondsLeft() > 0)
        return UiText::fromKey(QStringLiteral("authWaitSeconds"), {QString::number(secondsLeft())});
    // While the credits are unknown the label stays the normal one. "Insufficient" appears only
    // after a successful load that left no credits.
    if (infoLoading() || hasInfoError() || _credits > 0)
        return UiText::fromKey(QStringLiteral("channelsSendButton"));
    return UiText::fromKey(QStringLiteral("channelsInsufficient"));
}

QCoro::Task<void> ChannelsSendController::_loadChannelInfo()
{
    if (!services())
        co_return;
    _infoError = {};
    // Copied before the wait, because the user can choose another channel while the request is
    // running.
    const QString channel = _draft.channel;
    QCoro::Task<QJsonObject> request = services()->panelApi()->getChannelInfo(channel);
    // Used when the load fails. Setting _infoError is what keeps canSend false, as the old credits
    // are still in _credits.
    const FailureHandler onFailure = [this](const Failure& failure) {
        _infoError = failure.text;
        emit infoChanged();
        emit stateChanged();
    };
    emit infoChanged();
    emit stateChanged();
    // A newer load (another channel, Retry) replaces this one: its answer is dropped, so another
    // channel's credits can never enable Send.
    const std::optional<QJsonObject> info = co_await attempt(_infoLoading, std::move(request), onFailure);
    // No value means that the load failed or was replaced. The channel is compared as well, so an
    // answer is applied just to the channel it was asked for.
    if (!info || channel != _draft.channel)
        co_return;
    // An answer without readable credits counts as 0, which keeps Send disabled.
    _credits = jsonWholeNumber(info->value("credits")).value_or(0);
    _configured = info->value("configured").toBool(false);
    const QJsonValue driver = info->value("driver");
    _driver = driver.isString() ? driver.toString() : QString();
    emit infoChanged();
    emit stateChanged();
}

void ChannelsSendController::_showSendFailure(const Failure& failure)
{
    // failure.api is tested before it is read, since a failure need not carry one. A rate-limited
    // answer also starts the countdown that blocks the next send.
    if (failure.api && _countdown.startIfRateLimited(*failure.api))
        _result = UiText::fromKey(QStringLiteral("apiErrorTooManyRequests"));
    else
        _result = failure.text;
    _resultSucceeded = false;
    emit stateChanged();
}

QCoro::Task<void> ChannelsSendController::_send()
{
    // Every way of sending comes here, so a role that may not send never reaches the service.
    if (!services() || !services()->roles()->maySend() || sending() || secondsLeft() > 0)
        co_return;
    // Replaces the whole error map, so errors of an earlier attempt disappear even if this check
    // finds none.
    _fieldErrors = _draft.validate();
    emit errorsChanged();
    // Credits are checked again here because a call may arrive without canSend having been
    // consulted.
    if (!_fieldErrors.isEmpty() || _credits < 1)
        co_return;

    _result = {};
    _resultSucceeded = false;
    emit stateChanged();

    PanelApi* api = services()->panelApi();
    const QString channel = _draft.channel;
    // Empty until one branch fills it. The last branch is an unconditional else, so it holds a
    // task by the time it is dereferenced below.
    std::optional<QCoro::Task<QJsonObject>> request;
    if (_draft.mode == QLatin1String("media")) {
        const ChannelMessageDraft::MediaMessage m = _draft.mediaMessage();
        request.emplace(api->sendChannelMedia(channel, m.recipient, m.type, m.url, m.caption, m.filename));
    } else if (_draft.mode == QLatin1String("interactive")) {
        const ChannelMessageDraft::InteractiveMessage m = _draft.interactiveMessage();
        request.emplace(api->sendChannelInteractive(channel, m.recipient, m.body, m.type, m.header, m.footer,
                                                    m.buttons, m.buttonText, m.sections));
    } else {
        const ChannelMessageDraft::TextMessage m = _draft.textMessage();
        request.emplace(
            api->sendChannelMessage(channel, m.recipient, m.body, m.templateName, m.templateLanguage));
    }
    const FailureHandler onFailure = [this](const Failure& failure) { _showSendFailure(failure); };
    const std::optional<QJsonObject> answer = co_await attempt(_sending, std::move(*request), onFailure);
    // The handler has already shown the failure. Leaving here keeps the typed texts, so the user
    // can correct them or try again.
    if (!answer)
        co_return;

    const QJsonValue creditsAfter = answer->value("credits_after");
    // An answer without a numeric balance leaves the credits as they were, and so does a number
    // that is not whole.
    if (creditsAfter.isDouble()) {
        _credits = jsonWholeNumber(creditsAfter).value_or(_credits);
        emit infoChanged();
    }
    const QJsonValue id = answer->value("message_id");
    // A sent message without an id still counts as a success and shows "?" in its place.
    const QStringList shownId{isAbsent(id) ? QStringLiteral("?") : jsonTextForm(id)};
    _result = UiText::fromKey(QStringLiteral("channelsSentOk"), shownId);
    _resultSucceeded = true;
    // The draft is cleared before _editorChanged stores it, so the session keeps the emptied draft
    // and not the message just sent.
    _draft.clearAfterSend();
    emit fieldsChanged();
    _editorChanged();
    emit stateChanged();
}

} // namespace kalvento
