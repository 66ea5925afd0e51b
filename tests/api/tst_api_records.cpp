/*
 * Checks how JSON values become dates, users, tenants and pages, and how instants, path segments
 * and optional body fields are written for sending. Most checks are tables: a function ending in
 * _data lists the rows, and the function of the same name runs once for each row. The process time
 * zone is shared state, set again before each run, so that the expected local times hold on any
 * computer. Bodies are written as JSON text, turned into objects by one helper and handed to the
 * reader under test. The rows also fix where a reader falls back to a default and where it throws
 * RecordReadError.
 */
#include "ApiDates.h"
#include "ApiPaths.h"
#include "ApiUser.h"
#include "PaginatedResponse.h"
#include "RecordReadError.h"

#include <QJsonDocument>
#include <QtTest>

#include <ctime>

using namespace kalvento;

namespace {
// Sets the computer's zone for this process, as a POSIX TZ value.
void useTimeZone(const char* zone)
{
    // The C library keeps the zone it read earlier, so tzset() must follow the change for local
    // times to use the new value.
    qputenv("TZ", zone);
    tzset();
}

// Text that does not parse, or whose top level is not an object, gives an empty object instead of
// an error. A typing mistake in a test body therefore shows up as missing fields.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Brings a time to one fixed form in UTC with milliseconds, so that rows can compare plain text.
// An absent value gives an empty string, which the tables use for "no time".
QString utc(const std::optional<QDateTime>& value)
{
    return value ? value->toUTC().toString(Qt::ISODateWithMs) : QString();
}
} // namespace

// Qt Test pairs each function with its _data function by name alone, so the two must be renamed
// together.
class ApiRecordsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row, not once for the class. This undoes the zone that a sentInstants row
    // leaves behind; the sign in these zone names is reversed, so minus three means UTC+3.
    void init() { useTimeZone("Etc/GMT-3"); } // three hours ahead of UTC
    void cleanupTestCase() { qunsetenv("TZ"); }

    void timestampParsing_data();
    void timestampParsing();
    void shownTimes_data();
    void shownTimes();
    void shownDays_data();
    void shownDays();
    void timesInTheirZone_data();
    void timesInTheirZone();
    void sentInstants_data();
    void sentInstants();
    void users_data();
    void users();
    void userWithoutUsableId_data();
    void userWithoutUsableId();
    void tenants_data();
    void tenants();
    void pagesWithConverter();
    void pathsAndQueries();
};

void ApiRecordsTest::timestampParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("instant"); // UTC; empty when it must not parse

    QTest::newRow("extended utc") << "2025-03-05T11:07:00Z"
                                  << "2025-03-05T11:07:00.000Z";
    QTest::newRow("basic utc") << "20250305T110700Z"
                               << "2025-03-05T11:07:00.000Z";
    // A blank may stand in place of the T between date and time.
    QTest::newRow("blank separator") << "2025-03-05 11:07:00Z"
                                     << "2025-03-05T11:07:00.000Z";
    QTest::newRow("comma fraction") << "2025-03-05T11:07:00,5Z"
                                    << "2025-03-05T11:07:00.500Z";
    // Digits after the third are cut, not rounded: .987654321 gives .987, where rounding would
    // give .988.
    QTest::newRow("long fraction cut") << "2025-03-05T11:07:00.987654321Z"
                                       << "2025-03-05T11:07:00.987Z";
    // Thirteen fraction digits do not fit a 32-bit integer, so the fraction cannot be read whole
    // into an int before it is cut to .923.
    QTest::newRow("fraction longer than an int holds") << "2025-03-01T09:30:00.9233685478770Z"
                                                       << "2025-03-01T09:30:00.923Z";
    QTest::newRow("hour only offset") << "2025-03-05T14:07+03"
                                      << "2025-03-05T11:07:00.000Z";
    QTest::newRow("offset without colon") << "2025-03-05T14:07:00+0300"
                                          << "2025-03-05T11:07:00.000Z";
    // A negative offset is added to reach UTC: 08:37 plus 2:30 is 11:07.
    QTest::newRow("negative half hour offset") << "2025-03-05T08:37:00-02:30"
                                               << "2025-03-05T11:07:00.000Z";
    QTest::newRow("hours only") << "2025-03-05T11Z"
                                << "2025-03-05T11:00:00.000Z";
    // Covers a lower case t as well as the z, and a time without seconds.
    QTest::newRow("lower case z") << "2025-03-05t11:07z"
                                  << "2025-03-05T11:07:00.000Z";
    // Depends on the zone set in init(): 14:07 local less three hours is 11:07 UTC.
    QTest::newRow("no zone is local") << "2025-03-05T14:07:00"
                                      << "2025-03-05T11:07:00.000Z";
    // Midnight on 5 March, three hours ahead of UTC, is still 21:00 on 4 March there.
    QTest::newRow("date only is local midnight") << "2025-03-05"
                                                 << "2025-03-04T21:00:00.000Z";
    QTest::newRow("month 13") << "2025-13-01T00:00Z"
                              << "";
    // A day that does not exist must be refused, not rolled over into March.
    QTest::newRow("february 30") << "2025-02-30"
                                 << "";
    QTest::newRow("hour 25") << "2025-03-05T25:00Z"
                             << "";
    QTest::newRow("offset 24 hours") << "2025-03-05T11:07+24:00"
                                     << "";
    // The whole text has to match; a valid beginning is not enough.
    QTest::newRow("trailing text") << "2025-03-05T11:07:00Z later"
                                   << "";
    QTest::newRow("fraction without digits") << "2025-03-05T11:07:00.Z"
                                             << "";
    QTest::newRow("word") << "soon"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("short year") << "25-03-05"
                                << "";
}

