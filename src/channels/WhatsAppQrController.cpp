/*
 * Shows the state of a WhatsApp session linked by QR code, starts and stops it, and polls while
 * the state may still change. Opening reads the state once and polls if the session is pending or
 * its code is ready; a start polls after its refresh, and a stop ends polling before its refresh.
 * Direct reads and polls meet in _apply, where tickets from one counter keep an older answer from
 * replacing a newer one. Coroutines that touch members after an await guard them with a QPointer,
 * since the controller may be destroyed meanwhile.
 */
#include "WhatsAppQrController.h"

#include "PanelApi.h"
#include "QrDataUrl.h"
#include "SnackBarHost.h"

#include <QPointer>

namespace kalvento {

namespace {
// The poller is started with a subject, but there is one session here, so the callbacks ignore it.
const QString pollSubject = QStringLiteral("whatsapp");

QString textOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}
} // namespace

WhatsAppQrController::WhatsAppQrController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    _poller.setInterval(pollInterval);
    _poller.setFetch([this](const QString&) {
        // One poll request at a time: the answer that comes back belongs to this ticket.
        _pollTicket = ++_lastTicket;
        return this->services()->panelApi()->whatsAppQrStatus();
    });
    // An answer without a session has an empty status, which is not final.
    _poller.setIsFinal([](const QJsonObject& answer) {
        return isFinal(textOf(answer.value("session").toObject(), "status"));
    });
    connect(&_poller, &Poller::answered, this,
            [this](const QString&, const QJsonObject& answer, bool) { _apply(answer, _pollTicket); });
    connect(&_poller, &Poller::failed, this, [this](const QString&, const QVariantMap& text) {
        // The lambda below captures this text by value, so it can still be resolved after the slot
        // has returned.
        const UiText shown{text.value("key").toString(), text.value("args").toStringList(),
                           text.value("text").toString()};
        if (this->services())
            this->services()->snackBarHost()->showErrorLocalized([shown] { return shown.resolved(); });
    });
    connect(&_poller, &Poller::activeChanged, this, &WhatsAppQrController::stateChanged);
}

// Empty both without a session and when the session carries no text status; the callers treat the
// two alike.
QString WhatsAppQrController::status() const
{
    return _session ? textOf(*_session, "status") : QString();
}

// Whatever is neither connected nor ended gets the warning tone, including an empty or unknown
// status.
QString WhatsAppQrController::statusTone() const
{
    const QString s = status();
    if (s == QLatin1String("connected"))
        return QStringLiteral("success");
    if (s == QLatin1String("disconnected") || s == QLatin1String("banned"))
        return QStringLiteral("error");
    return QStringLiteral("warning");
}

QString WhatsAppQrController::phoneNumber() const
{
    return _session ? textOf(*_session, "phone_number") : QString();
}

// Empty means no error to show. A value that is present but not a string turns into an empty key
// and so ends as waQrErrorUnknown.
QString WhatsAppQrController::errorKey() const
{
    if (!_session)
        return {};
    const QJsonValue key = _session->value("last_error_key");
    if (key.isNull() || key.isUndefined())
        return {};
    return errorLabelKey(key.toString());
}

// Allowed without a status or after the session ended. An unknown status does not allow it,
// although its label is the same as for no session.
bool WhatsAppQrController::canConnect() const
{
    const QString s = status();
    return s.isEmpty() || s == QLatin1String("disconnected") || s == QLatin1String("banned");
}

QString WhatsAppQrController::statusLabelKey(const QString& status)
{
    static const QHash<QString, QString> keys{
        {"pending", "waQrStatusPending"},     {"qr_ready", "waQrStatusQrReady"},
        {"connected", "waQrStatusConnected"}, {"disconnected", "waQrStatusDisconnected"},
        {"banned", "waQrStatusBanned"},
    };
    return keys.value(status, QStringLiteral("waQrStatusNone"));
}

QString WhatsAppQrController::errorLabelKey(const QString& errorKey)
{
    static const QHash<QString, QString> keys{
        {"logged_out", "waQrErrorLoggedOut"},
        {"conflict", "waQrErrorConflict"},
        {"connection_timeout", "waQrErrorConnectionTimeout"},
        {"connection_closed", "waQrErrorConnectionClosed"},
        {"restart_required", "waQrErrorRestartRequired"},
        {"forbidden", "waQrErrorForbidden"},
        {"multidevice_mismatch", "waQrErrorMultideviceMismatch"},
        {"bad_session", "waQrErrorBadSession"},
        {"qr_expired", "waQrErrorQrExpired"},
    };
    return keys.value(errorKey, QStringLiteral("waQrErrorUnknown"));
}

