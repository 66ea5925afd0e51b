#pragma once

#include "ScreenController.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QVariantList>

namespace kalvento {

class PanelApi;

// The controller of a whole-list screen of cards: the screen's loads run side by side and are stored
// together only when all of them succeeded (a failure keeps what was held and shows its text); each
// record becomes a card (title, active flag, badges and lines as catalogue keys); a record is deleted
// after the user confirmed, with a snack bar either way, and the list reloads (after a failure too,
// when the list may no longer be what the service holds).
class RecordListController : public kalvento::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(RecordListController)
    QML_UNCREATABLE("The base of a whole-list screen's controller")
    // One map per record: {id, title, active, badges: [{key, text, tone}], lines: [{key, args, text,
    // tone, maxLines}]}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY errorChanged)
public:
    // What a load brought: the records and the named lists the screen keeps beside them.
    struct Loaded {
        QList<QJsonObject> records;
        QHash<QString, QList<QJsonObject>> lists;
    };

    using ScreenController::ScreenController;

    QVariantList cards() const { return _cards; }
    bool loading() const { return _loading.on(); }
    bool deleting() const { return _deleting.on(); }
    QVariantMap errorMap() const { return _error.toMap(); }
    const UiText& error() const { return _error; }
    const QList<QJsonObject>& records() const { return _records; }
    // A list kept beside the records; empty before the first load.
    QList<QJsonObject> list(const QString& name) const { return _lists.value(name); }
    Q_INVOKABLE QVariantList listForQml(const QString& name) const;

    void start() override { reload(); }
    Q_INVOKABLE void reload();
    bool reloadData() override
    {
        reload();
        return true;
    }
    // The record with this id as the form reads it; an empty map when there is none.
    Q_INVOKABLE QVariantMap record(qint64 id) const;
    // Deletes the record (the view has asked first), then reloads.
    Q_INVOKABLE void remove(qint64 id);
    // What the delete of the record takes with it, told in the delete question ({key, args, text};
    // empty when nothing else goes).
    Q_INVOKABLE QVariantMap deleteNote(qint64 id) const;

signals:
    void listsChanged();
    void errorChanged();

protected:
    // The screen's loads. Runs without the controller: it must not touch `this` after it started.
    virtual QCoro::Task<Loaded> fetch(PanelApi* api) const = 0;
    virtual QVariantMap presentCard(const QJsonObject& record) const = 0;
    virtual QCoro::Task<void> removeCall(PanelApi* api, qint64 id) const = 0;
    // The catalogue key of the snack bar after a delete.
    virtual QString deletedKey() const = 0;
    virtual UiText deleteNoteFor(const QJsonObject& record) const
    {
        Q_UNUSED(record)
        return {};
    }

    // A card line: a catalogue key with its arguments in a tone (empty tone: the body colour).
    static QVariantMap line(const QString& key, const QStringList& args, const QString& tone = {},
                            int maxLines = 1);
    static QVariantMap plainLine(const QString& text, const QString& tone = {});
    static QVariantMap badge(const QString& key, const QString& tone);
    // Title, the active badge and the given lines and extra badges, as the card reads them.
    static QVariantMap card(const QJsonObject& record, const QString& title, const QVariantList& lines,
                            const QVariantList& badges = {});

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _remove(qint64 id);

    QList<QJsonObject> _records;
    QHash<QString, QList<QJsonObject>> _lists;
    QVariantList _cards;
    UiText _error;
    Busy _loading;
    BusyCount _deleting;
};

// A JSON record as QML reads it.
QVariantList recordsForQml(const QList<QJsonObject>& records);

} // namespace kalvento