void ApiRecordsTest::timestampParsing()
{
    QFETCH(QString, text);
    QTEST(utc(parseIso8601(text)), "instant");
}

void ApiRecordsTest::shownTimes_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("shown"); // invalid: absent

    QTest::newRow("utc shown three hours ahead")
        << QJsonValue("2025-03-05T11:07:00Z") << QVariant("05.03.2025 14:07");
    // 00:05:59 UTC is 03:05:59 local. The seconds are dropped, not rounded up to 03:06.
    QTest::newRow("padded and trimmed")
        << QJsonValue("  2025-01-02T00:05:59+00:00 ") << QVariant("02.01.2025 03:05");
    QTest::newRow("blank") << QJsonValue("   ") << QVariant();
    // Only text is shown. A number gives no value, even though it is not empty.
    QTest::newRow("number") << QJsonValue(1741172820) << QVariant();
    QTest::newRow("null") << QJsonValue() << QVariant();
    // Text that is not a time is still shown, without its surrounding blanks, so the reader sees
    // what the service sent.
    QTest::newRow("word kept") << QJsonValue(" soon ") << QVariant("soon");
}

void ApiRecordsTest::shownTimes()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, shown);
    const auto text = formatApiTime(value);
    // Presence is compared first, so an absent result cannot pass for an empty text, and the value
    // is read only when there is one.
    QCOMPARE(text.has_value(), shown.isValid());
    if (text)
        QCOMPARE(*text, shown.toString());
}

void ApiRecordsTest::shownDays_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("shown"); // invalid: absent

    // A date alone is only rearranged and gets no clock time.
    QTest::newRow("calendar day") << QJsonValue(" 2026-05-03 ") << QVariant("03.05.2026");
    // A value with a time of day is shown as formatApiTime shows it, moved to local time: 11:07
    // UTC becomes 14:07.
    QTest::newRow("timestamp") << QJsonValue("2025-03-05T11:07:00Z") << QVariant("05.03.2025 14:07");
    // Looks like a date but names no real day, so it comes back as written.
    QTest::newRow("no such day kept") << QJsonValue("2026-02-30") << QVariant("2026-02-30");
    QTest::newRow("blank") << QJsonValue("") << QVariant();
    QTest::newRow("number") << QJsonValue(20260503) << QVariant();
}

void ApiRecordsTest::shownDays()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, shown);
    const auto text = formatApiDay(value);
    QCOMPARE(text.has_value(), shown.isValid());
    if (text)
        QCOMPARE(*text, shown.toString());
}

