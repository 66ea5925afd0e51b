#pragma once

#include "PagedListModel.h"
#include "ScreenController.h"

#include <QVariantList>

namespace kalvento {

// Scheduled messages: counters by state, a state filter starting on "pending", an endless list of 30
// a page, and cancelling a pending message (which gives its held credit back). Editing runs in
// ScheduledEdit.
class ScheduledMessagesController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::PagedListModel* messages READ messages CONSTANT)
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)
    // The chips in order: {key, labelKey}.
    Q_PROPERTY(QVariantList filters READ filters CONSTANT)
    // The counters band: {labelKey, value, tone} for pending, fired and cancelled.
    Q_PROPERTY(QVariantList counters READ counters NOTIFY countersChanged)
    // The text of the last failed page, first or further ({key, args, text}); shown above the list.
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY errorChanged)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY busyChanged)
public:
    static constexpr int bodyPreviewLength = 80;

    explicit ScheduledMessagesController(AppServices* services = nullptr, QObject* parent = nullptr);

    PagedListModel* messages() { return &_messages; }
    QString filter() const { return _filter; }
    QVariantList filters() const;
    QVariantList counters() const;
    QVariantMap errorMap() const { return _error.toMap(); }
    bool cancelling() const { return _cancelling.on(); }

    void start() override { reload(); }
    Q_INVOKABLE void reload();
    bool reloadData() override
    {
        reload();
        return true;
    }
    // Selects the chip and reloads, also when it is the selected one.
    Q_INVOKABLE void selectFilter(const QString& key);
    // Cancels the message (the view has asked first) and reloads.
    Q_INVOKABLE void cancelMessage(qint64 id);

    // A row's roles: messageId, statusKey, statusText, statusTone, pending, runAt, body, originator,
    // recipients, parts, sample.
    static QVariantMap presentRow(const QJsonObject& message);
    // The body as the row shows it: its first 80 characters and "…" when longer.
    static QString bodyPreview(const QString& body);

signals:
    void filterChanged();
    void countersChanged();
    void errorChanged();

private:
    QCoro::Task<void> _cancel(qint64 id);
    void _takeStats(const QJsonObject& stats);

    PagedListModel _messages;
    QString _filter = QStringLiteral("pending");
    qint64 _pending = 0;
    qint64 _fired = 0;
    qint64 _cancelled = 0;
    UiText _error;
    Busy _cancelling;
};

} // namespace kalvento
