#pragma once

#include "FormController.h"

#include <QJsonObject>
#include <QList>

namespace kalvento {

// The birthday greeting's setting: on or off, the send time (picked between 07:00 and 12:00; a stored
// time outside that window is kept until another is picked), a template or a custom text (exactly
// one while the greeting is on), the sender ID and the gender filter.
class BirthdayForm : public kalvento::FormController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList templateChoices READ templateChoices NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList senderChoices READ senderChoices NOTIFY valuesChanged)
public:
    static constexpr int bodyLimit = 1000;

    explicit BirthdayForm(AppServices* services = nullptr, QObject* parent = nullptr);

    // Opens on the setting (an empty map: none yet) with the choices that came with it. The screen
    // sets recordLoaded once its load succeeded; until then the form saves nothing.
    Q_INVOKABLE void edit(const QVariantMap& setting, const QVariantList& templates,
                          const QVariantList& senders);
    // Takes a picked time inside the window; another shows a snack bar and keeps the time. True when taken.
    Q_INVOKABLE bool pickSendTime(int hour, int minute);

    QVariantList templateChoices() const;
    QVariantList senderChoices() const;

    // "HH:MM" of a stored send time: the hour and minute read leniently (9 and 0 when unreadable).
    static QString storedSendTime(const QString& text);
    static bool insideWindow(int hour, int minute);
    QJsonObject requestBody() const;

protected:
    QStringList shownFields() const override;
    UiText validateForm() const override;
    QCoro::Task<void> save() override;

private:
    QList<QJsonObject> _templates;
    QList<QJsonObject> _senders;
    QVariantMap _stored;
};

} // namespace kalvento
