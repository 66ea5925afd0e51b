#pragma once

#include "Poller.h"
#include "ScreenController.h"

#include <QJsonObject>
#include <QVariantList>

namespace kalvento {

// One message's detail: its text, technical data and one row per recipient with that recipient's
// delivery state. While recipients are still on their way, it asks again every few seconds (one
// request at a time) until each has a final state, so a delivery shows up without a reload.
class SmsDetailController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int messageId READ messageId WRITE setMessageId NOTIFY messageIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    // The answer held a `data` object.
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    // Values of the message: originator, statusKey, statusText, statusTone, body, encoding, parts,
    // gateway, cost, created, sentAt, deliveredAt.
    Q_PROPERTY(QVariantMap message READ message NOTIFY stateChanged)
    Q_PROPERTY(QVariantList recipients READ recipients NOTIFY stateChanged)
    Q_PROPERTY(bool canSeeFullNumbers READ canSeeFullNumbers NOTIFY stateChanged)
    Q_PROPERTY(bool following READ following NOTIFY stateChanged)
public:
    explicit SmsDetailController(AppServices* services = nullptr, QObject* parent = nullptr);

    int messageId() const { return _messageId; }
    void setMessageId(int id);
    bool loading() const { return _loading.on(); }
    const UiText& error() const { return _error; }
    QVariantMap errorMap() const { return _error.toMap(); }
    bool hasError() const { return !_error.isEmpty(); }
    bool hasData() const { return !_detail.isEmpty(); }
    QVariantMap message() const { return _message; }
    QVariantList recipients() const { return _recipients; }
    bool canSeeFullNumbers() const { return _canSeeFullNumbers; }
    bool following() const { return _poller.active(); }

    // The sheet loads when it opens, not when it is built.
    void start() override {}
    // Loads the detail of messageId; the previous error is cleared.
    Q_INVOKABLE void load();
    // The sheet closed: stops following deliveries and drops an answer still on its way.
    Q_INVOKABLE void stop();

    // Whether a recipient's state can still change.
    static bool isPending(const QString& status);
    // How often a message still on its way is asked for again.
    void setFollowInterval(std::chrono::milliseconds interval) { _poller.setInterval(interval); }

signals:
    void messageIdChanged();
    void stateChanged();

private:
    QCoro::Task<void> _load();
    void _forget();
    void _show(const QJsonObject& body);
    bool _anyPending() const;

    int _messageId = 0;
    Busy _loading;
    UiText _error;
    QJsonObject _detail;
    QVariantMap _message;
    QVariantList _recipients;
    bool _canSeeFullNumbers = false;
    Poller _poller;
};

} // namespace kalvento
