/*
 * Drives a PagedListModel with answers from the fixture's scripted HTTP server and checks the
 * rows, flags, errors and requests that result. The fixture, the list and the filter text are
 * shared by the tests: init() builds them and gives the list a loader that reads the filter, and
 * cleanup() takes them down. A typical test registers answers on the server, calls reload() or
 * loadMore(), spins the event loop until the list has settled, then compares. The answers must be
 * registered before the load that needs them. The last test puts a PageNumberPager over the same
 * list, with a loader that asks by page number instead of cursor.
 */
#include "PageNumberPager.h"
#include "PagedListModel.h"
#include "PanelApi.h"
#include "PanelFixture.h"
#include "TestData.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// QTest::addColumn and QFETCH carry values through QVariant, so a table column of this type needs
// the declaration. It has to stand at global scope and before the first use as a column type.
Q_DECLARE_METATYPE(kalvento::test::ScriptedAnswer)

namespace {
const QString historyPath = QStringLiteral("/v1/panel/balance/history");
using Query = QList<std::pair<QString, QString>>;

// Wraps rows in the data and meta envelope the list reads. Without a second argument next_cursor
// is JSON null, which makes the answer a last page; a text such as "c2" promises a further page.
ScriptedAnswer listAnswer(const QJsonArray& rows, const QJsonValue& next = QJsonValue())
{
    return ScriptedAnswer::json(200,
                                QJsonObject{{"data", rows}, {"meta", QJsonObject{{"next_cursor", next}}}});
}

// The reason is what the tests tell rows apart by, since shownReasons() reads nothing else; the
// delta is the same filler in each row.
QJsonArray rowsNamed(std::initializer_list<const char*> reasons)
{
    QJsonArray rows;
    for (const char* reason : reasons)
        rows.append(QJsonObject{{"reason", reason}, {"delta", 1}});
    return rows;
}

// Takes the answer by value, so the caller's copy keeps its own delay. The default of 400 ms has
// to stay below the 600 ms waits in the tests that check that a late answer changes nothing.
ScriptedAnswer slow(ScriptedAnswer answer, int ms = 400)
{
    answer.delay = std::chrono::milliseconds(ms);
    return answer;
}
} // namespace

// The paged list against a scripted service: pages, the end, failures, and loads that replace each other.
class PagedListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Declared after the fixture so that it is destroyed first: the loader inside it holds a plain
    // pointer to the fixture's PanelApi.
    std::unique_ptr<PagedListModel> list;
    // Read by the loader at the moment of each load, so a test sets it before calling reload().
    QString filter;

    // Reads the presented values through valueAt(), not the stored records, so it also works for a
    // list that has been told not to keep its records.
    QStringList shownReasons() const
    {
        QStringList reasons;
        for (int i = 0; i < list->count(); ++i)
            reasons.append(list->valueAt(i, "reason").toString());
        return reasons;
    }

    // Also true for a list that has never loaded anything, so after a first reload() the tests
    // wait for loadedOnce() as well or check loading() beforehand.
    bool settled() const { return !list->loading() && !list->loadingMore(); }

