#include "AuditEvents.h"
#include "PanelFixture.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento;

// The audit event table and how one event is shown.
class AuditEventsTest : public QObject {
    Q_OBJECT

private slots:
    // The label by the exact value, the colour by how the value begins.
    void labelsAndHues_data()
    {
        // An empty labelKey in a row means the action has no label of its own. The hue is always
        // given, since an action that matches nothing still gets grey.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("labelKey");
        QTest::addColumn<QString>("hue");
        QTest::newRow("sms.sent") << "sms.sent"
                                  << "auditActionSmsSent"
                                  << "blue";
        // Not in the label table, yet blue: the hue needs the prefix alone, so a new kind of SMS
        // event has its colour at once.
        QTest::newRow("unlisted sms.") << "sms.bounced"
                                       << ""
                                       << "blue";
        QTest::newRow("contact.deleted") << "contact.deleted"
                                         << "auditActionContactDeleted"
                                         << "teal";
        QTest::newRow("template.deleted") << "template.deleted"
                                          << "auditActionTemplateDeleted"
                                          << "purple";
        QTest::newRow("kvkk.revoked") << "kvkk.revoked"
                                      << "auditActionKvkkRevoked"
                                      << "deepOrange";
        QTest::newRow("token.created") << "token.created"
                                       << "auditActionTokenCreated"
                                       << "indigo";
        QTest::newRow("webhook.updated") << "webhook.updated"
                                         << "auditActionWebhookUpdated"
                                         << "cyan";
        QTest::newRow("2fa.enabled") << "2fa.enabled"
                                     << "auditAction2faEnabled"
                                     << "green";
        QTest::newRow("user.removed") << "user.removed"
                                      << "auditActionUserRemoved"
                                      << "brown";
        // This prefix ends in an underscore, not a dot, so it covers both
        // tenant_switcher.acting_as and tenant_created.
        QTest::newRow("tenant_ prefix") << "tenant_switcher.acting_as"
                                        << "auditActionTenantSwitcherActingAs"
                                        << "deepPurple";
        QTest::newRow("unlisted tenant_") << "tenant_created"
                                          << ""
                                          << "deepPurple";
        // The key is shorter than the action, without "message", so keys cannot be derived from
        // the action by a rule.
        QTest::newRow("scheduled") << "scheduled_message.cancelled"
                                   << "auditActionScheduledCancelled"
                                   << "amber";
        QTest::newRow("login") << "login"
                               << "auditActionLogin"
                               << "greyDark";
        QTest::newRow("logout") << "logout"
                                << "auditActionLogout"
                                << "greyDark";
        // login and logout are matched whole, unlike the prefixes: login.failed merely begins with
        // one and stays grey.
        QTest::newRow("login is exact") << "login.failed"
                                        << ""
                                        << "grey";
        // The dot belongs to the prefix, so "sms" alone does not match "sms.".
        QTest::newRow("prefix without dot") << "sms"
                                            << ""
                                            << "grey";
        // Matching is case-sensitive for the label and the hue alike.
        QTest::newRow("case differs") << "SMS.sent"
                                      << ""
                                      << "grey";
        // The reverse of sms.bounced: a label exists, but no prefix gives a colour.
        QTest::newRow("export.downloaded") << "export.downloaded"
                                           << "auditActionExportDownloaded"
                                           << "grey";
        QTest::newRow("unknown") << "unknown"
                                 << ""
                                 << "grey";
    }

    void labelsAndHues()
    {
        QFETCH(QString, action);
        QFETCH(QString, labelKey);
        QFETCH(QString, hue);
        QCOMPARE(auditEvents::labelKey(action), labelKey);
        QCOMPARE(auditEvents::hue(action), hue);
    }

    void everyLabelKeyIsInTheCatalogue()
    {
        kalvento::test::PanelFixture f; // loads the catalogue
        for (const char* action : {"contact.deleted", "template.deleted", "scheduled_message.cancelled",
                                   "login", "export.downloaded"}) {
            const QString key = auditEvents::labelKey(action);
            // qtTrId returns the id itself when it finds no translation, so getting the key back
            // means that it is missing. An action without a label fails here too, as its empty key
            // comes back empty.
            QVERIFY2(qtTrId(key.toLatin1().constData()) != key, qPrintable(key));
        }
    }

