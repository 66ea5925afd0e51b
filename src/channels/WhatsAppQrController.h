#pragma once

#include "Poller.h"
#include "ScreenController.h"

#include <QJsonObject>

namespace kalvento {

// WhatsApp pairing by QR code: the session's state, Generate QR and Disconnect, and the status poll
// every 3 seconds until the session is connected, disconnected or banned. Every status answer carries
// the order in which its request went out; an answer older than the one shown is dropped, so a late
// "qr_ready" never replaces "connected".
class WhatsAppQrController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY stateChanged)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY stateChanged)
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY stateChanged)
    // "success", "error" or "warning"
    Q_PROPERTY(QString statusTone READ statusTone NOTIFY stateChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY stateChanged)
    // The label key of the session's last connection problem; empty without one.
    Q_PROPERTY(QString errorKey READ errorKey NOTIFY stateChanged)
    // The QR image as a data URL the view can show; empty when there is none or it cannot be decoded.
    Q_PROPERTY(QString qrImage READ qrImage NOTIFY stateChanged)
    Q_PROPERTY(bool canConnect READ canConnect NOTIFY stateChanged)
    // Why the first status load failed, shown in place of the screen (with Retry) because no state is
    // known yet; later failures keep the last state and go to the snack bar.
    Q_PROPERTY(QVariantMap loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(bool hasLoadError READ hasLoadError NOTIFY stateChanged)
public:
    static constexpr std::chrono::milliseconds pollInterval{3000};

    explicit WhatsAppQrController(AppServices* services = nullptr, QObject* parent = nullptr);

    bool loading() const { return _loading; }
    bool busy() const { return _busy.on(); }
    bool polling() const { return _poller.active(); }
    bool hasSession() const { return _session.has_value(); }
    QString status() const;
    QString statusKey() const { return statusLabelKey(status()); }
    QString statusTone() const;
    QString phoneNumber() const;
    QString errorKey() const;
    QString qrImage() const { return _qrImage; }
    // No session, or one that ended: a new code can be asked for.
    bool canConnect() const;
    QVariantMap loadError() const { return _loadError.toMap(); }
    bool hasLoadError() const { return !_loadError.isEmpty(); }

    static QString statusLabelKey(const QString& status);
    static QString errorLabelKey(const QString& errorKey);
    static bool isFinal(const QString& status);

    Q_INVOKABLE void refresh() { _refresh(); }
    // After a failed first load: loads again as on opening.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void connectWhatsApp() { _start(); }
    // After the user confirmed.
    Q_INVOKABLE void disconnectWhatsApp() { _stop(); }
    void start() override { _open(); }

    // Tests shorten the poll.
    Poller& poller() { return _poller; }

signals:
    void stateChanged();

private:
    // Shows the session of an answer unless a newer answer is shown already.
    void _apply(const QJsonObject& answer, quint64 ticket);
    void _startPolling();
    QCoro::Task<bool> _refresh();
    QCoro::Task<void> _open();
    QCoro::Task<void> _start();
    QCoro::Task<void> _stop();
    enum class Action { start, stop };
    QCoro::Task<void> _act(QCoro::Task<void> call, Action action);

    std::optional<QJsonObject> _session;
    QString _qrDataUrl;
    QString _qrImage;
    bool _loading = true;
    UiText _loadError;
    Busy _busy;
    Poller _poller;
    // Status requests are numbered as they go out; the poll's one in flight has _pollTicket.
    quint64 _lastTicket = 0;
    quint64 _pollTicket = 0;
    quint64 _shownTicket = 0;
};

} // namespace kalvento
