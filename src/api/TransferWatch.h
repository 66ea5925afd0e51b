#pragma once

#include <QObject>

namespace kalvento {

// Follows one upload while it runs and lets the user stop it. The screen keeps it; a request that
// carries it reports the bytes sent and is aborted when cancel() is called (before or while it runs).
// A cancelled request fails as a cancellation, never as "may have been sent".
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

signals:
    void progressed(qint64 sent, qint64 total);
    void cancelRequested();

private:
    bool _cancelled = false;
};

} // namespace kalvento
