/*
 * Lists, creates, edits and deletes a tenant's contacts for the panel. Creating and editing share
 * one path: the form is read over a Contact, the number is checked for duplicates, and only a
 * contact without errors is stored, written to the audit log and returned. Lookups and deletions
 * pass the tenant's ID along with the contact's. In the list, the user's role decides whether
 * phone numbers appear whole or masked, and the reply tells the client which it was.
 */
#include "Audit.h"
#include "DemoService.h"
#include "Envelope.h"
#include "NumberForm.h"
#include "Problems.h"
#include "Recipients.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace kalvento::demo {
namespace {

// Codes are in capitals, so input has to be put in upper case before it is compared.
const QStringList& countries()
{
    static const QStringList codes{"TR", "DE", "AT", "AZ", "BE", "NL", "GB", "FR", "CH", "US"};
    return codes;
}

// Users who may not see full numbers (read-only viewers) get the middle digits as "*".
bool seesFullNumbers(const User& user)
{
    // Only the exact role "viewer" is held back; a role added later sees full numbers unless it is
    // named here.
    return user.role != QLatin1String("viewer");
}

QString maskNumber(const QString& number)
{
    // With five characters or fewer, the three leading and two trailing ones would show the whole
    // number, so everything is masked. A longer "123456789012" becomes "123*******12".
    if (number.size() <= 5)
        return QString(number.size(), '*');
    return number.left(3) + QString(number.size() - 5, '*') + number.right(2);
}

QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonObject contactJson(const Contact& c, bool fullNumbers)
{
    QJsonObject json{
        {"id", c.id},
        {"name", c.name},
        {"msisdn", fullNumbers ? c.msisdn : maskNumber(c.msisdn)},
        {"opt_out_at", c.optOutAt.isValid() ? QJsonValue(isoTime(c.optOutAt)) : QJsonValue()},
        {"tags", QJsonArray::fromStringList(c.tags)},
        {"tag", c.tags.isEmpty() ? QJsonValue() : QJsonValue(c.tags.first())},
        {"landline", textOrNull(c.landline)},
        {"address_country", textOrNull(c.addressCountry)},
        {"address_province", textOrNull(c.addressProvince)},
        {"address_district", textOrNull(c.addressDistrict)},
        {"sector", textOrNull(c.sector)},
        {"gender", c.gender},
        {"birth_date", c.birthDate.isValid() ? QJsonValue(c.birthDate.toString(Qt::ISODate)) : QJsonValue()},
        {"created_at", isoTime(c.createdAt)}};
    // The raw form is left out altogether for masked users, since it would give away the digits
    // hidden in "msisdn".
    if (fullNumbers)
        json.insert("msisdn_raw", c.msisdnRaw);
    return json;
}

// Reads the form's keys into `c`; a key that is missing leaves the stored value (the phone number of
// an edit whose number the user could not see).
QJsonObject readContact(const RouteContext& ctx, Contact& c, bool creating)
{
    QJsonObject errors;
    const Lang lang = ctx.lang;
    // Inserting replaces an earlier message, so the last failed check of a field wins: the country
    // "TUR" is first too long and then ends up with the invalid-country message.
    auto fail = [&](const char* field, const QString& message) {
        errors.insert(QLatin1String(field), QJsonArray{message});
    };
    // A missing key keeps the current value, while null reads as an empty text and so clears a
    // field that may be empty. A limit of 0 means no length check. The text is returned even after
    // an error, so `c` must not be stored when errors come back.
    auto text = [&](const char* key, QString current, int limit) {
        const QJsonValue value = ctx.json.value(QLatin1String(key));
        if (value.isUndefined())
            return current;
        const QString read = value.toString().trimmed();
        if (!value.isString() && !value.isNull())
            fail(key, demoText(lang, "fieldText"));
        else if (limit > 0 && read.size() > limit)
            fail(key, demoText(lang, "fieldTooLong").arg(limit));
        return read;
    };

    c.name = text("name", c.name, 150);
    const bool numberGiven = ctx.json.contains("msisdn");
    // A new contact must have a number, so a missing key is read as empty and reported. An edit
    // that does send the key has to send a valid number.
    if (numberGiven || creating) {
        QString number = text("msisdn", {}, 32);
        number.remove(' ');
        if (number.isEmpty())
            fail("msisdn", demoText(lang, "contactMsisdnRequired"));
        else if (!isValidRecipient(number))
            fail("msisdn", demoText(lang, "contactMsisdnInvalid"));
        else {
            // One stored form, so a number typed with or without its country code is one contact.
            c.msisdn = normalNumber(number);
            // The raw form keeps the number as typed, apart from its spaces.
            c.msisdnRaw = number;
        }
    }
    // The stored tags are joined before the list is cleared, so an edit without "tags" gets them
    // back unchanged. " a, ,b" gives "a" and "b"; repeated tags are kept.
    const QString tags = text("tags", c.tags.join(','), 0);
    c.tags.clear();
    for (const QString& tag : tags.split(',', Qt::SkipEmptyParts))
        if (!tag.trimmed().isEmpty())
            c.tags.append(tag.trimmed());
    if (c.tags.size() > 20 ||
        std::any_of(c.tags.cbegin(), c.tags.cend(), [](const QString& t) { return t.size() > 32; }))
        fail("tags", demoText(lang, "contactTagsInvalid"));

    // "TR" fills in only when the key is missing and no country is stored. A null or empty country
    // is an error, not a request for the default.
    const QString country = text("address_country", c.addressCountry.isEmpty() ? "TR" : c.addressCountry, 2);
    if (!countries().contains(country.toUpper()))
        fail("address_country", demoText(lang, "contactCountryInvalid"));
    c.addressCountry = country.toUpper();
    c.addressProvince = text("address_province", c.addressProvince, 64);
    c.addressDistrict = text("address_district", c.addressDistrict, 64);
    c.landline = text("landline", c.landline, 20);
    // The star accepts an empty text, so the landline stays optional.
    static const QRegularExpression phoneChars(QStringLiteral("^[0-9+ ()-]*$"));
    if (!phoneChars.match(c.landline).hasMatch())
        fail("landline", demoText(lang, "contactLandlineInvalid"));
    c.sector = text("sector", c.sector, 64);
    // As with the country, a missing key falls back to a default, but an empty value is refused.
    // The comparison is case-sensitive.
    const QString gender = text("gender", c.gender.isEmpty() ? "unknown" : c.gender, 0);
    if (gender != u"male" && gender != u"female" && gender != u"unknown")
        fail("gender", demoText(lang, "contactGenderInvalid"));
    c.gender = gender;
    return errors;
}

class ContactRoutes {
public:
    explicit ContactRoutes(DemoService& service) : m_service(service) {}

