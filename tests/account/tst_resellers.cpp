/*
 * Drives the reseller controller and its two forms against a fixture whose scripted server answers
 * by method and path and records what it received. The figures test calls a static function
 * directly; the others script answers first, then build a controller or form on the fixture's
 * services, trigger a load or submit, and wait with the QTRY macros while requests run.
 * Expectations are read from two sides: the state shown to the user, and the exact query or body
 * the server got. The fixture is rebuilt for each test and data row, so recorded requests never
 * carry over.
 */
#include "PanelFixture.h"
#include "ResellerForms.h"
#include "ResellersController.h"
#include "SnackBarHost.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString childrenPath = QStringLiteral("/v1/panel/reseller/children");
const QString transfersPath = QStringLiteral("/v1/panel/reseller/transfers");

// The answer holds rows and a last page but no current page number, so the page shown by the pager
// has to come from what was asked for.
ScriptedAnswer transfersPage(int lastPage, const QJsonArray& rows = {})
{
    return ScriptedAnswer::json(200,
                                QJsonObject{{"data", rows}, {"meta", QJsonObject{{"last_page", lastPage}}}});
}
} // namespace

// The reseller screen against a scripted service: figures, access, the forms' checks and paging.
class ResellersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    void figures_data()
    {
        QTest::addColumn<QJsonObject>("reseller");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QString>("remaining");
        // An explicit null limit means no cap. The remaining text is then empty, even though the
        // available and distributed figures are present.
        QTest::newRow("no cap") << QJsonObject{{"available", 10},
                                               {"distributed_total", 5},
                                               {"credit_limit", QJsonValue()}}
                                << false << "";
        // The limit counts when it is a JSON number. The string "1000" is not converted, so the
        // row behaves as if there were no cap.
        QTest::newRow("cap as text means none") << QJsonObject{{"credit_limit", "1000"}} << false << "";
        // 1000 - 1200 gives -200, which is shown as "0"; the reseller still counts as limited.
        QTest::newRow("over the cap clamps to 0")
            << QJsonObject{{"distributed_total", 1200}, {"credit_limit", 1000}} << true << "0";
        // 1000 - 300 leaves 700. The result is compared as text, the form in which the screen gets
        // it.
        QTest::newRow("within the cap")
            << QJsonObject{{"distributed_total", 300}, {"credit_limit", 1000}} << true << "700";
    }

    void figures()
    {
        QFETCH(QJsonObject, reseller);
        QFETCH(bool, limited);
        QFETCH(QString, remaining);
        const QVariantMap shown = ResellersController::presentFigures(reseller);
        QCOMPARE(shown.value("limited").toBool(), limited);
        QCOMPARE(shown.value("remaining").toString(), remaining);
    }

    void accessDeniedOnlyForAPlainForbidden_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<bool>("denied");
        QTest::newRow("forbidden") << QJsonObject{{"title", "Forbidden"}, {"status", 403}} << true;
        // This body also travels with HTTP 403, but its status is a word instead of the number
        // 403. The HTTP code alone must therefore not raise the access denied state.
        QTest::newRow("suspended account")
            << QJsonObject{{"title", "x"}, {"status", "account_suspended"}} << false;
    }

    void accessDeniedOnlyForAPlainForbidden()
    {
        QFETCH(QJsonObject, body);
        QFETCH(bool, denied);
        f->server.on("GET", childrenPath, ScriptedAnswer::json(403, body));
        f->server.on("GET", transfersPath, transfersPage(1));
        ResellersController controller(f->services.get());
        controller.reload();
        // One reload() loads both lists, and the flag is read once neither is loading. The
        // transfers answer succeeds in both rows, so the outcome hangs on the children answer.
        QTRY_VERIFY(!controller.childrenLoading() && !controller.transfers()->loading());
        QCOMPARE(controller.accessDenied(), denied);
    }

    void historyPagesByNumberAndReloadReturnsToPageOne()
    {
        f->server.on("GET", childrenPath, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}}));
        // The first row is itself a reversal; the second is a transfer that was reversed later.
        // These are separate flags, "is_reverse" and "reversed", and a missing flag reads as
        // false. The null child name covers the "-" placeholder.
        const QJsonArray rows{
            QJsonObject{{"id", 9}, {"is_reverse", true}, {"amount", 40}, {"child_name", "Ege"}},
            QJsonObject{{"id", 8}, {"amount", 40}, {"child_name", QJsonValue()}, {"reversed", true}}};
        // The same answer serves every page. With a last page of 3, pages 1 and 2 have a next page
        // and page 3 has none.
        f->server.on("GET", transfersPath, transfersPage(3, rows));
        ResellersController controller(f->services.get());
        controller.reload();
        // loading() is also false before a load has begun, so loadedOnce() is needed to know that
        // the first answer was taken in.
        QTRY_VERIFY(controller.transfers()->loadedOnce() && !controller.transfers()->loading());
        PageNumberPager* pager = controller.pager();
        QCOMPARE(pager->page(), 1);
        QVERIFY(!pager->hasPrevious());
        QVERIFY(pager->hasNext());
        QCOMPARE(controller.transfers()->valueAt(0, "reverse").toBool(), true);
        QCOMPARE(controller.transfers()->valueAt(1, "childName").toString(), QStringLiteral("-"));
        // Taken back already: no second reversal is offered.
        QCOMPARE(controller.transfers()->valueAt(1, "reversed").toBool(), true);
        QCOMPARE(controller.transfers()->valueAt(0, "reversed").toBool(), false);

        // Each step is waited out before the next one, so the second next() starts from page 2 and
        // not from a page still being loaded.
        pager->next();
        QTRY_COMPARE(pager->page(), 2);
        pager->next();
        QTRY_COMPARE(pager->page(), 3);
        QVERIFY(pager->hasPrevious());
        QVERIFY(!pager->hasNext());
        const ReceivedRequest last = f->requestsTo(transfersPath).last();
        // The query is compared as an ordered list of pairs, so the order of the parameters counts
        // as well as their values.
        QCOMPARE(last.query, (QList<std::pair<QString, QString>>{{"per_page", "30"}, {"page", "3"}}));

        controller.reload();
        // The reload starts from page 3, so a request for page 1 shows that the position was
        // dropped and not merely refreshed.
        QTRY_COMPARE(f->requestsTo(transfersPath).last().queryValue("page"), QStringLiteral("1"));
        QTRY_COMPARE(pager->page(), 1);
    }

    void transferAmountChecks_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("error");
        QTest::newRow("zero") << "0"
                              << "resellerTransferAmountError";
        QTest::newRow("empty") << "  "
                               << "resellerTransferAmountError";
        QTest::newRow("not a number") << "12a"
                                      << "resellerTransferAmountError";
        // The form is opened with 100 available, so 101 is the smallest whole amount that must be
        // refused.
        QTest::newRow("above the available credit") << "101"
                                                    << "resellerTransferInsufficient";
        // The limit is inclusive: 100 of 100 passes. The surrounding blanks are trimmed before the
        // number is read.
        QTest::newRow("all of it") << " 100 "
                                   << "";
    }

    void transferAmountChecks()
    {
        QFETCH(QString, amount);
        QFETCH(QString, error);
        f->server.on("POST", transfersPath, ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{}}}));
        ResellerTransferForm form(f->services.get());
        form.openFor(5, "Ege", 100);
        form.setValue("kind", "whatsapp");
        form.setValue("amount", amount);
        form.setValue("note", "  ");
        form.submit();
        // The checks run inside submit(), so a refusal can be read at once without waiting for the
        // event loop.
        if (!error.isEmpty()) {
            QCOMPARE(form.fieldErrors().value("amount").key, error);
            QVERIFY(f->requestsTo(transfersPath).isEmpty());
            return;
        }
        QTRY_COMPARE(f->requestsTo(transfersPath).size(), 1);
        // The body is compared byte for byte: the typed " 100 " must arrive as the number 100, and
        // the blank note must be left out instead of being sent as an empty string.
        QCOMPARE(f->requestsTo(transfersPath).first().body,
                 QByteArray(R"({"child_tenant_id":5,"amount":100,"kind":"whatsapp"})"));
    }

    void newSubCustomerIsSentAsTheServiceExpects()
    {
        f->server.on("POST", childrenPath, ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{}}}));
        ResellerChildForm form(f->services.get());
        form.setValue("name", " ABC Pharmacy ");
        form.setValue("slug", "abc-pharmacy");
        form.setValue("admin_name", "Ayse");
        form.setValue("admin_email", " Ayse@ABC.Test ");
        form.setValue("admin_password", "ninechars ");
        form.submit();
        QTRY_COMPARE(f->requestsTo(childrenPath).size(), 1);
        // The fields are cleaned differently. The name is trimmed, the email is trimmed and
        // lowercased, and the password keeps its trailing blank, since changing it would store a
        // password other than the one typed.
        QCOMPARE(f->requestsTo(childrenPath).first().body,
                 QByteArray(R"({"name":"ABC Pharmacy","slug":"abc-pharmacy","admin_name":"Ayse",)"
                            R"("admin_email":"ayse@abc.test","admin_password":"ninechars "})"));
        QTRY_COMPARE(f->snackBars()->text(), qtTrId("resellerChildCreatedSnack"));

        // A new form starts with empty fields, so the slug that was never set is reported as
        // required. One submit() reports the errors of several fields together.
        ResellerChildForm refused(f->services.get());
        refused.setValue("admin_email", "no-at-sign");
        refused.setValue("admin_password", "short");
        refused.submit();
        QCOMPARE(refused.fieldErrors().value("admin_email").key, QStringLiteral("resellerEmailInvalid"));
        QCOMPARE(refused.fieldErrors().value("admin_password").key,
                 QStringLiteral("resellerPasswordMinError"));
        QCOMPARE(refused.fieldErrors().value("slug").key, QStringLiteral("commonRequired"));
        // Characters that don't fit are dropped, not replaced: the blank, the dot, "ş" and "Ж"
        // vanish, while the underscore, the hyphen and the digit stay.
        QCOMPARE(ResellerChildForm::slugOnly(QStringLiteral("ab c.d_e-ş1Ж")), QStringLiteral("abcd_e-1"));
    }
};

QTEST_MAIN(ResellersTest)
#include "tst_resellers.moc"
