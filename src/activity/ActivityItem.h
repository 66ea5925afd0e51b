#pragma once

#include "UiText.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kalvento {

// One piece of long work that the activity list shows: a campaign followed to its end, a payment order,
// an export, an upload. Whoever drives the work (a follow or a job) sets what it shows; the list and
// the panel only read it. Texts are catalogue keys with arguments, so a language switch reaches them.
class ActivityItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the activity center")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QVariantMap title READ titleMap NOTIFY changed)
    // 0 to 1; below 0 while it cannot be told (the panel shows a moving bar).
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QVariantMap stateText READ stateTextMap NOTIFY changed)
    // A second line: counts, a row total, a file name, an order reference; empty when there is none.
    Q_PROPERTY(QVariantMap detail READ detailMap NOTIFY changed)
    // neutral, success, warning or error: the colour of the state text and the finished icon.
    Q_PROPERTY(QString tone READ tone NOTIFY changed)
    // When it started, and when it ended (invalid while it runs).
    Q_PROPERTY(QDateTime startedAt READ startedAt CONSTANT)
    Q_PROPERTY(QDateTime finishedAt READ finishedAt NOTIFY changed)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY changed)
    // Cancelling asks first (a campaign's cancel cannot be taken back); the panel asks with these texts.
    Q_PROPERTY(bool cancelNeedsConfirm READ cancelNeedsConfirm CONSTANT)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY changed)
    Q_PROPERTY(QVariantMap openText READ openTextMap NOTIFY changed)
public:
    // The kinds, also the first part of the key ("campaign:17").
    static inline const QString campaignKind = QStringLiteral("campaign");
    static inline const QString paymentKind = QStringLiteral("payment");
    static inline const QString exportKind = QStringLiteral("export");
    static inline const QString uploadKind = QStringLiteral("upload");

    ActivityItem(const QString& kind, const QString& id, QObject* parent = nullptr);

    static QString keyOf(const QString& kind, const QString& id) { return kind + QLatin1Char(':') + id; }

    QString key() const { return _key; }
    QString kind() const { return _kind; }
    QString id() const { return _id; }
    const UiText& title() const { return _title; }
    QVariantMap titleMap() const { return _title.toMap(); }
    double progress() const { return _progress; }
    bool running() const { return _running; }
    const UiText& stateText() const { return _stateText; }
    QVariantMap stateTextMap() const { return _stateText.toMap(); }
    QString tone() const { return _tone; }
    const UiText& detail() const { return _detail; }
    QVariantMap detailMap() const { return _detail.toMap(); }
    QDateTime startedAt() const { return _startedAt; }
    QDateTime finishedAt() const { return _finishedAt; }
    bool canCancel() const { return _running && bool(_cancel) && _cancelAllowed; }
    bool cancelNeedsConfirm() const { return _cancelNeedsConfirm; }
    bool canOpen() const { return bool(_open) && _openAllowed; }
    const UiText& openText() const { return _openText; }
    QVariantMap openTextMap() const { return _openText.toMap(); }

    void setTitle(const UiText& title);
    void setProgress(double progress);
    void setStateText(const UiText& text, const QString& tone = QStringLiteral("neutral"));
    void setDetail(const UiText& detail);
    // Sets the item ended; it then shows no Cancel.
    void setFinished(const UiText& text, const QString& tone);
    void setCancelHandler(std::function<void()> cancel, bool needsConfirm = false);
    void setCancelAllowed(bool allowed);
    void setOpenHandler(std::function<void()> open, const UiText& label = UiText::fromKey("activityOpen"));
    void setOpenAllowed(bool allowed);
    // What ends the work when the session ends or the program quits: an upload or an export stops and
    // leaves nothing behind, a follow only stops asking.
    void setStopHandler(std::function<void()> stop) { _stop = std::move(stop); }
    void stop();

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void open();

signals:
    void changed();
    void finished();

private:
    QString _kind;
    QString _id;
    QString _key;
    UiText _title;
    double _progress = -1;
    bool _running = true;
    UiText _stateText;
    QString _tone = QStringLiteral("neutral");
    UiText _detail;
    QDateTime _startedAt = QDateTime::currentDateTime();
    QDateTime _finishedAt;
    std::function<void()> _cancel;
    bool _cancelAllowed = true;
    bool _cancelNeedsConfirm = false;
    std::function<void()> _open;
    bool _openAllowed = true;
    UiText _openText = UiText::fromKey("activityOpen");
    std::function<void()> _stop;
};

} // namespace kalvento