void ApiRecordsTest::timesInTheirZone_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("shown"); // invalid: absent

    // Whatever the computer's zone: the clock the service wrote, and which one it is.
    QTest::newRow("tenant offset") << QJsonValue("2025-03-05T14:07:00.000+03:00")
                                   << QVariant("05.03.2025 14:07 UTC+03:00");
    // A zero offset is labelled plain UTC, without +00:00, and the clock stays at 11:07 although
    // the process zone is three hours ahead.
    QTest::newRow("utc") << QJsonValue("2025-03-05T11:07:00Z") << QVariant("05.03.2025 11:07 UTC");
    QTest::newRow("negative half hour")
        << QJsonValue("2025-03-05T05:37:00-05:30") << QVariant("05.03.2025 05:37 UTC-05:30");
    // Without an offset the zone is unknown, so none is claimed.
    QTest::newRow("no offset, unlabelled") << QJsonValue("2025-03-05T11:07") << QVariant("05.03.2025 11:07");
    QTest::newRow("blank") << QJsonValue(" ") << QVariant();
    QTest::newRow("word kept") << QJsonValue(" soon ") << QVariant("soon");
}

void ApiRecordsTest::timesInTheirZone()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, shown);
    const auto text = formatApiTimeInItsZone(value);
    QCOMPARE(text.has_value(), shown.isValid());
    if (text)
        QCOMPARE(*text, shown.toString());
}

void ApiRecordsTest::sentInstants_data()
{
    // Qt Test calls this function before init() and before the row's zone is set. The local column
    // therefore only carries a date and a clock time; the test gives them their zone.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QString>("sent");

    QTest::newRow("one hour ahead") << QByteArray("Etc/GMT-1") << QDateTime(QDate(2025, 3, 1), QTime(12, 0))
                                    << "2025-03-01T11:00:00.000Z";
    // Etc/GMT+5 is five hours behind UTC, so 20:00:01.042 on 31 December becomes 01:00:01.042 on 1
    // January of the next year.
    QTest::newRow("milliseconds kept")
        << QByteArray("Etc/GMT+5") << QDateTime(QDate(2025, 12, 31), QTime(20, 0, 1, 42))
        << "2026-01-01T01:00:01.042Z";
}

void ApiRecordsTest::sentInstants()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, local);
    // The zone stays changed after this function ends; init() sets it back before the next run.
    useTimeZone(zone.constData());
    // Rebuild the local time after the zone change so that it is read in the new zone.
    const QDateTime inZone(local.date(), local.time(), Qt::LocalTime);
    QTEST(apiInstant(inZone), "sent");
}

