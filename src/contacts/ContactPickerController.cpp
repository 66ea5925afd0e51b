/*
 * Turns typed text into a delayed contact search and keeps the numbers ticked in its results. A
 * keystroke restarts the timer, whose timeout runs fetch(); the answer replaces _contacts and
 * _canSeeFull, and from these two selectable() decides which rows can be ticked. The selection is
 * stored as numbers rather than as rows, which is how it outlives a change of the list.
 */
#include "ContactPickerController.h"

#include "AppServices.h"
#include "PanelApi.h"

#include <QJsonArray>

#include <algorithm>

namespace kalvento {

ContactPickerController::ContactPickerController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    // Single shot, so one pause in typing leads to one search; calling start() on a running timer
    // begins the 300 ms again.
    _delay.setSingleShot(true);
    _delay.setInterval(searchDelay);
    connect(&_delay, &QTimer::timeout, this, &ContactPickerController::fetch);
}

void ContactPickerController::setSearch(const QString& text)
{
    // Writing back the same text, as a bound field may do, neither signals a change nor starts a
    // search.
    if (text == _search)
        return;
    _search = text;
    emit searchChanged();
    _delay.start();
}

QString ContactPickerController::numberOf(const QJsonObject& contact)
{
    const QJsonValue number = contact.value("msisdn");
    return number.isString() ? number.toString() : QString();
}

bool ContactPickerController::selectable(const QJsonObject& contact) const
{
    const QString number = numberOf(contact);
    return _canSeeFull && !number.isEmpty() && !number.contains('*');
}

QStringList ContactPickerController::_selectableNumbers() const
{
    QStringList numbers;
    // Two contacts that share a number yield it once, so toggleAll() cannot put the same recipient
    // into the selection twice.
    for (const QJsonObject& contact : _contacts)
        if (selectable(contact) && !numbers.contains(numberOf(contact)))
            numbers.append(numberOf(contact));
    return numbers;
}

QVariantList ContactPickerController::contacts() const
{
    QVariantList rows;
    for (const QJsonObject& contact : _contacts) {
        const QString number = numberOf(contact);
        const QString name = contact.value("name").isString() ? contact.value("name").toString() : QString();
        const QString tag = contact.value("tag").isString() ? contact.value("tag").toString() : QString();
        rows.append(QVariantMap{{"number", number},
                                {"title", name.isEmpty() ? number : name},
                                {"subtitle", tag.isEmpty() ? number : number + QStringLiteral("  •  ") + tag},
                                {"selectable", selectable(contact)}});
    }
    return rows;
}

void ContactPickerController::fetch()
{
    // A direct call also cancels the search still waiting on the timer, which would otherwise
    // repeat this one.
    _delay.stop();
    if (services())
        _fetch();
}

QCoro::Task<void> ContactPickerController::_fetch()
{
    // The text as typed; an empty field sends no search.
    const QString search = _search;
    const std::optional<QString> none;
    QCoro::Task<QJsonObject> request =
        services()->panelApi()->listContactsRaw(pageSize, search, none, none, none);
    // A failed search keeps the last list and selection, and says nothing.
    const FailureHandler quiet = [](const Failure&) {};
    // attempt() drops the answer of a search that a newer one replaced.
    const std::optional<QJsonObject> body = co_await attempt(_loading, std::move(request), quiet);
    if (!body)
        co_return;
    _contacts.clear();
    for (const QJsonValue& row : body->value("data").toArray())
        if (row.isObject())
            _contacts.append(row.toObject());
    const QJsonValue meta = body->value("meta");
    // Only an explicit false takes the right away; an answer without meta or without this key
    // counts as allowed.
    _canSeeFull = !(meta.isObject() && meta.toObject().value("can_see_full_msisdn") == QJsonValue(false));
    emit contactsChanged();
    // Without the right no number is selectable any more, so numbers chosen under an earlier
    // answer must go too.
    if (!_canSeeFull && !_selection.isEmpty()) {
        _selection.clear();
        emit selectionChanged();
    }
}

void ContactPickerController::toggle(const QString& number)
{
    // Removal comes before the check against the list, so a number chosen in an earlier search can
    // be dropped while it is not listed.
    if (_selection.contains(number)) {
        _selection.removeAll(number);
    } else {
        const bool listedAndSelectable = _selectableNumbers().contains(number);
        if (!listedAndSelectable)
            return;
        _selection.append(number);
    }
    emit selectionChanged();
}

void ContactPickerController::toggleAll()
{
    const QStringList listed = _selectableNumbers();
    // With A, B and C chosen and only B and C listed, all listed are chosen and the selection
    // empties, A included. With A and C chosen and C and D listed, it becomes C and D.
    const bool allChosen = std::all_of(listed.cbegin(), listed.cend(),
                                       [this](const QString& n) { return _selection.contains(n); });
    // Everything listed is chosen already (or nothing can be): empty the whole selection; otherwise the
    // selection becomes exactly what is listed.
    _selection = listed.isEmpty() || allChosen ? QStringList() : listed;
    emit selectionChanged();
}

} // namespace kalvento
