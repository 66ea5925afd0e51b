/*
 * Holds the values of one contact between being filled in and being sent. Both createNew() and
 * edit() first set _id and _numberMasked and then prefill the same nine fields, so nothing from a
 * previous contact lingers. These two members steer the rest: requestBody() reads the fields back
 * and uses _numberMasked to decide whether the number goes along, and save() uses _id to choose
 * between updating and creating.
 */
#include "ContactForm.h"

#include "AppServices.h"
#include "ContactRegions.h"
#include "PanelApi.h"

#include <QJsonArray>

namespace kalvento {

namespace {

// Gives an empty text for a missing key and for a value of another type, so a null or a number in
// the record never reaches a field as converted text.
QString textOf(const QVariantMap& contact, const char* key)
{
    const QVariant value = contact.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

QStringList ContactForm::shownFields() const
{
    return {"name", "msisdn", "address_province", "address_district", "landline", "sector", "gender", "tags"};
}

ContactForm::ContactForm(AppServices* services, QObject* parent) : FormController(services, parent)
{
    setLimit("name", 150);
    setLimit("msisdn", 32);
    setLimit("address_province", 64);
    setLimit("address_district", 64);
    setLimit("landline", 20);
    setLimit("sector", 64);
    setFieldLabel("address_country", {"contactsFieldCountry"});
    createNew();
}

QVariantList ContactForm::countries()
{
    return contactRegions::countries();
}

QStringList ContactForm::provinces()
{
    return contactRegions::turkishProvinces();
}

void ContactForm::createNew()
{
    _id = 0;
    _numberMasked = false;
    prefill({{"name", ""},
             {"msisdn", ""},
             {"tags", ""},
             {"address_country", "TR"},
             {"address_province", ""},
             {"address_district", ""},
             {"landline", ""},
             {"sector", ""},
             {"gender", "unknown"}});
}

void ContactForm::edit(const QVariantMap& contact)
{
    _id = contact.value("id").toLongLong();
    // The raw number wins; the displayed one, which may be masked, is read only when the raw one
    // is missing, empty or not a text.
    QString number = textOf(contact, "msisdn_raw");
    if (number.isEmpty())
        number = textOf(contact, "msisdn");
    // A masked number would overwrite the stored one if sent back.
    _numberMasked = number.contains('*');
    if (_numberMasked)
        number.clear();
    // The form edits tags as one comma-separated text: a record with the tags vip and izmir fills
    // the field with "vip,izmir".
    QStringList tags;
    for (const QVariant& tag : contact.value("tags").toList())
        tags.append(tag.toString());
    const QString country = textOf(contact, "address_country");
    const QString gender = textOf(contact, "gender");
    prefill({{"name", textOf(contact, "name")},
             {"msisdn", number},
             {"tags", tags.join(',')},
             {"address_country", country.isEmpty() ? QStringLiteral("TR") : country},
             {"address_province", textOf(contact, "address_province")},
             {"address_district", textOf(contact, "address_district")},
             {"landline", textOf(contact, "landline")},
             {"sector", textOf(contact, "sector")},
             {"gender", gender == u"male" || gender == u"female" ? gender : QStringLiteral("unknown")}});
}

QJsonObject ContactForm::requestBody() const
{
    QJsonObject body{{"name", text("name").trimmed()},
                     {"tags", text("tags").trimmed()},
                     {"address_country", text("address_country")},
                     {"address_province", text("address_province").trimmed()},
                     {"address_district", text("address_district").trimmed()},
                     {"landline", text("landline").trimmed()},
                     {"sector", text("sector").trimmed()},
                     {"gender", text("gender")}};
    const QString number = text("msisdn").trimmed();
    // Both conditions are needed: an emptied number of an unmasked contact is sent as "", and a
    // number typed over a masked one is sent as typed.
    if (!(_numberMasked && number.isEmpty()))
        body.insert("msisdn", number);
    return body;
}

QCoro::Task<void> ContactForm::save()
{
    // Built before the first co_await, so fields changed while the request is under way do not
    // alter what is sent.
    const QJsonObject body = requestBody();
    PanelApi* api = services()->panelApi();
    if (editing()) {
        co_await api->updateContact(_id, body);
    } else {
        const QJsonObject created = co_await api->createContact(body);
        setCreatedRecord(created);
    }
}

} // namespace kalvento