void ApiRecordsTest::users_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("id");
    // An invalid QVariant means the user has no tenant id, which is different from an id of 0.
    QTest::addColumn<QVariant>("tenantId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("superAdmin");
    QTest::addColumn<bool>("twoFactorEnabled");
    QTest::addColumn<bool>("setupRequired");
    QTest::addColumn<QString>("consentAt");
    QTest::addColumn<QString>("tenantStatus"); // empty: no tenant

    // The next row holds the same user and tenant without the outer data object and must give the
    // same result. The tenant id arrives as text and is read as the number 9.
    QTest::newRow("wrapped in data")
        << QByteArray(
               R"({"data":{"user":{"id":5,"tenant_id":"9","name":"Ayşe","email":"a@x","role":"admin","two_factor_enabled":true,"kvkk_consent_at":"2025-01-01T00:00:00Z"},"tenant":{"id":9,"status":"active"}}})")
        << qint64(5) << QVariant(9) << "Ayşe"
        << "admin" << false << true << false << "2025-01-01T00:00:00.000Z"
        << "active";
    QTest::newRow("top level")
        << QByteArray(
               R"({"user":{"id":5,"tenant_id":"9","name":"Ayşe","email":"a@x","role":"admin","two_factor_enabled":true,"kvkk_consent_at":"2025-01-01T00:00:00Z"},"tenant":{"id":9,"status":"active"}})")
        << qint64(5) << QVariant(9) << "Ayşe"
        << "admin" << false << true << false << "2025-01-01T00:00:00.000Z"
        << "active";
    // With neither data nor user present, the body itself is the user. A missing role reads as
    // viewer, and missing flags read as false.
    QTest::newRow("bare user, defaults") << QByteArray(R"({"id":"42"})") << qint64(42) << QVariant() << ""
                                         << "viewer" << false << false << false << ""
                                         << "";
    // Fractions are cut toward zero, so 42.9 gives 42 and -3.7 gives -3, not -4. A numeric name
    // becomes text, but a flag written as the text "true" does not count as true.
    QTest::newRow("fractional id truncated, number name")
        << QByteArray(R"({"id":42.9,"name":5,"tenant_id":-3.7,"two_factor_enabled":"true"})") << qint64(42)
        << QVariant(-3) << "5"
        << "viewer" << false << false << false << ""
        << "";
    QTest::newRow("super admin by role")
        << QByteArray(R"({"id":1,"role":"super_admin"})") << qint64(1) << QVariant() << ""
        << "super_admin" << true << false << false << ""
        << "";
    // An explicit false overrules the role; the role decides only when no boolean flag is given,
    // as in the row before.
    QTest::newRow("flag beats role") << QByteArray(R"({"id":1,"role":"super_admin","is_super_admin":false})")
                                     << qint64(1) << QVariant() << ""
                                     << "super_admin" << false << false << false << ""
                                     << "";
    QTest::newRow("flag as text ignored")
        << QByteArray(R"({"id":1,"role":"admin","is_super_admin":"true"})") << qint64(1) << QVariant() << ""
        << "admin" << false << false << false << ""
        << "";
    // The flag beside the user object overrules the one inside it: true outside and false inside
    // gives true.
    QTest::newRow("envelope flag wins")
        << QByteArray(
               R"({"data":{"two_factor_setup_required":true,"user":{"id":1,"two_factor_setup_required":false}}})")
        << qint64(1) << QVariant() << ""
        << "viewer" << false << false << true << ""
        << "";
    QTest::newRow("user flag alone") << QByteArray(R"({"id":1,"two_factor_setup_required":true})")
                                     << qint64(1) << QVariant() << ""
                                     << "viewer" << false << false << true << ""
                                     << "";
    // Neither a consent time that cannot be read nor a tenant of the wrong type makes the whole
    // user fail; both are just absent.
    QTest::newRow("unparseable consent, tenant not an object")
        << QByteArray(R"({"data":{"user":{"id":1,"kvkk_consent_at":"yesterday"},"tenant":"acme"}})")
        << qint64(1) << QVariant() << ""
        << "viewer" << false << false << false << ""
        << "";
}

void ApiRecordsTest::users()
{
    QFETCH(QByteArray, body);
    const ApiUser user = ApiUser::fromMeResponse(object(body));
    QTEST(user.id, "id");
    QTEST(user.tenantId ? QVariant(*user.tenantId) : QVariant(), "tenantId");
    QTEST(user.name, "name");
    QTEST(user.role, "role");
    QTEST(user.isSuperAdmin, "superAdmin");
    QTEST(user.twoFactorEnabled, "twoFactorEnabled");
    QTEST(user.twoFactorSetupRequired, "setupRequired");
    QTEST(utc(user.kvkkConsentAt), "consentAt");
    // A tenant that lacks a status reads as "unknown", so an empty text here stands for no tenant.
    QTEST(user.tenant ? user.tenant->status : QString(), "tenantStatus");
}

// The id is the one field without a fallback: a user must not be built without a number, or a text
// holding one.
void ApiRecordsTest::userWithoutUsableId_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("missing") << QByteArray(R"({"name":"x"})");
    QTest::newRow("text") << QByteArray(R"({"id":"x"})");
    QTest::newRow("flag") << QByteArray(R"({"id":true})");
    QTest::newRow("null") << QByteArray(R"({"data":{"user":{"id":null}}})");
}

void ApiRecordsTest::userWithoutUsableId()
{
    QFETCH(QByteArray, body);
    // Caught by hand because the message is compared too. Should nothing be thrown, QFAIL ends the
    // test; an exception of another type is not caught here.
    try {
        ApiUser::fromMeResponse(object(body));
        QFAIL("a user without id was read");
    } catch (const RecordReadError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Kullanıcı yanıtında id alanı yok."));
    }
}

