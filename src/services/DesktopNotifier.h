#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace kalvento {

// Desktop notifications through the freedesktop notification service on the session bus. Sending is
// asynchronous and fails silently when no such service runs. A click on a notification ("default"
// action) comes back as activated(tag) with the tag it was sent with.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    void notify(const QString& title, const QString& body, const QString& tag);

signals:
    void activated(const QString& tag);

private slots:
    void _onActionInvoked(uint id, const QString& action);

private:
    QHash<uint, QString> _tags;
};

} // namespace kalvento
