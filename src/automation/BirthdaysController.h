#pragma once

#include "ScreenController.h"

#include <QJsonObject>
#include <QVariantList>

namespace kalvento {

// The birthday greeting: its setting (with the template and sender choices that come with it), who has
// a birthday today and in the next 30 days. The three loads run side by side; a failure keeps what was
// held and shows its text. The setting form opens only once a load has succeeded: before that the
// screen holds no setting, and saving the form's defaults would switch a stored greeting off.
class BirthdaysController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSetting READ hasSetting NOTIFY dataChanged)
    Q_PROPERTY(bool settingActive READ settingActive NOTIFY dataChanged)
    Q_PROPERTY(QVariantMap setting READ setting NOTIFY dataChanged)
    // {labelKey, value: {key, text}} rows of the setting card.
    Q_PROPERTY(QVariantList settingRows READ settingRows NOTIFY dataChanged)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY dataChanged)
    Q_PROPERTY(QVariantList senderIds READ senderIds NOTIFY dataChanged)
    // {name, msisdn} rows; upcoming days are {date, contacts}.
    Q_PROPERTY(QVariantList today READ today NOTIFY dataChanged)
    Q_PROPERTY(QVariantList upcoming READ upcoming NOTIFY dataChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    // The latest load succeeded: the setting (or that there is none) is known.
    Q_PROPERTY(bool settingLoaded READ settingLoaded NOTIFY settingLoadedChanged)
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY errorChanged)
public:
    using ScreenController::ScreenController;

    bool hasSetting() const { return !_setting.isEmpty(); }
    bool settingActive() const { return _setting.value("is_active").toBool(); }
    QVariantMap setting() const { return _setting.toVariantMap(); }
    QVariantList settingRows() const;
    QVariantList templates() const;
    QVariantList senderIds() const;
    QVariantList today() const { return _today; }
    QVariantList upcoming() const { return _upcoming; }
    bool loading() const { return _loading.on(); }
    bool settingLoaded() const { return _settingLoaded; }
    QVariantMap errorMap() const { return _error.toMap(); }

    void start() override { reload(); }
    Q_INVOKABLE void reload();

    static QVariantMap presentContact(const QJsonObject& contact);

signals:
    void dataChanged();
    void errorChanged();
    void settingLoadedChanged();

private:
    QCoro::Task<void> _load();
    void _setSettingLoaded(bool loaded);

    QJsonObject _setting;
    QList<QJsonObject> _templates;
    QList<QJsonObject> _senders;
    QVariantList _today;
    QVariantList _upcoming;
    UiText _error;
    Busy _loading;
    bool _settingLoaded = false;
};

} // namespace kalvento
