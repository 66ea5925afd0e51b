/*
 * Sends the campaign's id along as the notification's tag, so that an activated notification can
 * be turned back into that id.
 */
#include "CampaignNotifier.h"

namespace kalvento {

CampaignNotifier::CampaignNotifier(QObject* parent) : QObject(parent)
{
    connect(&_notifier, &DesktopNotifier::activated, this,
            [this](const QString& tag) { emit openRequested(tag.toLongLong()); });
}

void CampaignNotifier::notifyFinished(qint64 id, const QString& title, const QString& body)
{
    _notifier.notify(title, body, QString::number(id));
}

} // namespace kalvento
