#pragma once

#include "ScreenController.h"

#include <QDateTime>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace kalvento {

// The edit dialog of a scheduled message: a new run time (up to 365 days ahead) and a new body. Only
// what changed is sent, and nothing when nothing changed. A stored body longer than the field's
// 1000 characters is kept whole and counts as unchanged until the user edits it; it is never sent
// back cut.
class ScheduledEdit : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY changed)
    Q_PROPERTY(QString runAtText READ runAtText NOTIFY changed)
    Q_PROPERTY(int bodyLimit READ bodyLimit CONSTANT)
    Q_PROPERTY(QVariantMap bodyError READ bodyErrorMap NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    // The {{variables}} of the text when a save would send it on its way (something changed): the
    // dialog asks before people receive them as written.
    Q_PROPERTY(QStringList unfilledPlaceholders READ unfilledPlaceholders NOTIFY changed)
public:
    static constexpr int maxBodyLength = 1000;
    static constexpr qint64 latestRunSeconds = 31536000;
    static constexpr qint64 defaultLeadSeconds = 3600;

    explicit ScheduledEdit(AppServices* services = nullptr, QObject* parent = nullptr);

    // Starts editing a message of the list: its id, body and run time.
    Q_INVOKABLE void open(const QVariantMap& message);

    QString body() const { return _body; }
    void setBody(const QString& body);
    std::optional<QDateTime> runAt() const { return _runAt; }
    // DD.MM.YYYY HH:mm, or "-" when no time is chosen.
    QString runAtText() const;
    int bodyLimit() const { return maxBodyLength; }
    QVariantMap bodyErrorMap() const { return _bodyError.toMap(); }
    bool saving() const { return _saving.on(); }

    // Where the date and time pickers start: minimumDate, maximumDate, initialDate, hour, minute.
    Q_INVOKABLE QVariantMap pickerStart() const;
    Q_INVOKABLE void chooseRunAt(QDate date, int hour, int minute);

    bool bodyChanged() const;
    QStringList unfilledPlaceholders() const;
    bool runAtChanged() const;
    // Sends what changed; closes at once when nothing did.
    Q_INVOKABLE void save();

    void setClock(std::function<QDateTime()> now) { _now = std::move(now); }

signals:
    void changed();
    // The dialog closes: saved (the list reloads) or nothing to send.
    void saved();
    void nothingChanged();

private:
    QCoro::Task<void> _save();

    std::function<QDateTime()> _now = [] { return QDateTime::currentDateTime(); };
    qint64 _id = 0;
    QString _initialBody;
    QString _body;
    std::optional<QDateTime> _initialRunAt;
    std::optional<QDateTime> _runAt;
    UiText _bodyError;
    Busy _saving;
};

} // namespace kalvento