    HttpReply list(RouteContext& ctx)
    {
        QJsonObject errors;
        const auto page = readPageRequest(ctx.request, ctx.lang, &errors);
        if (!page)
            return validationReply(ctx.lang, errors);
        const auto query = [&](const char* key) {
            return ctx.request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).trimmed();
        };
        const bool full = seesFullNumbers(*ctx.user);
        // Takes the user's right to full numbers along, so the store knows about it when it
        // searches.
        const ContactQuery filter{query("search"), query("status"),    query("gender"),
                                  page->before(),  page->fetchLimit(), full};
        QList<ListRow> rows;
        for (const Contact& c : store().page(ctx.tenant->id, filter))
            rows.append({c.id, contactJson(c, full)});
        // The counts are asked for the tenant alone, without the filter, so they do not follow the
        // search.
        const ContactStats stats = store().stats(ctx.tenant->id);
        HttpReply reply = pageReply(
            rows, *page,
            {{"stats",
              QJsonObject{{"total", stats.total}, {"active", stats.active}, {"opted_out", stats.optedOut}}}});
        // The rights travel in `meta` beside the cursor.
        QJsonObject body = QJsonDocument::fromJson(reply.body).object();
        // value() returns a copy, so the changed "meta" has to be inserted into the body again
        // before the reply is rebuilt.
        QJsonObject meta = body.value("meta").toObject();
        meta.insert("can_see_full_msisdn", full);
        body.insert("meta", meta);
        return jsonReply(reply.status, body);
    }

    HttpReply create(RouteContext& ctx)
    {
        Contact c;
        // The tenant must be set before save(), which uses it to look for duplicate numbers.
        c.tenantId = ctx.tenant->id;
        c.createdAt = m_service.now();
        return save(ctx, c, true);
    }

    HttpReply update(RouteContext& ctx)
    {
        // The lookup includes the tenant, so a contact not found under it is answered as not
        // found. Digits too large for the type convert to 0.
        auto c = store().find(ctx.tenant->id, ctx.captures.value(0).toLongLong());
        if (!c)
            return problemReply(ctx.lang, Problem::NotFound);
        return save(ctx, *c, false);
    }

    HttpReply remove(RouteContext& ctx)
    {
        const qint64 id = ctx.captures.value(0).toLongLong();
        // The audit entry is written only after the store confirms the removal, so a failed delete
        // leaves no trace of a deletion.
        if (!store().remove(ctx.tenant->id, id))
            return problemReply(ctx.lang, Problem::NotFound);
        recordAudit(m_service, ctx, {"contact.deleted", auditEntity::contact, id});
        return emptyReply(204);
    }

private:
    ContactStore& store() { return m_service.store().contacts(); }

    HttpReply save(RouteContext& ctx, Contact& c, bool creating)
    {
        QJsonObject errors = readContact(ctx, c, creating);
        // Skipped when the number already has an error, which would otherwise be replaced by the
        // "taken" message. The contact's own ID goes along because an edit that keeps its number
        // must not clash with itself.
        if (!errors.contains("msisdn") && store().numberTaken(c.tenantId, c.msisdn, c.id))
            errors.insert("msisdn", QJsonArray{demoText(ctx.lang, "contactMsisdnTaken")});
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);
        if (creating)
            c.id = store().insert(c);
        else
            store().update(c);
        recordAudit(m_service, ctx,
                    {creating ? "contact.created" : "contact.updated", auditEntity::contact, c.id,
                     QJsonObject{{"name", c.name}}});
        return dataReply(contactJson(c, true), creating ? 201 : 200);
    }

    DemoService& m_service;
};

} // namespace

void addContactRoutes(Router& router, DemoService& service)
{
    // The handlers share this object and keep it alive through their captured pointers.
    auto routes = std::make_shared<ContactRoutes>(service);
    router.add("GET", "/v1/panel/contacts", Access::Panel,
               [routes](RouteContext& c) { return routes->list(c); });
    router.add("POST", "/v1/panel/contacts", Access::Panel,
               [routes](RouteContext& c) { return routes->create(c); });
    // The pattern admits digits only, so update and remove can convert the capture without
    // checking for other characters.
    router.add("PUT", "/v1/panel/contacts/(\\d+)", Access::Panel,
               [routes](RouteContext& c) { return routes->update(c); });
    router.add("DELETE", "/v1/panel/contacts/(\\d+)", Access::Panel,
               [routes](RouteContext& c) { return routes->remove(c); });
}

} // namespace kalvento::demo