    void entityTypeShowsItsLastPart()
    {
        // What follows the last backslash is kept: the whole name when there is none, nothing when
        // the name ends in one.
        QCOMPARE(auditEvents::entityShortName("App\\Models\\Contact"), QString("Contact"));
        QCOMPARE(auditEvents::entityShortName("Template"), QString("Template"));
        QCOMPARE(auditEvents::entityShortName("App\\Models\\"), QString(""));
        // The detail carries both forms, the short name and the full one as it was received.
        const QVariantMap detail = auditEvents::presentDetail({{"entity_type", "App\\Models\\Contact"}});
        QCOMPARE(detail["entityShort"].toString(), QString("Contact"));
        QCOMPARE(detail["entityType"].toString(), QString("App\\Models\\Contact"));
    }

    void payloadIsIndentedByTwo()
    {
        // The members are given out of order on purpose: QJsonObject keeps its keys sorted, so the
        // text begins with ids. Qt's own indented JSON uses four blanks for each level, where two
        // are expected here.
        const QJsonObject payload{
            {"recipients", 3}, {"meta", QJsonObject{{"originator", "KALVENTO"}}}, {"ids", QJsonArray{1, 2}}};
        QCOMPARE(auditEvents::prettyPayload(payload), QString("{\n"
                                                              "  \"ids\": [\n"
                                                              "    1,\n"
                                                              "    2\n"
                                                              "  ],\n"
                                                              "  \"meta\": {\n"
                                                              "    \"originator\": \"KALVENTO\"\n"
                                                              "  },\n"
                                                              "  \"recipients\": 3\n"
                                                              "}"));
        // JSON null and an absent value look the same to the reader, a dash.
        QCOMPARE(auditEvents::prettyPayload(QJsonValue()), QString("-"));
        QCOMPARE(auditEvents::prettyPayload(QJsonValue(QJsonValue::Undefined)), QString("-"));
        // Halving the indentation must not touch blanks that belong to a value, so a string that
        // begins with two keeps both. Single values are written as JSON too, the string with its
        // quotes.
        QCOMPARE(auditEvents::prettyPayload(QJsonValue("  two  blanks")), QString("\"  two  blanks\""));
        QCOMPARE(auditEvents::prettyPayload(QJsonValue(5)), QString("5"));
    }

    void missingMembersHaveTheirStandIns()
    {
        // With nothing in the event, time and ip become a dash, while the user and the short
        // entity name stay empty.
        const QVariantMap row = auditEvents::presentRow({});
        QCOMPARE(row["labelText"].toString(), QString("unknown"));
        QCOMPARE(row["hue"].toString(), QString("grey"));
        QCOMPARE(row["user"].toString(), QString()); // the view says "System"
        QCOMPARE(row["time"].toString(), QString("-"));
        QCOMPARE(row["ip"].toString(), QString("-"));
        QCOMPARE(row["entityShort"].toString(), QString());
        const QVariantMap detail =
            auditEvents::presentDetail({{"entity_id", 42}, {"created_at", "yesterday"}});
        QVERIFY(detail["hasEntityId"].toBool());
        QCOMPARE(detail["entityId"].toString(), QString("42"));
        QCOMPARE(detail["time"].toString(), QString("yesterday")); // not a time: shown unchanged
        QCOMPARE(detail["entityType"].toString(), QString("-"));
        // An id that is present but null counts as no id.
        QVERIFY(!auditEvents::presentDetail({{"entity_id", QJsonValue()}})["hasEntityId"].toBool());
    }

    void timesAreLocal()
    {
        // 06:07 UTC is 09:07 in Istanbul. The row shows the time to the minute, without the
        // seconds.
        kalvento::test::useTimeZone("Europe/Istanbul");
        QCOMPARE(auditEvents::presentRow({{"created_at", "2025-03-05T06:07:00Z"}})["time"].toString(),
                 QString("05.03.2025 09:07"));
        qunsetenv("TZ");
    }
};

QTEST_GUILESS_MAIN(AuditEventsTest)
#include "tst_audit_events.moc"
