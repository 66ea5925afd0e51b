/*
 * Serves the panel's automation pages: SMS rules, doctors, doctor campaigns, sender IDs and the
 * birthday greeting. Records are JSON bodies kept per tenant and kind in the automation store. A
 * write goes through a BodyReader, which cleans the values and collects field errors; only when
 * there are none is the record stored and sent back. Rules, doctors and campaigns share the same
 * create, update and remove code and differ in the functions that read and show a record. Campaign
 * run times are worked out from the schedule whenever a campaign is shown.
 */
#include "AutomationSchedule.h"
#include "DemoService.h"
#include "Envelope.h"
#include "JsonNumbers.h"
#include "Masking.h"
#include "Problems.h"

#include <QJsonArray>

#include <algorithm>
#include <functional>
#include <limits>

namespace kalvento::demo {
namespace {

// These names are the keys under which records are stored, so changing one would cut off the
// records saved under the old name.
const QString ruleKind = QStringLiteral("sms_rule");
const QString doctorKind = QStringLiteral("doctor");
const QString campaignKind = QStringLiteral("doctor_campaign");
const QString senderKind = QStringLiteral("sender_id");
const QString birthdayKind = QStringLiteral("birthday_setting");

constexpr int maxNameLength = 100;
constexpr int maxShortText = 100;
constexpr int maxBodyLength = 1000;
// Also bounds the work of birthdayUpcoming, which goes through all contacts once for each day.
constexpr int maxUpcomingDays = 365;

const QStringList genders{"all", "male", "female"};
const QStringList channels{"sms", "whatsapp", "telegram"};
const QStringList scheduleTypes{"daily", "weekly", "monthly", "once"};

// An id kept in a stored body; 0 (no record) when it is missing or was never a valid id.
qint64 storedId(const QJsonValue& value)
{
    return wholeNumberIn(value, 1, largestExactJsonInteger).value_or(0);
}

// The checks of one request body; each reader stores the cleaned value or a field error.
class BodyReader {
public:
    // Keeps a reference to the JSON, so the request body must outlive the reader.
    BodyReader(const QJsonObject& json, Lang lang) : m_json(json), m_lang(lang) {}

    // Must be checked before a record is stored: after a failure the readers still return
    // something, such as a fallback or the refused text.
    QJsonObject errors;

    // The first error of a field stays; a later check of the same field cannot replace it.
    void fail(const QString& field, TextKey key)
    {
        if (!errors.contains(field))
            errors.insert(field, QJsonArray{demoText(m_lang, key)});
    }
    void failText(const QString& field, const QString& text)
    {
        if (!errors.contains(field))
            errors.insert(field, QJsonArray{text});
    }