void ApiRecordsTest::tenants_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<bool>("suspendedOrClosed");
    QTest::addColumn<bool>("pending");

    QTest::newRow("no status") << QByteArray(R"({"id":3})") << qint64(3) << "unknown" << QVariant() << false
                               << false;
    QTest::newRow("text id") << QByteArray(R"({"id":"7","name":"Acme"})") << qint64(7) << "unknown"
                             << QVariant("Acme") << false << false;
    // Unlike a user, a tenant without a usable id is still read, with id 0, and its status still
    // counts.
    QTest::newRow("no id") << QByteArray(R"({"status":"suspended"})") << qint64(0) << "suspended"
                           << QVariant() << true << false;
    QTest::newRow("bad text id") << QByteArray(R"({"id":"seven","status":"closed"})") << qint64(0) << "closed"
                                 << QVariant() << true << false;
    // Again cut toward zero, -7.8 to -7. Pending approval is kept apart from suspended or closed.
    QTest::newRow("fractional id") << QByteArray(R"({"id":-7.8,"status":"pending_approval","name":12})")
                                   << qint64(-7) << "pending_approval" << QVariant("12") << false << true;
}

void ApiRecordsTest::tenants()
{
    QFETCH(QByteArray, json);
    const ApiTenant tenant = ApiTenant::fromJson(object(json));
    QTEST(tenant.id, "id");
    QTEST(tenant.status, "status");
    QTEST(tenant.name ? QVariant(*tenant.name) : QVariant(), "name");
    QTEST(tenant.isSuspendedOrClosed(), "suspendedOrClosed");
    QTEST(tenant.isPendingApproval(), "pending");
}

void ApiRecordsTest::pagesWithConverter()
{
    // The page reader calls this for each element of data, so the page holds plain ids instead of
    // records.
    const auto ids = [](const QJsonObject& o) { return o.value("id").toInteger(); };
    const auto page = PaginatedResponse<qint64>::fromJson(
        object(
            R"({"data":[{"id":4},{"id":5}],"meta":{"next_cursor":"n","prev_cursor":null,"has_more":true,"per_page":2}})"),
        ids);
    QCOMPARE(page.data, (QList<qint64>{4, 5}));
    QCOMPARE(page.nextCursor, QStringLiteral("n"));
    // A JSON null cursor reads as absent, not as an empty text.
    QCOMPARE(page.prevCursor, std::nullopt);
    QCOMPARE(page.hasMore, true);
    QCOMPARE(page.perPage, 2);

    // Paging fields are read strictly: per_page 2.5 throws, while a fractional user id is cut. The
    // other bodies hold an object as data, a number as cursor and a text as meta.
    for (const QByteArray& bad :
         {QByteArray(R"({"data":{"id":4}})"), QByteArray(R"({"meta":{"next_cursor":5}})"),
          QByteArray(R"({"meta":{"per_page":2.5}})"), QByteArray(R"({"meta":"x"})")})
        QVERIFY_THROWS_EXCEPTION(RecordReadError, PaginatedResponse<qint64>::fromJson(object(bad), ids));
}

void ApiRecordsTest::pathsAndQueries()
{
    // The slash is escaped, so a value cannot add a path level of its own. The é is written as its
    // two UTF-8 bytes, C3 and A9, and the tilde stays as it is.
    QCOMPARE(segment("a/b?c#d é~"), QStringLiteral("a%2Fb%3Fc%23d%20%C3%A9~"));
    QCOMPARE(withId("/v1/panel/reseller/transfers", 9, "reverse"),
             QStringLiteral("/v1/panel/reseller/transfers/9/reverse"));
    QJsonObject body;
    // An absent value must leave the key out altogether; a null entry would make the comparison
    // below fail.
    putOptional(body, "originator", std::optional<QString>());
    putOptional(body, "scheduled_at", std::optional<QString>("2025-03-01T11:00:00.000Z"));
    QCOMPARE(body, (QJsonObject{{"scheduled_at", "2025-03-01T11:00:00.000Z"}}));
}

QTEST_GUILESS_MAIN(ApiRecordsTest)
#include "tst_api_records.moc"
