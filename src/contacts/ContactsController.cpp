/*
 * Connects the paged contact model to the server and to the screen's search text and filters. The
 * constructor gives the model a loader, a row presenter, a filter check with its reset, and an
 * observer that takes counts and rights from each page. Changes of search or filter follow one
 * path: store the value, emit filtersChanged, then reload, upon which the loader reads the stored
 * values. Deleting a contact ends in the same reload.
 */
#include "ContactsController.h"

#include "AppServices.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "SnackBarHost.h"

#include <QJsonArray>

namespace kalvento {

namespace {

constexpr const char* all = "all";

// "all" exists only as a key for the chips; the request gets no value for that filter instead.
std::optional<QString> filterValue(const QString& value)
{
    return value == QLatin1String(all) ? std::nullopt : std::optional(value);
}

QString trimmedText(const QJsonValue& value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

} // namespace

ContactsController::ContactsController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    // These role names must match the keys that presentContact() puts into its map.
    _contacts.setRoles(
        {"contactId", "title", "msisdn", "landline", "province", "sector", "gender", "optedOut", "tags"},
        &ContactsController::presentContact);
    // The loader reads search and filters when it runs, not when it is set, so they must be stored
    // before reload(). The this-> is needed because the constructor's parameter hides the
    // services() method.
    _contacts.setLoader([this](std::optional<QString> cursor) {
        return this->services()->panelApi()->listContacts(
            pageSize, _search.trimmed(), cursor, filterValue(_statusFilter), filterValue(_genderFilter));
    });
    _contacts.setEndless(true);
    // A search of spaces alone does not count as a filter, in line with the loader, which trims
    // the text before sending it.
    _contacts.setFilters(
        [this] {
            return !_search.trimmed().isEmpty() || _statusFilter != QLatin1String(all) ||
                   _genderFilter != QLatin1String(all);
        },
        [this] {
            // All three are reset before the single signal and reload; going through searchFor(),
            // selectStatus() and selectGender() would reload up to three times.
            _search.clear();
            _statusFilter = QString::fromLatin1(all);
            _genderFilter = QString::fromLatin1(all);
            emit filtersChanged();
            reload();
        });
    // Every page, a further one too, brings the latest counts and rights.
    _contacts.setPageObserver([this](const ListPage& page, bool) {
        // A missing right counts as refused here, so editing stays off until a page grants it.
        _canEdit = page.meta.value("can_see_full_msisdn").toBool(false);
        const QJsonObject stats = page.body.value("stats").toObject();
        _total = jsonWholeNumber(stats.value("total")).value_or(0);
        _active = jsonWholeNumber(stats.value("active")).value_or(0);
        _optedOut = jsonWholeNumber(stats.value("opted_out")).value_or(0);
        emit pageInfoChanged();
    });
}

QVariantList ContactsController::statusFilters()
{
    return {QVariantMap{{"key", all}, {"labelKey", "messagesStatusAll"}},
            QVariantMap{{"key", "active"}, {"labelKey", "contactsStatusActive"}},
            QVariantMap{{"key", "opted_out"}, {"labelKey", "contactsStatusOptedOut"}}};
}

QVariantList ContactsController::genderFilters()
{
    return {QVariantMap{{"key", all}, {"labelKey", "messagesStatusAll"}},
            QVariantMap{{"key", "male"}, {"labelKey", "contactsGenderMale"}},
            QVariantMap{{"key", "female"}, {"labelKey", "contactsGenderFemale"}},
            QVariantMap{{"key", "unknown"}, {"labelKey", "contactsGenderUnknown"}}};
}

QVariantList ContactsController::stats() const
{
    return {QVariantMap{{"labelKey", "contactsStatTotal"}, {"value", _total}, {"tone", "neutral"}},
            QVariantMap{{"labelKey", "contactsStatActive"}, {"value", _active}, {"tone", "success"}},
            QVariantMap{{"labelKey", "contactsStatOptedOut"}, {"value", _optedOut}, {"tone", "error"}}};
}

void ContactsController::reload()
{
    // The loader uses services() without a check of its own, so a controller built without
    // services must stop here.
    if (services())
        _contacts.reload();
}

void ContactsController::searchFor(const QString& text)
{
    // Kept as typed, since the property shows it. Unlike choosing a selected chip, running the
    // same search again does reload.
    _search = text;
    emit filtersChanged();
    reload();
}

void ContactsController::selectStatus(const QString& key)
{
    _setFilter(_statusFilter, key);
}

void ContactsController::selectGender(const QString& key)
{
    _setFilter(_genderFilter, key);
}

// Choosing the chip that is already selected changes nothing.
void ContactsController::_setFilter(QString& filter, const QString& key)
{
    if (key == filter)
        return;
    filter = key;
    emit filtersChanged();
    reload();
}

QString ContactsController::displayName(const QVariantMap& contact)
{
    for (const char* key : {"name", "msisdn"}) {
        const QVariant value = contact.value(QLatin1String(key));
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            return value.toString();
    }
    return QStringLiteral("-");
}

QVariantMap ContactsController::presentContact(const QJsonObject& contact)
{
    const QString name = trimmedText(contact.value("name"));
    const QString number =
        contact.value("msisdn").isString() ? contact.value("msisdn").toString() : QString();
    const QString gender = contact.value("gender").toString();
    QStringList tags;
    // Entries that are not texts or are blank are dropped, the others keep their spacing: "vip", "
    // " and 5 leave just "vip".
    for (const QJsonValue& tag : contact.value("tags").toArray())
        if (tag.isString() && !tag.toString().trimmed().isEmpty())
            tags.append(tag.toString());
    // Any value other than null marks the contact as opted out; the content is not parsed as a
    // date.
    const QJsonValue optOut = contact.value("opt_out_at");
    // The title falls back from the trimmed name to the number and then to "-", so a row is never
    // without one. An id that is missing or not a whole number becomes 0.
    return {{"contactId", jsonWholeNumber(contact.value("id")).value_or(0)},
            {"title", !name.isEmpty()    ? name
                      : number.isEmpty() ? QStringLiteral("-")
                                         : number},
            {"msisdn", number},
            {"landline", trimmedText(contact.value("landline"))},
            {"province", trimmedText(contact.value("address_province"))},
            {"sector", trimmedText(contact.value("sector"))},
            {"gender", gender == u"male" || gender == u"female" ? gender : QStringLiteral("unknown")},
            {"optedOut", !optOut.isUndefined() && !optOut.isNull()},
            {"tags", tags}};
}

void ContactsController::remove(qint64 id)
{
    _remove(id);
}

QCoro::Task<void> ContactsController::_remove(qint64 id)
{
    QCoro::Task<void> request = services()->panelApi()->deleteContact(id);
    // The failure handler passes a reload along, so that the list can be brought up to date when
    // the change did not go through.
    const FailureHandler onFailure = [this](const Failure& failure) {
        showListChangeFailure(failure, [this] { reload(); });
    };
    // After a failure the coroutine ends here, with neither the success message nor the reload
    // below.
    if (!co_await attempt(_deleting, std::move(request), onFailure))
        co_return;
    services()->snackBarHost()->showSuccess(qtTrId("contactsDeletedSnack"));
    // The row is not taken out locally; the reload fetches the list again and with it new counts
    // through the page observer.
    reload();
}

} // namespace kalvento
