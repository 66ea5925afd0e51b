#include "PanelFixture.h"
#include "RichTextItems.h"
#include "ScreenHarness.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// Every text field a list or detail shows, filled with markup: a record named like this must reach
// the screen as these characters, never as an image fetched or bold type.
QJsonObject markupRecord(int id, const QString& markup)
{
    QJsonObject record{{"id", id}};
    for (const char* key :
         {"name",       "title",       "body",      "content", "message",       "sender",
          "sender_id",  "description", "notes",     "keyword", "reply",         "province",
          "sector",     "user",        "user_name", "action",  "entity",        "entity_type",
          "ip_address", "email",       "specialty", "clinic",  "template_name", "campaign_name"})
        record.insert(QLatin1String(key), markup);
    record.insert("msisdn", "905321234567");
    record.insert("active", true);
    record.insert("variables", QJsonArray{});
    return record;
}

struct ScreenCase {
    QString screen;
    QStringList listPaths;
};

// Text items whose format lets Qt read markup, with what they show.
struct Offender {
    QString item;
    QString text;
};

void collectTexts(QQuickItem* item, QList<QQuickItem*>& found)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collectTexts(child, found);
}

QString describe(QQuickItem* item)
{
    QStringList path;
    for (QQuickItem* at = item; at && path.size() < 4; at = at->parentItem())
        path.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                : at->objectName());
    return path.join(" > ");
}

} // namespace

class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useTimeZone("Europe/Istanbul"); }

    void receivedMarkupStaysText_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("templates") << "Messaging/TemplatesScreen" << QStringList{"/v1/panel/templates"};
        QTest::newRow("contacts") << "Contacts/ContactsScreen" << QStringList{"/v1/panel/contacts"};
        QTest::newRow("rules") << "Automation/SmsRulesScreen" << QStringList{"/v1/panel/rules"};
        QTest::newRow("doctors") << "Automation/DoctorsScreen"
                                 << QStringList{"/v1/panel/doctors", "/v1/panel/rules"};
        QTest::newRow("doctor campaigns") << "Automation/DoctorCampaignsScreen"
                                          << QStringList{"/v1/panel/campaigns", "/v1/panel/doctors",
                                                         "/v1/panel/templates", "/v1/panel/sender-ids"};
        QTest::newRow("audit log") << "Audit/AuditLogScreen" << QStringList{"/v1/panel/audit-logs"};
    }

    // A list of records named with markup: the client fetches nothing the names point at, every text
    // item shows plain text (bar the kit's few rich ones), and the names appear as typed.
    void receivedMarkupStaysText()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, paths);

        ScriptedServer beacon;
        QVERIFY(beacon.listen());
        const QString image = QStringLiteral("<img src=\"http://127.0.0.1:%1/x\">").arg(beacon.port());
        const QString bold = QStringLiteral("<b>bold</b>");

        PanelFixture f;
        const QJsonArray rows{markupRecord(1, image), markupRecord(2, bold)};
        for (const QString& path : paths)
            f.server.on(
                "GET", path,
                ScriptedAnswer::json(
                    200, QJsonObject{{"data", rows}, {"meta", QJsonObject{{"can_see_full_msisdn", true}}}}));

        ScreenHarness ui(f.services.get(), "qrc:/Kalvento/" + screen + ".qml", {}, QSize(1100, 1000));
        QVERIFY2(ui.ready(), qPrintable(ui.errors()));
        QList<QQuickItem*> texts;
        QVERIFY(ScreenHarness::waitFor([&] {
            texts.clear();
            QQuickItem* root = ui.window()->contentItem();
            while (root->parentItem())
                root = root->parentItem();
            collectTexts(root, texts);
            return std::any_of(texts.begin(), texts.end(), [&](QQuickItem* t) {
                return t->isVisible() && t->property("text").toString().contains(bold);
            });
        }));
        QTest::qWait(300); // images, if any were asked for, go out now

        const QStringList allowed = richTextItems();
        QStringList offenders;
        bool imageShown = false;
        for (QQuickItem* text : std::as_const(texts)) {
            const QString shown = text->property("text").toString();
            imageShown = imageShown || (text->isVisible() && shown.contains(image));
            if (text->property("textFormat").toInt() == Qt::PlainText || allowed.contains(text->objectName()))
                continue;
            offenders.append(describe(text) + ": " + shown.left(60));
        }
        QCOMPARE(beacon.requests().size(), 0);
        QVERIFY2(offenders.isEmpty(), qPrintable("not plain text:\n" + offenders.join('\n')));
        QVERIFY(imageShown);
    }
};

QTEST_MAIN(TestPlainText)
#include "tst_plain_text.moc"