    // The length is measured after trimming. A value that is not text reads as empty and is
    // reported as required.
    QString requiredText(const QString& field, int maxLength)
    {
        const QJsonValue value = m_json.value(field);
        const QString text = value.toString().trimmed();
        if (!value.isString() || text.isEmpty())
            fail(field, "fieldRequired");
        else if (text.size() > maxLength)
            failText(field, demoText(m_lang, "fieldTooLong").arg(maxLength));
        return text;
    }
    // A text or null; blank counts as null.
    QJsonValue optionalText(const QString& field, int maxLength)
    {
        const QJsonValue value = m_json.value(field);
        if (value.isNull() || value.isUndefined())
            return QJsonValue::Null;
        if (!value.isString()) {
            fail(field, "fieldText");
            return QJsonValue::Null;
        }
        // Trimmed first, so that outer spaces neither count towards the limit nor make a blank
        // text look filled.
        const QString text = value.toString().trimmed();
        if (text.size() > maxLength)
            failText(field, demoText(m_lang, "fieldTooLong").arg(maxLength));
        return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
    }
    // Missing or null gives the fallback without an error; another type, such as 1 or "true", is
    // an error.
    bool flag(const QString& field, bool fallback)
    {
        const QJsonValue value = m_json.value(field);
        if (value.isUndefined() || value.isNull())
            return fallback;
        if (!value.isBool())
            fail(field, "fieldFlag");
        return value.toBool(fallback);
    }
    // Counts and priorities: a person types them, and the client keeps them in an int.
    qint64 wholeNumber(const QString& field, qint64 fallback = 0)
    {
        // Accepts 0 up to the largest int. A negative or fractional number is reported, not
        // rounded.
        const QJsonValue value = m_json.value(field);
        if (value.isUndefined() || value.isNull())
            return fallback;
        const auto number = wholeNumberIn(value, 0, std::numeric_limits<int>::max());
        if (!number) {
            fail(field, "wholeNumberInvalid");
            return fallback;
        }
        return *number;
    }
    // HH:MM; none for null (when allowed) or a bad value.
    std::optional<QTime> time(const QString& field, bool required)
    {
        const QJsonValue value = m_json.value(field);
        if (value.isNull() || value.isUndefined()) {
            if (required)
                fail(field, "fieldRequired");
            return std::nullopt;
        }
        // A value that is not text turns into an empty string here and fails as an invalid time,
        // as "25:00" does.
        const QTime time = QTime::fromString(value.toString(), QStringLiteral("HH:mm"));
        if (!time.isValid()) {
            fail(field, "timeInvalid");
            return std::nullopt;
        }
        return time;
    }
    // An empty fallback lets the caller tell a missing choice from a given one, as readCampaign
    // does for the schedule type.
    QString choice(const QString& field, const QStringList& allowed, const QString& fallback)
    {
        const QJsonValue value = m_json.value(field);
        if (value.isUndefined() || value.isNull())
            return fallback;
        if (!allowed.contains(value.toString()))
            fail(field, "choiceInvalid");
        return value.toString();
    }
    // An id or none; `exists` tells whether it names a usable record. The id that is stored already is
    // accepted as it is, so a form sends an unchanged choice back even when its record has gone.
    std::optional<qint64> reference(const QString& field, const std::function<bool(qint64)>& exists,
                                    const QJsonValue& stored, TextKey failKey = "choiceNotFound")
    {
        const QJsonValue value = m_json.value(field);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        // Ids above the largest exact JSON integer are refused, as a double could no longer tell
        // neighbouring ones apart.
        const auto number = wholeNumberIn(value, 1, largestExactJsonInteger);
        if (!number) {
            fail(field, "choiceInvalid");
            return std::nullopt;
        }
        const qint64 id = *number;
        // With 7 stored, a sent 7 passes without a lookup, while 8 must satisfy `exists`. On
        // create nothing is stored, so storedId gives 0, which no accepted id equals, and each id
        // is looked up.
        if (storedId(stored) != id && !exists(id))
            fail(field, failKey);
        return id;
    }

private:
    const QJsonObject& m_json;
    Lang m_lang;
};

// Uses the same HH:mm form that BodyReader::time reads, so a stored time can be sent back and
// compared as text.
QJsonValue timeOrNull(const std::optional<QTime>& time)
{
    return time ? QJsonValue(time->toString(QStringLiteral("HH:mm"))) : QJsonValue(QJsonValue::Null);
}

QJsonValue idOrNull(const std::optional<qint64>& id)
{
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

// The id is kept beside the body in the store and is added only for the reply. The body is taken
// by value, so the caller's record stays without it.
QJsonObject withId(QJsonObject body, qint64 id)
{
    body.insert("id", id);
    return body;
}

// One shared instance holds the handlers and their helpers. The read functions turn a request into
// a record to store and never write; the generic create and update below do the storing. What is
// shown beyond the stored body, such as names and run times, is looked up for each reply.
class AutomationRoutes {
public:
    explicit AutomationRoutes(DemoService& service) : m_service(service) {}

    AutomationStore& store() { return m_service.store().automation(); }

    // Sender IDs.
    HttpReply senderIds(RouteContext& ctx)
    {
        QJsonArray list;
        for (const auto& entry : store().list(ctx.tenant->id, senderKind))
            list.append(withId(entry.body, entry.id));
        return jsonReply(200, QJsonObject{{"data", list}});
    }

    // The test behind each newly chosen sender: the record must belong to this tenant and have the
    // status "approved".
    bool approvedSender(qint64 tenantId, qint64 id)
    {
        const auto entry = store().find(tenantId, senderKind, id);
        return entry && entry->body.value("status").toString() == QLatin1String("approved");
    }
    QJsonValue senderLabel(qint64 tenantId, const QJsonValue& id)
    {
        // An unset id is null, not a number, and skips the lookup. A sender that is gone also
        // gives null.
        const auto entry = id.isDouble() ? store().find(tenantId, senderKind, storedId(id)) : std::nullopt;
        return entry ? entry->body.value("label") : QJsonValue(QJsonValue::Null);
    }
    bool templateExists(qint64 tenantId, qint64 id)
    {
        return m_service.store().templates().find(tenantId, id).has_value();
    }
    QJsonValue templateName(qint64 tenantId, const QJsonValue& id)
    {
        // Looked up for each reply, so a renamed template shows its current name, and a removed
        // one gives null.
        const auto t =
            id.isDouble() ? m_service.store().templates().find(tenantId, storedId(id)) : std::nullopt;
        return t ? QJsonValue(t->name) : QJsonValue(QJsonValue::Null);
    }

    // SMS rules.
    HttpReply rules(RouteContext& ctx)
    {
        return listOf(ctx, ruleKind, [](const QJsonObject& r) { return r; });
    }

    // Reading goes on after an error, so the reply can name all bad fields at once. The record is
    // only fit to store when the reader has no errors.
    QJsonObject readRule(RouteContext& ctx, BodyReader& in)
    {
        QJsonObject rule{{"name", in.requiredText("name", maxNameLength)},
                         {"outer_lines_count", in.wholeNumber("outer_lines_count")},
                         {"inner_lines_count", in.wholeNumber("inner_lines_count")},
                         {"is_active", in.flag("is_active", true)},
                         {"gender_filter", in.choice("gender_filter", genders, "all")}};
        // Weekday hours are required; the weekend days below may be left out, but only as a pair.
        const auto weekdayStart = in.time("weekday_start", true);
        const auto weekdayEnd = in.time("weekday_end", true);
        checkPair(in, "weekday", weekdayStart, weekdayEnd, true);
        rule.insert("weekday_start", timeOrNull(weekdayStart));
        rule.insert("weekday_end", timeOrNull(weekdayEnd));
        for (const char* day : {"saturday", "sunday"}) {
            // The day gives the field names: "saturday" becomes saturday_start and saturday_end.
            const QString prefix = QString::fromLatin1(day);
            const auto start = in.time(prefix + "_start", false);
            const auto end = in.time(prefix + "_end", false);
            checkPair(in, prefix, start, end, false);
            rule.insert(prefix + "_start", timeOrNull(start));
            rule.insert(prefix + "_end", timeOrNull(end));
        }
        const bool lunch = in.flag("lunch_break_active", false);
        rule.insert("lunch_break_active", lunch);
        std::optional<QTime> lunchStart, lunchEnd;
        // Lunch times are read only while the break is on. When it is off, times sent along are
        // ignored and null is stored for both.
        if (lunch) {
            lunchStart = in.time("lunch_break_start", true);
            lunchEnd = in.time("lunch_break_end", true);
            checkPair(in, "lunch_break", lunchStart, lunchEnd, true);
            // All four times must be there before they are compared. The break may touch the edges
            // of the weekday hours: with 08:00 to 18:00, a break of 12:00 to 13:00 fits and one of
            // 17:30 to 18:30 does not.
            if (lunchStart && lunchEnd && weekdayStart && weekdayEnd &&
                (*lunchStart < *weekdayStart || *lunchEnd > *weekdayEnd))
                in.fail("lunch_break_start", "lunchOutsideHours");
        }
        rule.insert("lunch_break_start", timeOrNull(lunchStart));
        rule.insert("lunch_break_end", timeOrNull(lunchEnd));
        Q_UNUSED(ctx);
        return rule;
    }

    // An optional pair with one half missing gets its error on the missing field. A badly written
    // time also reads as none, so the pair is left alone when one of its fields already has an
    // error. The end must be later than the start, so 09:00 to 09:00 is refused and so is a span
    // over midnight.
    static void checkPair(BodyReader& in, const QString& prefix, const std::optional<QTime>& start,
                          const std::optional<QTime>& end, bool required)
    {
        if (!required && start.has_value() != end.has_value() && !in.errors.contains(prefix + "_start") &&
            !in.errors.contains(prefix + "_end"))
            in.fail(start ? prefix + "_end" : prefix + "_start", "timePairIncomplete");
        if (start && end && *end <= *start)
            in.fail(prefix + "_end", "timeOrder");
    }

    // Doctors.
    HttpReply doctors(RouteContext& ctx)
    {
        return listOf(ctx, doctorKind, [](const QJsonObject& d) { return d; });
    }

    QJsonObject readDoctor(RouteContext& ctx, BodyReader& in, const QJsonObject& stored)
    {
        const qint64 tenant = ctx.tenant->id;
        // The rule is optional. Passing the stored id lets an edit keep a rule that no longer
        // exists, while a newly chosen one must be a rule of this tenant.
        const auto rule = in.reference(
            "sms_rule_id", [&](qint64 id) { return store().find(tenant, ruleKind, id).has_value(); },
            stored.value("sms_rule_id"));
        return {{"name", in.requiredText("name", 150)},
                {"branch", in.optionalText("branch", maxShortText)},
                {"phone_external", in.optionalText("phone_external", 32)},
                {"phone_internal", in.optionalText("phone_internal", 32)},
                {"sms_rule_id", idOrNull(rule)},
                {"priority", in.wholeNumber("priority")},
                {"notes", in.optionalText("notes", maxBodyLength)},
                {"is_active", in.flag("is_active", true)}};
    }

    // Doctor campaigns.
    QJsonObject presentCampaign(qint64 tenant, const QJsonObject& stored)
    {
        // Works on a copy; run times and names are added for display and do not reach the stored
        // body.
        QJsonObject campaign = stored;
        const QDateTime now = m_service.now();
        const CampaignSchedule schedule = CampaignSchedule::fromCampaign(stored);
        const bool active = stored.value("is_active").toBool();
        // Runs are counted from this moment, which stampCampaign sets anew with every save.
        const QDateTime anchor =
            QDateTime::fromString(stored.value("runs_since").toString(), Qt::ISODateWithMs);
        std::optional<QDateTime> last;
        // The last run known at the latest save. It is the starting value, and also the answer for
        // a stopped campaign.
        if (const QJsonValue frozen = stored.value("last_run_frozen"); frozen.isString())
            last = QDateTime::fromString(frozen.toString(), Qt::ISODateWithMs);
        // The later run wins: with Monday 09:00 frozen and Tuesday 09:00 computed, Tuesday is
        // shown. If nothing has run since the latest save, Monday stays.
        if (active && anchor.isValid())
            if (const auto computed = schedule.lastBetween(anchor, now);
                computed && (!last || *computed > *last))
                last = computed;
        // A stopped campaign has no next run, whatever its schedule says.
        const std::optional<QDateTime> next = active ? schedule.nextAfter(now) : std::nullopt;
        // On the tenant's clock, as its schedule_time is, so the two read alike.
        const auto tenantTime = [](const QDateTime& at) {
            return QJsonValue(at.toTimeZone(tenantTimeZone()).toString(Qt::ISODateWithMs));
        };
        // stampCampaign stores this text as the frozen run and it is parsed again above, so the
        // format has to stay one that Qt::ISODateWithMs reads.
        campaign.insert("last_run_at", last ? tenantTime(*last) : QJsonValue(QJsonValue::Null));
        campaign.insert("next_run_at", next ? tenantTime(*next) : QJsonValue(QJsonValue::Null));
        const auto doctor = store().find(tenant, doctorKind, storedId(stored.value("doctor_id")));
        campaign.insert("doctor_name", doctor ? doctor->body.value("name") : QJsonValue(QJsonValue::Null));
        campaign.insert("template_name", templateName(tenant, stored.value("template_id")));
        // These fields are bookkeeping for the run times and are not part of the reply.
        for (const char* internal : {"runs_since", "last_run_frozen", "once_at"})
            campaign.remove(QLatin1String(internal));
        return campaign;
    }

    HttpReply campaigns(RouteContext& ctx)
    {
        const qint64 tenant = ctx.tenant->id;
        return listOf(ctx, campaignKind,
                      [this, tenant](const QJsonObject& c) { return presentCampaign(tenant, c); });
    }

    QJsonObject readCampaign(RouteContext& ctx, BodyReader& in, const QJsonObject& stored)
    {
        const qint64 tenant = ctx.tenant->id;
        const auto doctor = in.reference(
            "doctor_id", [&](qint64 id) { return store().find(tenant, doctorKind, id).has_value(); },
            stored.value("doctor_id"));
        // The reader treats a missing reference as none without an error, so the required check is
        // made here.
        if (!doctor && !in.errors.contains("doctor_id"))
            in.fail("doctor_id", "fieldRequired");
        const auto templateId = in.reference(
            "template_id", [&](qint64 id) { return templateExists(tenant, id); },
            stored.value("template_id"));
        const QJsonValue body = in.optionalText("custom_body", maxBodyLength);
        // Exactly one source of text is allowed: a template or a body of its own, not both and not
        // neither. A blank body counts as none.
        if (!templateId && body.isNull())
            in.fail("custom_body", "templateOrBodyRequired");
        else if (templateId && !body.isNull())
            in.fail("custom_body", "templateAndBody");
        // No sender is accepted. A newly chosen one must be approved, while the stored one passes
        // even if its approval has been withdrawn.
        const auto sender = in.reference(
            "sender_id_id", [&](qint64 id) { return approvedSender(tenant, id); },
            stored.value("sender_id_id"), "senderNotApproved");
        const QString type = in.choice("schedule_type", scheduleTypes, QString());
        if (type.isEmpty())
            in.fail("schedule_type", "fieldRequired");

        // Stays null unless the type is weekly, so days left over in a form after a change of type
        // are dropped.
        QJsonValue days = QJsonValue::Null;
        if (type == QLatin1String("weekly")) {
            QList<int> list;
            bool valid = true;
            for (const QJsonValue& day : ctx.json.value("schedule_days").toArray()) {
                // A bad entry becomes 0, which marks the whole list as invalid. Duplicates are
                // dropped and the rest is sorted: 5, 1, 5 is stored as 1, 5, and 8 gives an error.
                const int number = int(wholeNumberIn(day, 1, 7).value_or(0));
                valid = valid && number != 0;
                if (!list.contains(number))
                    list.append(number);
            }
            // A missing value or one that is not an array reads as an empty list and is refused
            // here.
            if (!valid || list.isEmpty())
                in.fail("schedule_days", "scheduleDaysInvalid");
            std::sort(list.begin(), list.end());
            QJsonArray sorted;
            for (int day : list)
                sorted.append(day);
            days = sorted;
        }
        QJsonValue dayOfMonth = QJsonValue::Null;
        if (type == QLatin1String("monthly")) {
            const QJsonValue value = ctx.json.value("schedule_day_of_month");
            // Stops at 28, a day that every month has, so that no month is skipped.
            const auto day = wholeNumberIn(value, 1, 28);
            if (!day)
                in.fail("schedule_day_of_month", "dayOfMonthInvalid");
            // The 0 stands in only after an error has been noted, and such a record is not stored.
            dayOfMonth = day.value_or(0);
        }
        const auto time = in.time("schedule_time", true);
        // Some fields are first read inside this list and can still add errors, so the caller must
        // check for errors after this function returns.
        return {{"name", in.requiredText("name", maxNameLength)},
                {"doctor_id", idOrNull(doctor)},
                {"template_id", idOrNull(templateId)},
                {"custom_body", body},
                {"sender_id_id", idOrNull(sender)},
                {"channel", in.choice("channel", channels, "sms")},
                {"schedule_type", type},
                {"schedule_days", days},
                {"schedule_day_of_month", dayOfMonth},
                {"schedule_time", timeOrNull(time)},
                {"is_active", in.flag("is_active", true)}};
    }

    // Keeps the run history across edits: runs count from when the campaign was (re)started; a stopped
    // campaign keeps its last run; a "once" campaign runs at the next occurrence of its time.
    void stampCampaign(QJsonObject* campaign, const QJsonObject& before)
    {
        // Must run on a checked record before it is stored. The record was built afresh from the
        // request and lacks the bookkeeping fields, so what should survive an edit has to be put
        // back here. On create `before` is empty.
        const QDateTime now = m_service.now();
        const bool wasActive = before.value("is_active").toBool();
        // The last run is worked out from the old body, with its old schedule and start. Only
        // last_run_at is used from the result, so tenant 0 does no harm: it affects just the
        // doctor and template names.
        const QJsonObject shownBefore = before.isEmpty() ? QJsonObject() : presentCampaign(0, before);
        if (!before.isEmpty() && shownBefore.value("last_run_at").isString())
            campaign->insert("last_run_frozen", shownBefore.value("last_run_at"));
        // Only type and time are compared; for a "once" campaign these two decide when it runs.
        const bool scheduleChanged = before.value("schedule_type") != campaign->value("schedule_type") ||
                                     before.value("schedule_time") != campaign->value("schedule_time");
        // Set on each save, so a changed schedule does not claim runs from before the change.
        // Earlier runs survive through last_run_frozen.
        campaign->insert("runs_since", isoTime(now));
        if (campaign->value("schedule_type").toString() == QLatin1String("once")) {
            // Renaming a "once" campaign keeps its planned moment, so one that has already run
            // does not run again. Changing its time or switching it back on plans a new one.
            if (!scheduleChanged && before.value("once_at").isString() && wasActive)
                campaign->insert("once_at", before.value("once_at"));
            else {
                // A copy with the type "daily" finds the next time the clock shows schedule_time:
                // at 10:00, a time of 15:00 means today and 09:00 means tomorrow. The record
                // itself keeps the type "once".
                CampaignSchedule daily = CampaignSchedule::fromCampaign(*campaign);
                daily.type = QStringLiteral("daily");
                if (const auto run = daily.nextAfter(now))
                    campaign->insert("once_at", isoTime(*run));
            }
        }
    }

    // Birthday greeting.
    QJsonArray approvedSenderChoices(qint64 tenant)
    {
        // Applies the same test as approvedSender, so the choices offered are those a save
        // accepts.
        QJsonArray list;
        for (const auto& entry : store().list(tenant, senderKind))
            if (entry.body.value("status").toString() == QLatin1String("approved"))
                list.append(QJsonObject{{"id", entry.id}, {"label", entry.body.value("label")}});
        return list;
    }

    HttpReply birthday(RouteContext& ctx)
    {
        const qint64 tenant = ctx.tenant->id;
        // Stays null until the tenant has saved a setting; the choices for the form are sent
        // either way.
        QJsonValue setting = QJsonValue::Null;
        if (const auto entry = store().single(tenant, birthdayKind)) {
            // Names are added to a copy and looked up each time, so the stored setting holds only
            // ids.
            QJsonObject shown = entry->body;
            shown.insert("template_name", templateName(tenant, shown.value("template_id")));
            shown.insert("sender_id_label", senderLabel(tenant, shown.value("sender_id_id")));
            setting = shown;
        }
        QJsonArray templates;
        for (const Template& t : m_service.store().templates().page(tenant, QString(), std::nullopt,
                                                                    std::numeric_limits<qint64>::max(), 100))
            templates.append(QJsonObject{{"id", t.id}, {"name", t.name}});
        return dataReply(
            {{"setting", setting}, {"templates", templates}, {"sender_ids", approvedSenderChoices(tenant)}});
    }

    HttpReply updateBirthday(RouteContext& ctx)
    {
        const qint64 tenant = ctx.tenant->id;
        const auto current = store().single(tenant, birthdayKind);
        // Before the first save this is an empty object, so nothing counts as stored and each id
        // and the time are checked in full.
        const QJsonObject stored = current ? current->body : QJsonObject();
        BodyReader in(ctx.json, ctx.lang);
        // While the greeting is off, it may be saved without a text or with both kinds; the checks
        // below apply only when it is on.
        const bool active = in.flag("is_active", false);
        const auto templateId = in.reference(
            "template_id", [&](qint64 id) { return templateExists(tenant, id); },
            stored.value("template_id"));
        const QJsonValue body = in.optionalText("custom_body", maxBodyLength);
        if (active && !templateId && body.isNull())
            in.fail("custom_body", "templateOrBodyRequired");
        else if (active && templateId && !body.isNull())
            in.fail("custom_body", "templateAndBody");
        const auto sender = in.reference(
            "sender_id_id", [&](qint64 id) { return approvedSender(tenant, id); },
            stored.value("sender_id_id"), "senderNotApproved");
        // Required even while the greeting is off. Both ends of the window are allowed: 07:00 and
        // 12:00 pass, 12:01 does not unless it is the stored time.
        const auto time = in.time("send_time", true);
        // A time kept from before the window was enforced may be sent back unchanged.
        if (time && timeOrNull(time) != stored.value("send_time") &&
            (*time < QTime(7, 0) || *time > QTime(12, 0)))
            in.fail("send_time", "birthdayTimeWindow");
        const QString gender = in.choice("gender_filter", genders, "all");
        if (!in.errors.isEmpty())
            return validationReply(ctx.lang, in.errors);
        // Replaces the whole stored setting. The last run date does not come from the client, so
        // it has to be carried over or a save would lose it.
        const QJsonObject setting{{"is_active", active},
                                  {"send_time", timeOrNull(time)},
                                  {"template_id", idOrNull(templateId)},
                                  {"custom_body", body},
                                  {"sender_id_id", idOrNull(sender)},
                                  {"gender_filter", gender},
                                  {"last_run_date", stored.value("last_run_date")}};
        store().putSingle(tenant, birthdayKind, setting);
        // Answers with the same shape as the GET, read back from the store.
        return birthday(ctx);
    }

    // The number passes through shownNumber with the signed-in user, so what is shown can depend
    // on who asks.
    QJsonArray birthdayContacts(const RouteContext& ctx,
                                const QList<AutomationStore::BirthdayContact>& contacts)
    {
        QJsonArray list;
        for (const auto& c : contacts)
            list.append(QJsonObject{{"name", c.name}, {"msisdn", shownNumber(*ctx.user, c.msisdn)}});
        return list;
    }

    // The birthday that falls in `year` (29 February on the 28th in other years).
    static QDate birthdayIn(const QDate& birthDate, int year)
    {
        // Someone born on 29 February 2000 is matched on 28 February in 2023 and on the 29th in
        // 2024.
        if (birthDate.month() == 2 && birthDate.day() == 29 && !QDate::isLeapYear(year))
            return QDate(year, 2, 28);
        return QDate(year, birthDate.month(), birthDate.day());
    }

    QList<AutomationStore::BirthdayContact> bornOn(qint64 tenant, const QDate& day)
    {
        QList<AutomationStore::BirthdayContact> matches;
        // The year of birth plays no part: the date is moved into the year of `day` and then
        // compared. Contacts without a valid birth date are skipped before that.
        for (const auto& c : store().contactsWithBirthDates(tenant))
            if (c.birthDate.isValid() && birthdayIn(c.birthDate, day.year()) == day)
                matches.append(c);
        return matches;
    }

    HttpReply birthdayToday(RouteContext& ctx)
    {
        // Today is taken from tenantToday, not from the date of the machine the service runs on.
        const QDate today = tenantToday(m_service.now());
        return jsonReply(200, QJsonObject{{"data", birthdayContacts(ctx, bornOn(ctx.tenant->id, today))}});
    }

    HttpReply birthdayUpcoming(RouteContext& ctx)
    {
        const QString daysText = ctx.request.query.queryItemValue("days");
        bool ok = true;
        // A missing or empty value means 30 days. Text that is not a number clears `ok` and is
        // refused, as are 0 and 366.
        const int days = daysText.isEmpty() ? 30 : daysText.toInt(&ok);
        if (!ok || days < 1 || days > maxUpcomingDays)
            return validationReply(ctx.lang, {{"days", QJsonArray{demoText(ctx.lang, "daysInvalid")}}});
        const QDate today = tenantToday(m_service.now());
        // Loaded once for the whole range; calling bornOn for each day would read the contacts
        // again up to 365 times.
        const auto contacts = store().contactsWithBirthDates(ctx.tenant->id);
        QJsonArray list;
        // Starts tomorrow, as birthdayToday covers today; with 30 days the last one is today plus
        // 30. Days without a birthday are left out of the list.
        for (int offset = 1; offset <= days; ++offset) {
            const QDate day = today.addDays(offset);
            QList<AutomationStore::BirthdayContact> matches;
            // Compares in the year of `day`, not of today, so a range that crosses New Year still
            // finds the January birthdays.
            for (const auto& c : contacts)
                if (c.birthDate.isValid() && birthdayIn(c.birthDate, day.year()) == day)
                    matches.append(c);
            if (!matches.isEmpty())
                list.append(QJsonObject{{"date", day.toString(Qt::ISODate)},
                                        {"contacts", birthdayContacts(ctx, matches)}});
        }
        return jsonReply(200, QJsonObject{{"data", list}});
    }

    // The shared shape of the three collections.
    HttpReply listOf(RouteContext& ctx, const QString& kind,
                     const std::function<QJsonObject(const QJsonObject&)>& show)
    {
        QJsonArray list;
        // The id is added after `show` has run, so a function that shows a record neither gets nor
        // needs it.
        for (const auto& entry : store().list(ctx.tenant->id, kind))
            list.append(withId(show(entry.body), entry.id));
        return jsonReply(200, QJsonObject{{"data", list}});
    }

    using Reader = std::function<QJsonObject(RouteContext&, BodyReader&, const QJsonObject& stored)>;
    using Shower = std::function<QJsonObject(qint64 tenant, const QJsonObject&)>;

    HttpReply create(RouteContext& ctx, const QString& kind, const Reader& read, const Shower& show)
    {
        BodyReader in(ctx.json, ctx.lang);
        // Nothing is stored yet, so the reader gets an empty body and every reference has to name
        // an existing record.
        QJsonObject record = read(ctx, in, {});
        if (!in.errors.isEmpty())
            return validationReply(ctx.lang, in.errors);
        // Only campaigns have a run history. Stamping comes after the checks and before the
        // insert, so the stored body already holds its start time.
        if (kind == campaignKind)
            stampCampaign(&record, {});
        const qint64 id = store().insert(ctx.tenant->id, kind, record);
        // Shown from the record just stored, with the new id added and status 201.
        return dataReply(withId(show(ctx.tenant->id, record), id), 201);
    }

    HttpReply update(RouteContext& ctx, const QString& kind, const Reader& read, const Shower& show)
    {
        // The route lets through at most 18 digits, which always fit into a qint64.
        const qint64 id = ctx.captures[0].toLongLong();
        // Looked up within the caller's tenant, so the id of another tenant's record is answered
        // as not found.
        const auto stored = store().find(ctx.tenant->id, kind, id);
        if (!stored)
            return problemReply(ctx.lang, Problem::NotFound);
        BodyReader in(ctx.json, ctx.lang);
        // The new record replaces the old body as a whole. An optional field missing from the
        // request falls back to its default or null instead of keeping its old value; the stored
        // body only serves the checks.
        QJsonObject record = read(ctx, in, stored->body);
        if (!in.errors.isEmpty())
            return validationReply(ctx.lang, in.errors);
        // Needs the old body, so it runs before the store is updated.
        if (kind == campaignKind)
            stampCampaign(&record, stored->body);
        store().update(ctx.tenant->id, kind, id, record);
        return dataReply(withId(show(ctx.tenant->id, record), id));
    }

    HttpReply remove(RouteContext& ctx, const QString& kind)
    {
        const qint64 id = ctx.captures[0].toLongLong();
        // The store reports whether there was such a record, so deleting it a second time gives
        // not found.
        if (!store().remove(ctx.tenant->id, kind, id))
            return problemReply(ctx.lang, Problem::NotFound);
        return dataReply({{"id", id}, {"deleted", true}});
    }

private:
    DemoService& m_service;
};

// Registers the four routes of one collection. `read` and `show` are copied into the handlers, so
// they may only capture what lives as long as the router, such as the shared routes object.
void addCollection(Router& router, const std::shared_ptr<AutomationRoutes>& routes, const QString& path,
                   const QString& kind, AutomationRoutes::Reader read, AutomationRoutes::Shower show,
                   RouteHandler list)
{
    // The limit of 18 digits keeps the id below the largest qint64, about 9.2 times 10 to the
    // 18th.
    const QString item = path + QStringLiteral("/([0-9]{1,18})");
    router.add("GET", path, Access::Panel, std::move(list));
    router.add("POST", path, Access::Panel,
               [routes, kind, read, show](RouteContext& c) { return routes->create(c, kind, read, show); });
    router.add("PUT", item, Access::Panel,
               [routes, kind, read, show](RouteContext& c) { return routes->update(c, kind, read, show); });
    router.add("DELETE", item, Access::Panel,
               [routes, kind](RouteContext& c) { return routes->remove(c, kind); });
}

} // namespace

void addAutomationRoutes(Router& router, DemoService& service)
{
    // Shared by all the handlers below, which together keep it alive after this function returns.
    auto routes = std::make_shared<AutomationRoutes>(service);
    // For rules and doctors, whose reply is the stored body plus the id.
    const AutomationRoutes::Shower asStored = [](qint64, const QJsonObject& record) { return record; };
    // A rule refers to no other record, so its reader has no use for the stored body.
    addCollection(
        router, routes, "/v1/panel/rules", ruleKind,
        [routes](RouteContext& c, BodyReader& in, const QJsonObject&) { return routes->readRule(c, in); },
        asStored, [routes](RouteContext& c) { return routes->rules(c); });
    addCollection(
        router, routes, "/v1/panel/doctors", doctorKind,
        [routes](RouteContext& c, BodyReader& in, const QJsonObject& stored) {
            return routes->readDoctor(c, in, stored);
        },
        asStored, [routes](RouteContext& c) { return routes->doctors(c); });
    // Campaigns are shown through presentCampaign in lists and after a save alike, so the run
    // times and names are there in both and the bookkeeping fields in neither.
    addCollection(
        router, routes, "/v1/panel/campaigns", campaignKind,
        [routes](RouteContext& c, BodyReader& in, const QJsonObject& stored) {
            return routes->readCampaign(c, in, stored);
        },
        [routes](qint64 tenant, const QJsonObject& record) {
            return routes->presentCampaign(tenant, record);
        },
        [routes](RouteContext& c) { return routes->campaigns(c); });
    // Sender IDs can only be read here; no route in this function creates or approves one.
    router.add("GET", "/v1/panel/sender-ids", Access::Panel,
               [routes](RouteContext& c) { return routes->senderIds(c); });
    // The greeting is a single setting per tenant, so its routes carry no id and a PUT also
    // creates it.
    router.add("GET", "/v1/panel/birthday", Access::Panel,
               [routes](RouteContext& c) { return routes->birthday(c); });
    router.add("PUT", "/v1/panel/birthday", Access::Panel,
               [routes](RouteContext& c) { return routes->updateBirthday(c); });
    router.add("GET", "/v1/panel/birthday/today", Access::Panel,
               [routes](RouteContext& c) { return routes->birthdayToday(c); });
    router.add("GET", "/v1/panel/birthday/upcoming", Access::Panel,
               [routes](RouteContext& c) { return routes->birthdayUpcoming(c); });
}

} // namespace kalvento::demo
