#pragma once

#include <QObject>

namespace kalvento {

// Follows one upload while it runs and lets the user stop it. The screen keeps it; a request that
// carries it reports the bytes sent and is aborted when cancel() is called (before or while it runs).
// Cancel is offered until the whole request has been handed to the connection. A cancel before any of
// it went out keeps it from the service: the request fails as a cancellation. Once some of it went
// out the service may already be carrying it out, so a send-like request stopped then fails as "may
// have been sent".
class TransferWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool cancelled() const { return _cancelled; }
    void cancel()
    {
        if (_cancelled)
            return;
        _cancelled = true;
        emit cancelRequested();
    }

    // The whole request, body included, has been handed to the connection.
    bool handedOver() const { return _handedOver; }
    void markHandedOver()
    {
        if (_handedOver)
            return;
        _handedOver = true;
        emit handedOverChanged();
    }

signals:
    void progressed(qint64 sent, qint64 total);
    void cancelRequested();
    void handedOverChanged();

private:
    bool _cancelled = false;
    bool _handedOver = false;
};

} // namespace kalvento
