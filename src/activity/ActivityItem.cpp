/*
 * Holds the displayed state of one piece of work and the handlers for cancelling, opening and
 * stopping it. Setters emit changed, most of them only when a value really differs. An item starts
 * out running and ends once, through setFinished, which stop also uses.
 */
#include "ActivityItem.h"

namespace kalvento {

ActivityItem::ActivityItem(const QString& kind, const QString& id, QObject* parent)
    : QObject(parent), _kind(kind), _id(id), _key(keyOf(kind, id))
{}

void ActivityItem::setTitle(const UiText& title)
{
    if (title == _title)
        return;
    _title = title;
    emit changed();
}

void ActivityItem::setProgress(double progress)
{
    progress = progress < 0 ? -1 : qMin(progress, 1.0);
    // qFuzzyCompare is relative and useless around zero, so both sides are shifted: -1, 0 and 1
    // are compared as 1, 2 and 3.
    if (qFuzzyCompare(progress + 2, _progress + 2))
        return;
    _progress = progress;
    emit changed();
}

void ActivityItem::setStateText(const UiText& text, const QString& tone)
{
    if (text == _stateText && tone == _tone)
        return;
    _stateText = text;
    _tone = tone;
    emit changed();
}

void ActivityItem::setDetail(const UiText& detail)
{
    if (detail == _detail)
        return;
    _detail = detail;
    emit changed();
}

void ActivityItem::stop()
{
    if (!_running)
        return;
    // The handler runs while the item still counts as running. If it finishes the item itself,
    // that result stands and the call below does nothing.
    if (_stop)
        _stop();
    setFinished(UiText::fromKey("activityStopped"), QStringLiteral("neutral"));
}

void ActivityItem::setFinished(const UiText& text, const QString& tone)
{
    if (!_running)
        return;
    // The whole end state is set before either signal, so listeners never see a half-finished
    // item.
    _running = false;
    _stateText = text;
    _tone = tone;
    _finishedAt = QDateTime::currentDateTime();
    emit changed();
    emit finished();
}

void ActivityItem::setCancelHandler(std::function<void()> cancel, bool needsConfirm)
{
    _cancel = std::move(cancel);
    _cancelNeedsConfirm = needsConfirm;
    emit changed();
}

void ActivityItem::setCancelAllowed(bool allowed)
{
    if (allowed == _cancelAllowed)
        return;
    _cancelAllowed = allowed;
    emit changed();
}

void ActivityItem::setOpenHandler(std::function<void()> open, const UiText& label)
{
    _open = std::move(open);
    _openText = label;
    emit changed();
}

void ActivityItem::setOpenAllowed(bool allowed)
{
    if (allowed == _openAllowed)
        return;
    _openAllowed = allowed;
    emit changed();
}

void ActivityItem::cancel()
{
    if (canCancel())
        _cancel();
}

void ActivityItem::open()
{
    if (canOpen())
        _open();
}

} // namespace kalvento
