#pragma once

#include "UiText.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace kalvento {

// Asks the service about one subject (a campaign, a pairing session, a payment order) at a fixed
// interval until the answer is final. At most one request is in flight: a tick that comes while one
// runs is skipped. Answers for a subject no longer polled, and answers after a final one, are
// dropped. It stops on a final answer, after the round limit, on stop(), and when its owner (the
// screen's controller) goes.
class Poller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen controller")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    enum class Outcome { final, roundLimit };
    Q_ENUM(Outcome)

    using Fetch = std::function<QCoro::Task<QJsonObject>(const QString& subject)>;
    using IsFinal = std::function<bool(const QJsonObject& answer)>;

    explicit Poller(QObject* parent = nullptr);

    void setFetch(Fetch fetch) { _fetch = std::move(fetch); }
    void setIsFinal(IsFinal isFinal) { _isFinal = std::move(isFinal); }
    void setInterval(std::chrono::milliseconds interval) { _timer.setInterval(interval); }
    // At most this many requests per start(); 0 for no limit.
    void setRoundLimit(int rounds) { _roundLimit = rounds; }

    // Starts polling the subject, replacing a poll that runs; the first request goes after one interval.
    void start(const QString& subject);
    Q_INVOKABLE void stop();

    bool active() const { return _timer.isActive(); }
    QString subject() const { return _subject; }
    int rounds() const { return _rounds; }

signals:
    void activeChanged();
    // An answer for the subject polled; `final` when it ends the poll.
    void answered(const QString& subject, const QJsonObject& answer, bool final);
    // A request failed; the poll goes on (the screen chooses whether to say so).
    void failed(const QString& subject, const QVariantMap& text);
    void finished(const QString& subject, kalvento::Poller::Outcome outcome);

private:
    void _tick();
    QCoro::Task<void> _ask(QString subject, quint64 run);
    void _finish(Outcome outcome);

    Fetch _fetch;
    IsFinal _isFinal;
    QTimer _timer;
    QString _subject;
    int _roundLimit = 0;
    int _rounds = 0;
    bool _inFlight = false;
    // Bumped by every start and stop: answers of an earlier run are dropped.
    quint64 _run = 0;
};

} // namespace kalvento
