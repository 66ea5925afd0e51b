#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <chrono>

namespace kalvento {

class ActivityCenter;
class ActivityItem;

// Follows one payment order for the activity list: every 5 seconds, at most 60 times, until it is paid,
// failed, expired or cancelled. The end is announced once (paid with the package and amount, or why it
// was not); after the last round it stops silently, and the order keeps its state on the service.
class PaymentFollow : public QObject {
    Q_OBJECT
public:
    static constexpr int pollRounds = 60;

    PaymentFollow(ActivityCenter* center, ActivityItem* item, const QString& orderRef,
                  const QString& packageName);

    ActivityItem* item() const;
    QString orderRef() const { return _orderRef; }
    // The last order answer; its `status`, `failed_reason`, `amount_tl` and `package`.
    const QJsonObject& order() const { return _order; }
    QString status() const;
    void start();

    static bool isFinalStatus(const QString& status);
    // The text of a final status other than "paid", in the current language.
    static QString failedLabel(const QString& status, const QString& reason);

private:
    void _take(const QJsonObject& order);
    void _finish();

    QPointer<ActivityCenter> _center;
    QString _orderRef;
    QString _packageName;
    QJsonObject _order;
    int _poll = 0;
};

} // namespace kalvento