private slots:
    // QTest calls this before each test function and again for each row of a data table, so no
    // answer, request count or filter carries over from one case to the next.
    void init()
    {
        f = std::make_unique<PanelFixture>();
        list = std::make_unique<PagedListModel>();
        filter.clear();
        list->setRoles({"reason", "delta"}, [](const QJsonObject& record) {
            return QVariantMap{{"reason", record.value("reason").toString()},
                               {"delta", record.value("delta").toInt()}};
        });
        PanelApi* api = f->services->panelApi();
        // The lambda captures the test object and not the filter's value, which lets two reloads
        // of one list ask for different reasons. An empty filter is passed as no reason at all,
        // not as an empty text.
        list->setLoader([this, api](std::optional<QString> cursor) {
            const std::optional<QString> reason = filter.isEmpty() ? std::nullopt : std::optional(filter);
            return api->getBalanceHistory(reason, cursor);
        });
    }

    // The list goes first because its loader points into the fixture's services. The list may
    // already be null here, as one test resets it itself, and resetting a null unique_ptr does
    // nothing.
    void cleanup()
    {
        list.reset();
        f.reset();
    }

    // Each row gives one answer to a first load and what the list must hold afterwards. The cases
    // fall into three groups: pages that load, the ways an answer can mark the end of the list,
    // and answers that must end in an error with no rows.
    void firstPage_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<QString>("error");

        const QString unexpected = "We received an unexpected response. Please try again.";
        QTest::newRow("page with a cursor")
            << ScriptedAnswer::json(200, testData("balance/history-page1.json"))
            << QStringList{"topup", "send", "reserve"} << true << QString();
        QTest::newRow("last page") << ScriptedAnswer::json(200, testData("balance/history-page2.json"))
                                   << QStringList{"expiry", "bonus"} << false << QString();
        QTest::newRow("empty list") << listAnswer({}) << QStringList{} << false << QString();
        QTest::newRow("no meta") << ScriptedAnswer::json(200, QJsonObject{{"data", rowsNamed({"send"})}})
                                 << QStringList{"send"} << false << QString();
        QTest::newRow("empty cursor ends the list")
            << listAnswer(rowsNamed({"send"}), "") << QStringList{"send"} << false << QString();
        // The flag outranks the cursor: next_cursor is "x" here, yet the list must report nothing
        // more to load.
        QTest::newRow("has_more false ends the list")
            << ScriptedAnswer::json(
                   200, QJsonObject{{"data", rowsNamed({"send"})},
                                    {"meta", QJsonObject{{"next_cursor", "x"}, {"has_more", false}}}})
            << QStringList{"send"} << false << QString();
        // The service's own detail text must reach the user, unlike the two malformed answers
        // below, which arrive with status 200 and get the general message.
        QTest::newRow("service error") << ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}})
                                       << QStringList{} << false << QString("Bakımdayız");
        QTest::newRow("rows not a list")
            << ScriptedAnswer::json(200, QJsonObject{{"data", "x"}}) << QStringList{} << false << unexpected;
        // The data part is a valid empty list, so it is the number 5 as a cursor alone that must
        // turn the answer into an error instead of being taken for the end.
        QTest::newRow("cursor not a text")
            << ScriptedAnswer::json(
                   200, QJsonObject{{"data", QJsonArray{}}, {"meta", QJsonObject{{"next_cursor", 5}}}})
            << QStringList{} << false << unexpected;
    }

    void firstPage()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QStringList, rows);
        QFETCH(bool, hasMore);
        QFETCH(QString, error);
        f->server.on("GET", historyPath, answer);

        list->reload();
        // The flag must already be up when reload() returns. The answer needs the event loop,
        // which first runs in waitUntil(), so this cannot race with it.
        QVERIFY(list->loading());
        QVERIFY(!list->loadedOnce());
        QVERIFY(waitUntil([&] { return settled(); }));

        // Holds for the failing rows too: a load that ended in an error still counts as loaded
        // once.
        QVERIFY(list->loadedOnce());
        QCOMPARE(shownReasons(), rows);
        QCOMPARE(list->hasMore(), hasMore);
        const UiText shown = list->error();
        QCOMPARE(shown.resolved(), error);
        QCOMPARE(f->server.lastRequest().queryValue("per_page"), QString("30"));
        QVERIFY(f->server.lastRequest().queryValue("cursor").isEmpty());
    }

    void morePagesAppendUntilTheEnd()
    {
        f->server.on("GET", historyPath, {{"cursor", ""}},
                     ScriptedAnswer::json(200, testData("balance/history-page1.json")));
        f->server.on("GET", historyPath, {{"cursor", "c2"}},
                     ScriptedAnswer::json(200, testData("balance/history-page2.json")));
        // Attached before the first load, so it counts both pages: one insertion for the first
        // three rows and one for the two that follow.
        QSignalSpy inserted(list.get(), &QAbstractItemModel::rowsInserted);
        list->reload();
        QVERIFY(waitUntil([&] { return list->loadedOnce(); }));

        list->loadMore();
        QVERIFY(list->loadingMore());
        QVERIFY(waitUntil([&] { return settled(); }));
        QCOMPARE(shownReasons(), QStringList({"topup", "send", "reserve", "expiry", "bonus"}));
        QCOMPARE(inserted.size(), 2); // appended, not rebuilt
        QCOMPARE(f->server.lastRequest().queryValue("cursor"), QString("c2"));
        QVERIFY(!list->hasMore());

        // At the end of the list loadMore() must do nothing. The number of requests is taken
        // beforehand and compared after a short wait, which gives a wrongly sent request time to
        // reach the server.
        const auto asked = f->server.requests().size();
        list->loadMore();
        QVERIFY(!list->loadingMore());
        QTest::qWait(50);
        QCOMPARE(f->server.requests().size(), asked);
    }

    // A long list may drop its records: the rows still show their presented values.
    void rowsWithoutTheirRecordsKeepTheirValues()
    {
        f->server.on("GET", historyPath, {{"cursor", ""}},
                     ScriptedAnswer::json(200, testData("balance/history-page1.json")));
        // Set before the load, so the records are dropped as the page comes in. Afterwards get()
        // and recordAt() return empty objects while valueAt() still answers from the presented
        // values.
        list->setKeepsRecords(false);
        list->reload();
        QVERIFY(waitUntil([&] { return settled() && list->loadedOnce(); }));
        QCOMPARE(shownReasons(), QStringList({"topup", "send", "reserve"}));
        QVERIFY(list->get(0).isEmpty());
        QVERIFY(list->recordAt(0).isEmpty());
    }

    // The first load asks for "send" and is held back 400 ms; the second asks for "topup" and is
    // answered at once. If the late answer were let in, the list would show two "send" rows and
    // its cursor "old" would turn hasMore() true, which is why both are checked again after the
    // wait.
    void reloadDropsTheLateAnswerOfTheLoadItReplaced()
    {
        f->server.on("GET", historyPath, {{"reason", "send"}},
                     slow(listAnswer(rowsNamed({"send", "send"}), "old")));
        f->server.on("GET", historyPath, {{"reason", "topup"}}, listAnswer(rowsNamed({"topup"})));
        filter = "send";
        list->reload();
        filter = "topup";
        list->reload();

        // Waiting for both requests makes sure the replaced load really reached the server;
        // otherwise there would be no late answer to drop.
        QVERIFY(waitUntil([&] { return f->server.requests().size() == 2 && settled(); }));
        QCOMPARE(shownReasons(), QStringList{"topup"});
        QTest::qWait(600); // the slow answer has come and gone
        QCOMPARE(shownReasons(), QStringList{"topup"});
        QVERIFY(!list->hasMore());
        QVERIFY(!list->loading());
    }

    void filterChangeDuringMoreDropsTheOldPage()
    {
        f->server.on("GET", historyPath, {{"reason", "send"}}, listAnswer(rowsNamed({"send"}), "c2"));
        // Held back so that the further page is still on its way when the filter changes below.
        f->server.on("GET", historyPath, {{"reason", "send"}, {"cursor", "c2"}},
                     slow(listAnswer(rowsNamed({"send", "send"}))));
        f->server.on("GET", historyPath, {{"reason", "topup"}}, listAnswer(rowsNamed({"topup"}), "t2"));
        filter = "send";
        list->reload();
        QVERIFY(waitUntil([&] { return list->loadedOnce(); }));
        list->loadMore();
        QVERIFY(list->loadingMore());

        filter = "topup";
        list->reload();
        // Checked without running the event loop in between: reload() itself must end the pending
        // further page, not the arrival of some answer.
        QVERIFY(!list->loadingMore());
        QCOMPARE(list->count(), 0); // emptied at once, not showing the old filter's rows
        QVERIFY(waitUntil([&] { return list->loadedOnce(); }));
        // Outlasts the 400 ms of the old filter's page. That page has two "send" rows and no next
        // cursor, so letting it in would change the rows and also clear hasMore(), which has to
        // stay true because of "t2".
        QTest::qWait(600);
        QCOMPARE(shownReasons(), QStringList{"topup"});
        QVERIFY(list->hasMore());
        QVERIFY(!list->loadingMore());
    }

    // A failure on a further page is kept apart from one on a first page: it goes to moreError()
    // and the loadMoreFailed signal, while hasError() stays false and the rows stay. The cursor
    // must survive as well, so that the next loadMore() asks for the same page again.
    void failedFurtherPageKeepsTheRows()
    {
        f->server.on("GET", historyPath, {{"cursor", ""}}, listAnswer(rowsNamed({"send"}), "c2"));
        f->server.on("GET", historyPath, {{"cursor", "c2"}},
                     ScriptedAnswer::json(500, QJsonObject{{"detail", "Geçici hata"}}));
        QSignalSpy failed(list.get(), &PagedListModel::loadMoreFailed);
        list->reload();
        QVERIFY(waitUntil([&] { return list->loadedOnce(); }));
        list->loadMore();
        QVERIFY(waitUntil([&] { return settled(); }));

        QCOMPARE(shownReasons(), QStringList{"send"});
        QVERIFY(!list->hasError());
        QCOMPARE(list->moreError().text, QString("Geçici hata"));
        QCOMPARE(failed.size(), 1);
        QVERIFY(list->hasMore());

        // Takes the place of the 500 answer for the same query, so the second attempt with "c2"
        // succeeds and must also clear moreError().
        f->server.on("GET", historyPath, {{"cursor", "c2"}}, listAnswer(rowsNamed({"topup"})));
        list->loadMore();
        QVERIFY(waitUntil([&] { return settled(); }));
        QCOMPARE(f->server.lastRequest().queryValue("cursor"), QString("c2"));
        QCOMPARE(shownReasons(), QStringList({"send", "topup"}));
        QVERIFY(list->moreError().isEmpty());
    }

    // A service whose next cursor leads back to a page already asked for would be followed for ever.
    void aCursorThatComesBackEndsTheList_data()
    {
        QTest::addColumn<QStringList>("cursors"); // the next cursor of each further page, in turn
        QTest::addColumn<QStringList>("rows");
        // The first page names "c2", and the page asked for with "c2" names "c2" again, so the
        // list ends after one further page.
        QTest::newRow("the same cursor again") << QStringList{"c2"} << QStringList{"send", "topup"};
        QTest::newRow("back to an earlier page")
            << QStringList{"c3", "c2"} << QStringList{"send", "topup", "refund"};
        // The page asked for with "c2" leads on to "c3", and the page behind "c3" names itself.
        // The row above goes from "c3" back to "c2", so a check against the latest cursor alone
        // would not catch it.
        QTest::newRow("back to the page asked for")
            << QStringList{"c3", "c3"} << QStringList{"send", "topup", "refund"};
    }

    void aCursorThatComesBackEndsTheList()
    {
        QFETCH(QStringList, cursors);
        QFETCH(QStringList, rows);
        f->server.on("GET", historyPath, {{"cursor", ""}}, listAnswer(rowsNamed({"send"}), "c2"));
        const char* reasons[] = {"topup", "refund"};
        QString asked = "c2";
        // Builds the chain of pages. For the cursors c3 and c2, the query "c2" gets the row
        // "topup" and leads to "c3", and the query "c3" gets "refund" and leads back to "c2".
        // There are two reasons, so a table row can hold at most two cursors.
        for (int i = 0; i < cursors.size(); ++i) {
            f->server.on("GET", historyPath, {{"cursor", asked}},
                         listAnswer(rowsNamed({reasons[i]}), cursors[i]));
            asked = cursors[i];
        }
        QSignalSpy failed(list.get(), &PagedListModel::loadMoreFailed);
        // Makes canFetchMore() depend on whether there is more to load; for a list that is not
        // endless it would be false anyway and the check below would prove nothing.
        list->setEndless(true);
        list->reload();
        QVERIFY(waitUntil([&] { return list->loadedOnce(); }));
        for (int i = 0; i < cursors.size(); ++i) {
            list->loadMore();
            QVERIFY(waitUntil([&] { return settled(); }));
        }

        QCOMPARE(shownReasons(), rows); // the last page's rows are new; only its way on is not
        QVERIFY(!list->hasMore());
        QCOMPARE(list->moreError().key, QString("apiErrorUnexpected"));
        QVERIFY(!list->hasError());
        // Only the page that brings the repeated cursor counts as failed; the further page before
        // it, where there is one, must not emit the signal.
        QCOMPARE(failed.size(), 1);
        const auto requests = f->server.requests().size();
        QVERIFY(!list->canFetchMore({}));
        list->loadMore();
        QTest::qWait(50);
        QCOMPARE(f->server.requests().size(), requests);

        list->reload(); // a reload starts afresh, and may meet the same cursors again
        QVERIFY(waitUntil([&] { return list->loadedOnce() && settled(); }));
        QVERIFY(list->moreError().isEmpty());
        list->loadMore();
        QVERIFY(waitUntil([&] { return settled(); }));
        // One first page and one further page give two rows in each case. With a single cursor
        // that further page already repeats "c2", so the list ends in the error again; with two it
        // brings "c3", which is new after the reload, so there is more and no error.
        QCOMPARE(shownReasons(), rows.mid(0, 2));
        QCOMPARE(list->hasMore(), cursors.size() > 1);
        QCOMPARE(list->moreError().isEmpty(), cursors.size() > 1);
    }

    void endlessListsFetchMoreByThemselves()
    {
        f->server.on("GET", historyPath, {{"cursor", ""}}, listAnswer(rowsNamed({"send"}), "c2"));
        f->server.on("GET", historyPath, {{"cursor", "c2"}}, listAnswer(rowsNamed({"topup"})));
        list->reload();
        QVERIFY(waitUntil([&] { return list->loadedOnce(); }));
        QVERIFY(!list->canFetchMore({})); // a button list waits for loadMore()

        // Nothing is loaded by the switch itself; it only lets the model's canFetchMore() and
        // fetchMore(), which Qt's views call, take the part of loadMore().
        list->setEndless(true);
        QVERIFY(list->canFetchMore({}));
        list->fetchMore({});
        QVERIFY(!list->canFetchMore({})); // one page at a time
        QVERIFY(waitUntil([&] { return settled(); }));
        QCOMPARE(list->count(), 2);
        QVERIFY(!list->canFetchMore({}));
    }

    // A view asks for more as soon as rows go in when they do not fill it: it gets the next page,
    // never the one that just arrived again.
    void viewAskingWhileRowsGoInGetsTheNextPage()
    {
        f->server.on("GET", historyPath, {{"cursor", ""}}, listAnswer(rowsNamed({"send"}), "c2"));
        f->server.on("GET", historyPath, {{"cursor", "c2"}}, listAnswer(rowsNamed({"topup"}), "c3"));
        f->server.on("GET", historyPath, {{"cursor", "c3"}}, listAnswer(rowsNamed({"refund"})));
        list->setEndless(true);
        // The slot runs directly inside the insertion, before the load that brought the rows has
        // returned. The list must therefore have taken over the new cursor and be ready for
        // another load before it inserts; otherwise the nested call would repeat a page or be
        // lost.
        connect(list.get(), &QAbstractItemModel::rowsInserted, list.get(), [this] { list->fetchMore({}); });
        list->reload();
        QVERIFY(waitUntil([&] { return list->count() == 3 && settled(); }));
        QTest::qWait(50);
        QCOMPARE(shownReasons(), QStringList({"send", "topup", "refund"}));
        QStringList cursors;
        for (const ReceivedRequest& request : f->server.requests())
            cursors.append(request.queryValue("cursor"));
        // Three requests in order, each cursor once. A repeated page would show up here even if
        // its rows were dropped.
        QCOMPARE(cursors, QStringList({"", "c2", "c3"}));
    }

    void listGoneBeforeTheAnswer()
    {
        f->server.on("GET", historyPath, slow(listAnswer(rowsNamed({"send"})), 200));
        list->reload();
        // Destroys the list while its load is pending, since the answer is held back 200 ms. The
        // 400 ms wait below covers that delay, so a callback into the dead list would happen while
        // the test still runs.
        list.reset();
        QVERIFY(waitUntil([&] { return f->server.requests().size() == 1; }));
        QTest::qWait(400); // the answer arrives for a list that is gone, and nothing happens
    }

    void pageNumbersReplaceThePageShown()
    {
        // Records what the loader was asked for, which tells a retry of page 3 from a fall back to
        // page 1.
        int lastAsked = 0;
        ApiClient* client = f->services->apiClient();
        // The captures of a coroutine lambda live in the lambda object, not in the coroutine's
        // frame. Both are used before the co_await suspends; code added after it should rely only
        // on parameters and locals, which the frame does keep.
        const auto loader = [client, &lastAsked](int number) -> QCoro::Task<ListPage> {
            lastAsked = number;
            ApiRequest request = ApiRequest::get("/v1/panel/reseller/transfers",
                                                 QueryBuilder().add("per_page", 30).add("page", number));
            const ApiResponse response = co_await client->send(std::move(request));
            co_return listPage(response);
        };
        const auto transfers = [](const char* reason, int lastPage) {
            return ScriptedAnswer::json(200, QJsonObject{{"data", rowsNamed({reason})},
                                                         {"meta", QJsonObject{{"last_page", lastPage}}}});
        };
        const QString path = "/v1/panel/reseller/transfers";
        f->server.on("GET", path, {{"page", "1"}}, transfers("first", 3));
        f->server.on("GET", path, {{"page", "2"}}, transfers("second", 3));
        f->server.on("GET", path, {{"page", "3"}}, ScriptedAnswer::json(500, QJsonObject{{"detail", "x"}}));
        // Works on the list through a plain pointer. As a local it is gone before cleanup() resets
        // the list.
        PageNumberPager pager(list.get(), loader);

        pager.reload();
        QVERIFY(waitUntil([&] { return list->loadedOnce() && settled(); }));
        QCOMPARE(shownReasons(), QStringList{"first"});
        QCOMPARE(pager.page(), 1);
        QCOMPARE(pager.lastPage(), 3);
        QVERIFY(!pager.hasPrevious());
        QVERIFY(pager.hasNext());
        // Numbered pages replace each other, so the list must not offer a further page to append
        // even though the pager has a next one.
        QVERIFY(!list->hasMore());

        pager.next();
        QCOMPARE(shownReasons(), QStringList{"first"}); // kept until page 2 is there
        QVERIFY(waitUntil([&] { return settled(); }));
        QCOMPARE(shownReasons(), QStringList{"second"});
        QCOMPARE(pager.page(), 2);
        QVERIFY(pager.hasPrevious());

        pager.next();
        QVERIFY(waitUntil([&] { return settled(); }));
        QCOMPARE(lastAsked, 3);
        QCOMPARE(shownReasons(), QStringList{"second"}); // a failed page keeps the one shown
        QCOMPARE(pager.page(), 2);
        // A numbered page is a full load of the list, so its failure lands in hasError() and not
        // in moreError(). The pager's number stays at 2, in step with the rows still shown.
        QVERIFY(list->hasError());
        QCOMPARE(f->server.lastRequest().queryValue("per_page"), QString("30"));

        f->server.on("GET", path, {{"page", "3"}}, transfers("third", 3));
        list->retry(); // the page that failed, not the first
        QVERIFY(waitUntil([&] { return settled(); }));
        QCOMPARE(lastAsked, 3);
        QCOMPARE(shownReasons(), QStringList{"third"});
        QCOMPARE(pager.page(), 3);
        QVERIFY(!list->hasError());
    }
};

// Runs with a QCoreApplication and no GUI, which is enough for a model and a network client but
// still provides the event loop the loads need.
QTEST_GUILESS_MAIN(PagedListTest)
#include "tst_paged_list.moc"