// Decides when polling may end. Connected is final here but does not permit a new connect, so this
// is not the same set as in canConnect.
bool WhatsAppQrController::isFinal(const QString& status)
{
    return status == QLatin1String("connected") || status == QLatin1String("disconnected") ||
           status == QLatin1String("banned");
}

// Tickets follow the order in which requests were made, not the order of arrival. If the answer to
// ticket 8 is shown and ticket 7 arrives late, 7 < 8 and it is dropped without touching any state.
void WhatsAppQrController::_apply(const QJsonObject& answer, quint64 ticket)
{
    if (ticket < _shownTicket)
        return;
    _shownTicket = ticket;
    const QJsonValue session = answer.value("session");
    // A null or missing session is a valid answer: it clears the old one, and canConnect becomes
    // true.
    if (session.isObject())
        _session = session.toObject();
    else
        _session.reset();
    // Decoding the image again only when the code changed.
    const QString dataUrl =
        _session && status() == QLatin1String("qr_ready") ? textOf(*_session, "qr_data_url") : QString();
    // Outside qr_ready the data URL is empty, so leaving that status also removes the old image.
    if (dataUrl != _qrDataUrl) {
        _qrDataUrl = dataUrl;
        // A code that cannot be decoded leaves an empty image, yet its URL is remembered, so the
        // same code is not tried again with each poll.
        _qrImage = dataUrl.isEmpty() ? QString() : displayableImageDataUrl(dataUrl);
    }
    _loading = false;
    _loadError = {};
    emit stateChanged();
}

void WhatsAppQrController::retry()
{
    _loadError = {};
    _loading = true;
    emit stateChanged();
    _open();
}

void WhatsAppQrController::_startPolling()
{
    _poller.start(pollSubject);
}

// True means the service answered, even if _apply then dropped the answer as outdated.
QCoro::Task<bool> WhatsAppQrController::_refresh()
{
    if (!services())
        co_return false;
    QPointer<WhatsAppQrController> self(this);
    const quint64 ticket = ++_lastTicket;
    std::optional<QJsonObject> answer;
    std::exception_ptr failure;
    try {
        answer = co_await services()->panelApi()->whatsAppQrStatus();
    } catch (...) {
        // Kept for later, so that the check of self comes before any member is touched.
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    // With a state already on screen, a failure leaves it there and shows only a snack; the load
    // error is for the case where nothing was shown yet.
    if (failure) {
        _loading = false;
        // Without any state shown, "not connected" with Generate QR would be a guess.
        if (_shownTicket == 0)
            _loadError = Failure(failure).text;
        else
            showFailureSnack(Failure(failure));
        emit stateChanged();
        co_return false;
    }
    _apply(*answer, ticket);
    co_return true;
}

QCoro::Task<void> WhatsAppQrController::_open()
{
    QPointer<WhatsAppQrController> self(this);
    // The outcome is not needed: after a failure the status last shown still decides about
    // polling.
    co_await _refresh();
    if (!self)
        co_return;
    const QString s = status();
    if (s == QLatin1String("pending") || s == QLatin1String("qr_ready"))
        _startPolling();
}

QCoro::Task<void> WhatsAppQrController::_start()
{
    // Nothing suspends between this check and the claim in _act, so a second click finds the
    // controller busy.
    if (!services() || busy())
        co_return;
    QCoro::Task<void> call = services()->panelApi()->whatsAppQrStart();
    co_await _act(std::move(call), Action::start);
}

QCoro::Task<void> WhatsAppQrController::_stop()
{
    if (!services() || busy())
        co_return;
    QCoro::Task<void> call = services()->panelApi()->whatsAppQrStop();
    co_await _act(std::move(call), Action::stop);
}

QCoro::Task<void> WhatsAppQrController::_act(QCoro::Task<void> call, Action action)
{
    // Busy from the call until the session it changed is shown: a start and a stop never overlap.
    _claim(_busy);
    QPointer<WhatsAppQrController> self(this);
    std::exception_ptr failure;
    try {
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        // No poll starts after a failed start; after a failed stop the session may still run, so
        // its poll goes on.
        _release(_busy);
        showFailureSnack(Failure(failure));
        co_return;
    }
    // Reached only once the service accepted the stop; the refresh below then fetches the closing
    // state.
    if (action == Action::stop)
        _poller.stop();
    // A failed refresh does not prevent polling after a start, and the poll can still bring in the
    // state.
    co_await _refresh();
    if (!self)
        co_return;
    if (action == Action::start)
        _startPolling();
    // Together with the failure branch, this frees the controller on each path where it still
    // exists.
    _release(_busy);
}

} // namespace kalvento
