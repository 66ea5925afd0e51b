#pragma once

#include "ScreenController.h"

#include <QJsonObject>
#include <QTimer>

#include <chrono>

namespace kalvento {

// Choosing recipients from the address book: searches the first 100 matches 300 ms after the last
// keystroke, keeps the chosen numbers in the order chosen across searches, and refuses numbers the
// user may not see in full. When searches overlap, the latest one wins: an earlier answer that comes
// later is dropped.
class ContactPickerController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    // One {number, title, subtitle, selectable} per listed contact; it changes only with a search, so
    // ticking a row does not rebuild the list.
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY contactsChanged)
    Q_PROPERTY(bool canSeeFullNumbers READ canSeeFullNumbers NOTIFY contactsChanged)
    Q_PROPERTY(bool anySelectable READ anySelectable NOTIFY contactsChanged)
    Q_PROPERTY(QStringList selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
public:
    static constexpr int pageSize = 100;
    static constexpr std::chrono::milliseconds searchDelay{300};

    explicit ContactPickerController(AppServices* services = nullptr, QObject* parent = nullptr);

    QString search() const { return _search; }
    // Starts the delayed search; every change restarts the delay.
    void setSearch(const QString& text);
    bool loading() const { return _loading; }
    QVariantList contacts() const;
    bool canSeeFullNumbers() const { return _canSeeFull; }
    bool anySelectable() const { return !_selectableNumbers().isEmpty(); }
    QStringList selection() const { return _selection; }
    int selectedCount() const { return int(_selection.size()); }

    // Searches at once when the sheet opens.
    void start() override { fetch(); }
    Q_INVOKABLE void fetch();
    Q_INVOKABLE void toggle(const QString& number);
    Q_INVOKABLE void toggleAll();

    // A contact's number: `msisdn` when it is a text, else empty.
    static QString numberOf(const QJsonObject& contact);
    bool selectable(const QJsonObject& contact) const;

signals:
    void searchChanged();
    void contactsChanged();
    void selectionChanged();

private:
    QCoro::Task<void> _fetch();
    QStringList _selectableNumbers() const;

    QString _search;
    QTimer _delay;
    QList<QJsonObject> _contacts;
    QStringList _selection;
    bool _canSeeFull = true;
    Busy _loading;
};

} // namespace kalvento
