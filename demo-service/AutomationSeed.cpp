/*
 * Fills a tenant with sample automation data and gives some contacts birthdays near the current
 * date. seedAutomation inserts senders, rules, doctors, campaigns and the birthday setting in that
 * order, because later records hold the ids that earlier inserts returned. anchorDemoBirthdays
 * works separately, across all tenants, and overwrites the birth dates of contacts already in the
 * store. Both take the current time from the caller and use the tenant's time zone to decide what
 * day it is.
 */
#include "AutomationSchedule.h"
#include "DemoSeed.h"

#include <QJsonArray>

#include <iterator>
#include <limits>

namespace kalvento::demo {

namespace {
const QJsonValue null(QJsonValue::Null);

// A null `saturday` clears both ends of Saturday, and `lunch` set to false clears both ends of the
// break, so a start never stands without its end. Sunday is null in every rule built here.
QJsonObject rule(const QString& name, const QString& gender, int outer, int inner, const QJsonValue& saturday,
                 bool lunch)
{
    return {{"name", name},
            {"is_active", true},
            {"gender_filter", gender},
            {"outer_lines_count", outer},
            {"inner_lines_count", inner},
            {"weekday_start", "09:00"},
            {"weekday_end", "18:00"},
            {"saturday_start", saturday},
            {"saturday_end", saturday.isNull() ? null : QJsonValue("13:00")},
            {"sunday_start", null},
            {"sunday_end", null},
            {"lunch_break_active", lunch},
            {"lunch_break_start", lunch ? QJsonValue("12:30") : null},
            {"lunch_break_end", lunch ? QJsonValue("13:30") : null}};
}

// `rule` is the id of an sms_rule already inserted for the tenant; within this function it hides
// the rule() builder above.
QJsonObject doctor(const QString& name, const QString& branch, const QString& external,
                   const QString& internal, qint64 rule, int priority)
{
    return {{"name", name},
            {"branch", branch},
            {"phone_external", external},
            {"phone_internal", internal},
            {"sms_rule_id", rule},
            {"priority", priority},
            {"notes", null},
            {"is_active", true}};
}
} // namespace

void seedAutomation(DemoStore& store, qint64 tenantId, const QDateTime& now)
{
    AutomationStore& automation = store.automation();
    const auto sender = [&](const char* label, const char* status) {
        return automation.insert(tenantId, "sender_id", {{"label", label}, {"status", status}});
    };
    const qint64 approved = sender("KALVENTO", "approved");
    sender("KLINIK", "approved");
    sender("YENIBASLIK", "pending");
    sender("REDBASLIK", "rejected");

    const qint64 standard = automation.insert(tenantId, "sms_rule",
                                              rule("Standart mesai", "all", 2, 4, QJsonValue("09:00"), true));
    automation.insert(tenantId, "sms_rule", rule("Kadın doğum polikliniği", "female", 1, 2, null, false));

    const qint64 first = automation.insert(
        tenantId, "doctor", doctor("Dr. Ayşe Kaya", "Kardiyoloji", "02120000001", "101", standard, 1));
    automation.insert(tenantId, "doctor",
                      doctor("Dr. Mehmet Demir", "Dahiliye", "02120000002", "102", standard, 2));

    const QList<Template> templates =
        store.templates().page(tenantId, QString(), true, std::numeric_limits<qint64>::max(), 1);
    // The campaign gets its text from one source only: the tenant's first listed template if there
    // is one, otherwise custom_body. Whichever is unused is null.
    const QJsonValue templateId = templates.isEmpty() ? null : QJsonValue(templates.first().id);
    // Ten days back takes in at least two runs of the weekly campaign below, as any seven days
    // hold one Monday and one Thursday at 10:00.
    const QString since = isoTime(now.addDays(-10));
    automation.insert(
        tenantId, "doctor_campaign",
        {{"name", "Haftalık kontrol hatırlatması"},
         {"doctor_id", first},
         {"template_id", templateId},
         {"custom_body", templateId.isNull() ? QJsonValue("Kontrol randevunuzu unutmayın.") : null},
         {"sender_id_id", approved},
         {"channel", "sms"},
         {"schedule_type", "weekly"},
         {"schedule_days", QJsonArray{1, 4}},
         {"schedule_day_of_month", null},
         {"schedule_time", "10:00"},
         {"is_active", true},
         {"runs_since", since}});
    // The null schedule_days is read by CampaignSchedule::fromCampaign as an empty list, which is
    // harmless because a monthly schedule looks only at the day of the month.
    automation.insert(tenantId, "doctor_campaign",
                      {{"name", "Aylık check-up duyurusu"},
                       {"doctor_id", first},
                       {"template_id", null},
                       {"custom_body", "Aylık check-up paketimiz için kliniğimizi arayabilirsiniz."},
                       {"sender_id_id", null},
                       {"channel", "whatsapp"},
                       {"schedule_type", "monthly"},
                       {"schedule_days", null},
                       {"schedule_day_of_month", 15},
                       {"schedule_time", "11:30"},
                       {"is_active", false},
                       {"runs_since", since}});
    // The last run date is yesterday in the tenant's zone, so the record does not show today as
    // already run.
    automation.putSingle(tenantId, "birthday_setting",
                         {{"is_active", true},
                          {"send_time", "09:00"},
                          {"template_id", null},
                          {"custom_body", "Doğum gününüz kutlu olsun! Sağlıklı nice yıllar dileriz."},
                          {"sender_id_id", approved},
                          {"gender_filter", "all"},
                          {"last_run_date", tenantToday(now).addDays(-1).toString(Qt::ISODate)}});
}

void anchorDemoBirthdays(DemoStore& store, const QDateTime& now)
{
    // Some contacts of every tenant have their birthday today and in the coming days, whenever the
    // service starts, so the birthday screen always has something to show.
    static const int offsets[] = {0, 0, 2, 5, 12, 26};
    const QDate today = tenantToday(now);
    // The ids are collected first, so the tenant query is finished before the loop below reads
    // contacts and writes birth dates.
    QList<qint64> tenantIds;
    for (Sql rows(store.database(), "SELECT id FROM tenants ORDER BY id"); rows.next();)
        tenantIds.append(rows.integer(0));
    for (const qint64 tenantId : tenantIds) {
        const auto contacts = store.automation().contactsWithBirthDates(tenantId);
        // A tenant with fewer than six contacts uses only the first offsets. The first two
        // contacts get today; the sixth gets today plus 26 days, so on 20 December it is born on
        // 15 January 2000.
        for (int i = 0; i < int(std::size(offsets)) && i < contacts.size(); ++i) {
            const QDate day = today.addDays(offsets[i]);
            // Born in a leap year, so 29 February stays a valid date.
            const QDate born(1980 + 4 * i, day.month(), day.day());
            store.automation().setBirthDate(contacts[i].id, born);
        }
    }
}

} // namespace kalvento::demo
