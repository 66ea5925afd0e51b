#pragma once

#include "DesktopNotifier.h"

#include <QObject>
#include <QQmlEngine>

namespace kalvento {

// Tells the desktop that a campaign has finished while the window is in the background; a click on
// the notification asks the screen to show that campaign.
class CampaignNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CampaignNotifier(QObject* parent = nullptr);

    // The texts come from the screen, in the user's language.
    Q_INVOKABLE void notifyFinished(qint64 id, const QString& title, const QString& body);

signals:
    void openRequested(qint64 id);

private:
    DesktopNotifier _notifier;
};

} // namespace kalvento
