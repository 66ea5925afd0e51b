/*
 * Exercises the non-visual machinery behind the screens against a scripted server and checks the
 * state and signals it leaves. A test usually scripts the answer for a method and path, starts the
 * work, lets the event loop turn through waitUntil, qWait or a signal spy, and then compares.
 * Small probe subclasses fill in the hooks of the controller and form bases, so the base code
 * itself is what runs. The fixture is rebuilt before each test function and each data row, so
 * scripted answers and recorded requests do not carry over. Slots ending in _data supply the rows
 * for the slot of the same name.
 */
#include "ApiClient.h"
#include "AppLocalizations.h"
#include "FormController.h"
#include "PanelApi.h"
#include "PanelFixture.h"
#include "Poller.h"
#include "ScreenController.h"
#include "UiText.h"
#include "WhenAll.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace kalvento;
using namespace kalvento::test;

namespace {
using namespace std::chrono_literals;

// The pause makes the coroutine really suspend: the caller gets back a task that has started but
// not finished, and can look at the state in between.
QCoro::Task<int> valueLater(int value, std::chrono::milliseconds after)
{
    co_await QCoro::sleepFor(after);
    co_return value;
}

// Declared as a task of int so that it fits wherever valueLater does. The exception is stored in
// the task and comes out where the task is awaited.
QCoro::Task<int> failLater(std::chrono::milliseconds after)
{
    co_await QCoro::sleepFor(after);
    throw std::runtime_error("not a service error");
}

// A screen with one busy mark that runs whatever the test hands it.
class ProbeController : public ScreenController {
public:
    using ScreenController::ScreenController;

    // Reads as true while the newest attempt that was given this mark is under way.
    Busy loading;
    // Holds the latest failure. run() does not clear it, so it outlasts a later success.
    std::optional<Failure> failure;
    std::optional<int> applied;
    // Counted apart from failure, so a test can tell a second report from the first one still
    // standing.
    int failures = 0;

    // Takes the task by value, so it lives in this coroutine's frame for as long as the wait
    // lasts. attempt() comes back without a value when the work failed or was overtaken by a newer
    // run; a failure reaches the handler, and an overtaken result reaches nobody.
    QCoro::Task<void> run(QCoro::Task<int> work)
    {
        // The lambda holds this, so it may be called only while the controller exists.
        // nothingRunsAfterTheScreenWent destroys the controller while such a call could still
        // come.
        const FailureHandler onFailure = [this](const Failure& caught) {
            ++failures;
            failure = caught;
        };
        const std::optional<int> value = co_await attempt(loading, std::move(work), onFailure);
        if (value)
            applied = *value; // only reached while the controller exists
    }
};

// A form of one field limited to 5 characters, saved with PUT /v1/panel/probe.
class ProbeForm : public FormController {
public:
    // prefill() takes the stored text as it is, even when it is longer than the limit. The limit
    // is held against the text at submit instead.
    explicit ProbeForm(AppServices* services, const QString& stored) : FormController(services)
    {
        setLimit("name", 5);
        prefill({{"name", stored}});
    }

protected:
    // Looks at the trimmed text, so blanks alone count as missing. An empty map means that this
    // check has no objection; the limit on the length is enforced by the base, not here.
    QMap<QString, UiText> validate() const override
    {
        if (text("name").trimmed().isEmpty())
            return {{"name", UiText::fromKey("commonRequired")}};
        return {};
    }

    // Sends the name alone, whatever other fields the form holds, so tests on other fields look at
    // whether a request went out and not at its body. A refused call leaves send() as an exception
    // and passes through here uncaught for the base to turn into errors.
    QCoro::Task<void> save() override
    {
        ApiRequest request = ApiRequest::put("/v1/panel/probe", QJsonObject{{"name", text("name")}});
        co_await services()->apiClient()->send(std::move(request));
    }
};
// The probe with an error line for "name" and "emails" only, and labels for two other fields.
class LinedProbeForm : public ProbeForm {
public:
    // A label is a list of text keys, joined with a comma when shown, as in "Weekdays, End". Both
    // labelled fields are absent from shownFields(), so their errors appear in the box and need a
    // name there.
    explicit LinedProbeForm(AppServices* services) : ProbeForm(services, "Ali")
    {
        setFieldLabel("is_active", {"commonActive"});
        setFieldLabel("weekday_end", {"smsRulesSectionWeekday", "smsRulesFieldEnd"});
        setLimit("weekday_end", 2);
    }

protected:
    // Lists the fields that have an error line. "emails" has no value in this form; it is listed
    // so that errors for its entries, such as "emails.1", have a line to go to.
    QStringList shownFields() const override { return {"name", "emails"}; }
};

// The probe with whole-number fields: "count" (not negative) and "offset" (negative allowed), and a
// rule across fields: "from" may not exceed "to".
class NumberProbeForm : public LinedProbeForm {
public:
    // A minus sign has to be allowed field by field through the second argument; "count" goes
    // without it and refuses "-3", while "offset" accepts it.
    explicit NumberProbeForm(AppServices* services) : LinedProbeForm(services)
    {
        setWholeNumber("count");
        setWholeNumber("offset", true);
    }

protected:
    // toInt() gives 0 for text that is missing or no number, so a form that sets neither field
    // compares 0 with 0 and passes. With "from" 9, a "to" of 1 is refused and a "to" of 10 is not.
    // An empty UiText means no objection.
    UiText validateForm() const override
    {
        return text("from").toInt() > text("to").toInt() ? UiText::fromKey("commonRequired") : UiText();
    }
};
} // namespace

// The controller base, the parallel-load helper, the poller and the form state.
class ScreenKitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }
    // Runs after the test function has returned, even when a check failed. Controllers and forms
    // that are locals of the test are therefore destroyed before the services they were given.
    void cleanup() { f.reset(); }

    // An exception that is not a service error has no answer attached, so api stays empty and the
    // text falls back to a general key from the catalogue.
    void attemptCatchesAnythingAndClearsTheMark()
    {
        ProbeController screen(f->services.get());
        QCoro::Task<void> running = screen.run(failLater(20ms));
        // The task has already run up to its first wait, so the mark is set before the event loop
        // turns.
        QVERIFY(screen.loading);
        QVERIFY(waitUntil([&] { return screen.failures == 1; }));
        QVERIFY(!screen.loading);
        QVERIFY(!screen.applied);
        QVERIFY(!screen.failure->api);
        QCOMPARE(screen.failure->text.key, QString("apiErrorUnexpected"));
        QCOMPARE(screen.failure->text.resolved(),
                 QString("We received an unexpected response. Please try again."));
    }

    // Two runs on one controller, a refusal and then a success, show that a failure leaves it
    // usable. The service's own words arrive in text.text, whereas wording from the client's
    // catalogue is named by text.key.
    void attemptGivesTheServiceErrorAndItsText()
    {
        f->server.on("GET", "/v1/balance",
                     ScriptedAnswer::json(422, QJsonObject{{"detail", "Geçersiz"}, {"code", "bad"}}));
        ProbeController screen(f->services.get());
        // The api pointer is a parameter and not a capture: parameters are copied into the
        // coroutine's frame, while captures stay in the lambda object and would dangle if that
        // object went first.
        const auto work = [](PanelApi* api) -> QCoro::Task<int> {
            const QJsonObject balance = co_await api->getBalance();
            co_return balance.value("available").toInt();
        };
        QCoro::Task<void> running = screen.run(work(f->services->panelApi()));
        QVERIFY(waitUntil([&] { return screen.failures == 1; }));
        QVERIFY(!screen.loading);
        QCOMPARE(screen.failure->status(), 422);
        QCOMPARE(screen.failure->text.text, QString("Geçersiz"));
        QCOMPARE(screen.failure->api->code, std::optional<QString>("bad"));

        // Scripting the same route again replaces the earlier answer.
        f->server.on("GET", "/v1/balance", PanelFixture::balance(7));
        QCoro::Task<void> again = screen.run(work(f->services->panelApi()));
        QVERIFY(waitUntil([&] { return screen.applied.has_value(); }));
        QCOMPARE(*screen.applied, 7);
        QVERIFY(!screen.loading);
        // Still 1 from the first run: a success does not call the failure handler.
        QCOMPARE(screen.failures, 1);
    }

    // The second run ends at 30 ms, while the first has about 120 ms to go, and clears the mark.
    // The third then takes the mark for 500 ms, so the first ends in the middle of it. If
    // ownership were not tracked, that late end would apply 1 or clear the mark under the third
    // run.
    void aNewerAttemptOwnsTheMark()
    {
        ProbeController screen(f->services.get());
        QCoro::Task<void> first = screen.run(valueLater(1, 150ms));
        QCoro::Task<void> second = screen.run(valueLater(2, 30ms));
        QVERIFY(waitUntil([&] { return screen.applied.has_value(); }));
        QCOMPARE(*screen.applied, 2);
        QVERIFY(!screen.loading);
        QCoro::Task<void> third = screen.run(valueLater(3, 500ms));
        QTest::qWait(200); // the first ends now: dropped, and the mark stays with the third
        QCOMPARE(*screen.applied, 2);
        QVERIFY(screen.loading);
        QVERIFY(waitUntil([&] { return !screen.loading; }));
        QCOMPARE(*screen.applied, 3);
    }

    // One failing and one succeeding task cover both ways back into the controller, the failure
    // handler and the returned value. There is no comparison at the end; the test passes when the
    // waiting time goes by without a crash.
    void nothingRunsAfterTheScreenWent()
    {
        auto screen = std::make_unique<ProbeController>(f->services.get());
        QCoro::Task<void> running = screen->run(failLater(30ms));
        QCoro::Task<void> other = screen->run(valueLater(4, 30ms));
        screen.reset();
        QTest::qWait(100); // both end for a controller that is gone; ASan would catch a touch
    }

    // The loads finish in the order 2, 3, 1, yet the tuple follows the order of the arguments.
    void whenAllWaitsForEveryLoadAndFailsOnTheFirstFailure()
    {
        QCoro::Task<std::tuple<int, int, int>> all =
            whenAll(valueLater(1, 30ms), valueLater(2, 10ms), valueLater(3, 20ms));
        QCOMPARE(waitForTask(std::move(all)), std::make_tuple(1, 2, 3));

        QElapsedTimer clock;
        clock.start();
        // The failure comes after 10 ms and the other load takes 2000 ms. The bound of 1500 ms
        // lies below the slow load but far enough above the failure to allow for a busy machine.
        QCoro::Task<std::tuple<int, int>> failing = whenAll(valueLater(1, 2000ms), failLater(10ms));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitForTask(std::move(failing)));
        QVERIFY(clock.elapsed() < 1500); // did not wait for the slow one
    }

    // An answer takes 90 ms and the next request has to wait for it, so 400 ms have room for about
    // four. One request per 30 ms tick would make about 13. The lower bound of two leaves room for
    // a slow machine.
    void pollerKeepsOneRequestInFlight()
    {
        // Every answer takes three ticks; the ticks in between are skipped, not queued.
        f->server.on("GET", "/v1/poll", [] {
            ScriptedAnswer answer = ScriptedAnswer::json(200, QJsonObject{{"status", "running"}});
            answer.delay = 90ms;
            return answer;
        }());
        Poller poller;
        ApiClient* client = f->services->apiClient();
        poller.setFetch([client](const QString&) -> QCoro::Task<QJsonObject> {
            const ApiResponse response = co_await client->send(ApiRequest::get("/v1/poll"));
            co_return response.json.toObject();
        });
        poller.setInterval(30ms);
        QSignalSpy answered(&poller, &Poller::answered);
        poller.start("c1");
        QTest::qWait(400);
        poller.stop();
        const auto requests = f->server.requests().size();
        QVERIFY2(requests >= 2 && requests <= 4, qPrintable(QString::number(requests)));
        // The last request may still be unanswered when stop() is called, hence one answer fewer
        // is accepted.
        QVERIFY(answered.size() >= requests - 1);
        QVERIFY(!poller.active());
    }

    // The scenario word chooses what happens while the first request is out. The test treats any
    // word other than "restart" and "stop" as "destroy".
    void pollerDropsStaleAndLateAnswers_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("another subject") << "restart";
        QTest::newRow("stopped") << "stop";
        QTest::newRow("screen closed") << "destroy";
    }

    // The poller is turned away from its first request as soon as that request has been made, long
    // before the answer is due at 150 ms. Both subjects receive the same body from the same path,
    // so only the subject passed with the signal tells the answers apart.
    void pollerDropsStaleAndLateAnswers()
    {
        QFETCH(QString, scenario);
        f->server.on("GET", "/v1/poll", [] {
            ScriptedAnswer answer = ScriptedAnswer::json(200, QJsonObject{{"status", "paid"}});
            answer.delay = 150ms;
            return answer;
        }());
        auto poller = std::make_unique<Poller>();
        ApiClient* client = f->services->apiClient();
        QStringList asked;
        // The captures are read only before the co_await. They belong to the lambda handed to the
        // poller, and the "destroy" row deletes the poller while the request is out; after the
        // wait only the coroutine's own response is used.
        poller->setFetch([client, &asked](const QString& subject) -> QCoro::Task<QJsonObject> {
            asked.append(subject);
            const ApiResponse response = co_await client->send(ApiRequest::get("/v1/poll"));
            co_return response.json.toObject();
        });
        poller->setInterval(20ms);
        QStringList heard;
        connect(poller.get(), &Poller::answered, this,
                [&](const QString& subject, const QJsonObject&, bool) { heard.append(subject); });
        poller->start("first");
        QVERIFY(waitUntil([&] { return asked.size() == 1; }));

        if (scenario == "restart")
            poller->start("second");
        else if (scenario == "stop")
            poller->stop();
        else
            poller.reset();
        QTest::qWait(250); // the first subject's answer arrives now
        QVERIFY(!heard.contains("first"));
        if (scenario == "restart") {
            // Dropping the old answer must not stall the new subject, whose own answer still has
            // to come through.
            QVERIFY(waitUntil([&] { return heard.contains("second"); }));
            QCOMPARE(asked.first(), QString("first"));
        } else {
            QVERIFY(heard.isEmpty());
            // After a stop or a destruction no further tick may ask again, although 250 ms cover
            // more than ten intervals.
            QCOMPARE(asked.size(), 1);
        }
    }

    // The first half ends on the answer that the predicate accepts, the second on the number of
    // rounds. The same poller serves both, so its fetch function, predicate and interval stay in
    // force across start() calls.
    void pollerStopsOnAFinalAnswerAndAtTheRoundLimit()
    {
        QList<QJsonObject> script{{{"status", "pending"}}, {{"status", "paid"}}, {{"status", "paid"}}};
        Poller poller;
        int rounds = 0;
        poller.setFetch([&](const QString&) -> QCoro::Task<QJsonObject> {
            // Past the end of the script the answer is "pending". Once the script is cleared,
            // every round is therefore unfinished and only the round limit can end the polling.
            const QJsonObject answer = script.value(rounds++, QJsonObject{{"status", "pending"}});
            co_return answer;
        });
        poller.setIsFinal([](const QJsonObject& answer) { return answer.value("status") == "paid"; });
        poller.setInterval(10ms);
        QSignalSpy finished(&poller, &Poller::finished);
        QSignalSpy answered(&poller, &Poller::answered);
        poller.start("order-1");
        QVERIFY(finished.wait(1000));
        // Six more intervals, in which a poller that had not stopped would fetch the third
        // scripted answer and raise rounds above 2.
        QTest::qWait(60);
        QCOMPARE(rounds, 2);
        QCOMPARE(answered.size(), 2);
        // The final answer is also announced through answered, with the third argument set to
        // true.
        QCOMPARE(answered.last().at(2).toBool(), true);
        QCOMPARE(finished.first().at(1).value<Poller::Outcome>(), Poller::Outcome::final);
        QVERIFY(!poller.active());

        script.clear();
        rounds = 0;
        // start() counts the rounds afresh: the two rounds of "order-1" are not taken off the
        // three allowed for "order-2".
        poller.setRoundLimit(3);
        poller.start("order-2");
        QVERIFY(finished.wait(1000));
        QCOMPARE(rounds, 3);
        QCOMPARE(finished.last().at(1).value<Poller::Outcome>(), Poller::Outcome::roundLimit);
        QVERIFY(!poller.active());
    }

    // The stored name has 11 characters and the limit is 5. Cutting it would change stored data
    // without the user knowing, so the text stays whole, submit() refuses it under the field, and
    // saving works again once a shorter name of 4 characters is set.
    void prefilledOverLongFieldIsNeitherCutNorSaved()
    {
        f->server.on("PUT", "/v1/panel/probe",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        ProbeForm form(f->services.get(), "Ayşe Yılmaz");
        QSignalSpy saved(&form, &FormController::saved);
        QCOMPARE(form.text("name"), QString("Ayşe Yılmaz"));
        QCOMPARE(form.limitOf("name"), 5);

        form.submit();
        // Gives a request that was sent by mistake the time to reach the server; without the wait
        // the empty list would prove nothing.
        QTest::qWait(50);
        QVERIFY(f->server.requests().isEmpty());
        QCOMPARE(form.fieldErrors().value("name"), UiText::fromKey("commonFieldTooLong", {"5"}));
        QCOMPARE(form.text("name"), QString("Ayşe Yılmaz"));
        QVERIFY(saved.isEmpty());

        form.setValue("name", "Ayşe");
        form.submit();
        QVERIFY(form.saving());
        // submit() returns while the save is still under way, so the spy starts waiting before the
        // signal can come.
        QVERIFY(saved.wait());
        QCOMPARE(f->server.lastRequest().json().toObject().value("name").toString(), QString("Ayşe"));
        QVERIFY(form.fieldErrors().isEmpty());
        QVERIFY(!form.saving());
    }

    // A field may come with several messages, and only the first is shown. When a field has an
    // error, the general message is left out of the form error; when there are no field errors, it
    // is what the user sees.
    void formShowsTheServiceErrors_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("fieldError");
        QTest::addColumn<QString>("formError");
        QTest::newRow("field errors under the fields")
            << QJsonObject{{"detail", "Geçersiz"},
                           {"errors", QJsonObject{{"name", QJsonArray{"Çok kısa", "İkinci"}}}}}
            << "Çok kısa"
            << "";
        QTest::newRow("message in the box") << QJsonObject{{"detail", "Kaydedilemedi"}} << ""
                                            << "Kaydedilemedi";
    }

    void formShowsTheServiceErrors()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, fieldError);
        QFETCH(QString, formError);
        f->server.on("PUT", "/v1/panel/probe", ScriptedAnswer::json(422, body));
        ProbeForm form(f->services.get(), "Ali");
        QSignalSpy saved(&form, &FormController::saved);
        form.submit();
        // Asks for a recorded request as well, since a form that sent nothing would also report
        // that it is not saving.
        QVERIFY(waitUntil([&] { return !form.saving() && !f->server.requests().isEmpty(); }));
        QTest::qWait(20);
        QCOMPARE(form.fieldErrors().value("name").text, fieldError);
        QCOMPARE(form.formError().text, formError);
        QVERIFY(saved.isEmpty());
        QCOMPARE(form.text("name"), QString("Ali"));
    }

    // A refused field without a line of its own shows in the box, named where the form knows its label;
    // an entry of a listed field ("emails.1") shows under that field; nothing shown means the message.
    void refusalIsNeverSilent_data()
    {
        QTest::addColumn<QJsonObject>("errors");
        QTest::addColumn<QStringList>("fieldErrors"); // field=text of the lines under fields
        QTest::addColumn<QStringList>("box");
        QTest::newRow("shown field: under it, box empty")
            << QJsonObject{{"name", QJsonArray{"Kısa"}}} << QStringList{"name=Kısa"} << QStringList{};
        // The lines come sorted by field name, not in the order of the body. "weekday_end" has two
        // messages and shows the first, and "mystery" has no label, so its message stands alone.
        QTest::newRow("unshown fields: one line each, labelled where known")
            << QJsonObject{{"weekday_end", QJsonArray{"Başlangıçtan önce", "ikinci"}},
                           {"is_active", QJsonArray{"Geçersiz"}},
                           {"mystery", QJsonArray{"Bilinmiyor"}}}
            << QStringList{"is_active=Geçersiz", "mystery=Bilinmiyor", "weekday_end=Başlangıçtan önce"}
            << QStringList{"Active: Geçersiz", "Bilinmiyor", "Weekdays, End: Başlangıçtan önce"};
        // The message is kept under both keys: "emails", which has the line, and "emails.1", as
        // the service sent it. The box stays empty because the line already shows it.
        QTest::newRow("entry of a listed field: under the field")
            << QJsonObject{{"emails.1", QJsonArray{"Geçerli bir adres değil"}}}
            << QStringList{"emails=Geçerli bir adres değil", "emails.1=Geçerli bir adres değil"}
            << QStringList{};
        QTest::newRow("shown and unshown together")
            << QJsonObject{{"name", QJsonArray{"Kısa"}}, {"is_active", QJsonArray{"Geçersiz"}}}
            << QStringList{"is_active=Geçersiz", "name=Kısa"} << QStringList{"Active: Geçersiz"};
        // A null and an empty list hold no message, so no field error arises and the box falls
        // back to the service's detail text.
        QTest::newRow("fields without messages: the service's message")
            << QJsonObject{{"is_active", QJsonValue()}, {"name", QJsonArray{}}} << QStringList{}
            << QStringList{"Kaydedilemedi"};
    }

    // fieldErrors() holds every field that got a message, including those without a line. The box
    // repeats only the latter, so an error that is visible under its field does not appear twice.
    void refusalIsNeverSilent()
    {
        QFETCH(QJsonObject, errors);
        QFETCH(QStringList, fieldErrors);
        QFETCH(QStringList, box);
        f->server.on("PUT", "/v1/panel/probe",
                     ScriptedAnswer::json(422, QJsonObject{{"detail", "Kaydedilemedi"}, {"errors", errors}}));
        LinedProbeForm form(f->services.get());
        form.submit();
        QVERIFY(waitUntil([&] { return !form.saving() && !f->server.requests().isEmpty(); }));
        QTest::qWait(20);
        QStringList under;
        // The map is walked in key order, which is why the rows list the expected fields
        // alphabetically.
        for (auto it = form.fieldErrors().cbegin(); it != form.fieldErrors().cend(); ++it)
            under.append(it.key() + "=" + it.value().text);
        QCOMPARE(under, fieldErrors);
        QCOMPARE(form.boxTexts(), box);
        // The maps for the view must match the texts one for one.
        QCOMPARE(form.boxLineMaps().size(), box.size());

        form.clearErrors();
        QVERIFY(form.fieldErrors().isEmpty());
        QVERIFY(form.boxTexts().isEmpty());
        QCOMPARE(form.text("name"), QString("Ali"));
    }

    // Changing a field takes its error away, under the field and in the box, and only its own; a
    // check across fields goes with any change; the service's message for the whole form stays.
    void errorGoesWhenItsFieldChanges_data()
    {
        QTest::addColumn<QJsonObject>("errors"); // the service's field errors; empty: the client's check
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("under"); // the fields still showing an error
        QTest::addColumn<QStringList>("box");
        QTest::addColumn<bool>("mended"); // an error went, so the view is told
        // One error with a line under its field and one that shows in the box, so a row can remove
        // either and check that the other stays.
        const QJsonObject two{{"name", QJsonArray{"Kısa"}}, {"is_active", QJsonArray{"Geçersiz"}}};
        QTest::newRow("client check under the field") << QJsonObject{} << "name"
                                                      << "Ali" << QStringList{} << QStringList{} << true;
        QTest::newRow("service error under the field, box line stays")
            << two << "name"
            << "Ayla" << QStringList{"is_active"} << QStringList{"Active: Geçersiz"} << true;
        QTest::newRow("box line of a field without a line")
            << two << "is_active"
            << "true" << QStringList{"name"} << QStringList{} << true;
        // Changing "emails" removes both "emails" and "emails.1", which come from the same
        // message.
        QTest::newRow("entries of a listed field")
            << QJsonObject{{"emails.1", QJsonArray{"Geçerli değil"}}, {"name", QJsonArray{"Kısa"}}}
            << "emails"
            << "a@x.test" << QStringList{"name"} << QStringList{} << true;
        QTest::newRow("another field keeps them")
            << two << "mystery"
            << "x" << QStringList{"is_active", "name"} << QStringList{"Active: Geçersiz"} << false;
        // This is the value the form was prefilled with, so setting it is no change.
        QTest::newRow("the same value keeps them")
            << two << "name"
            << "Ali" << QStringList{"is_active", "name"} << QStringList{"Active: Geçersiz"} << false;
        // The object must not be empty, or the test would take the path of the client's check. Its
        // null gives no field message, so the box shows the detail text, which belongs to no field
        // and survives the change.
        QTest::newRow("the service's message stays")
            << QJsonObject{{"_", QJsonValue()}} << "name"
            << "Ayla" << QStringList{} << QStringList{"Kaydedilemedi"} << false;
    }

    void errorGoesWhenItsFieldChanges()
    {
        QFETCH(QJsonObject, errors);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, under);
        QFETCH(QStringList, box);
        QFETCH(bool, mended);
        f->server.on("PUT", "/v1/panel/probe",
                     ScriptedAnswer::json(422, QJsonObject{{"detail", "Kaydedilemedi"}, {"errors", errors}}));
        LinedProbeForm form(f->services.get());
        QSignalSpy refused(&form, &FormController::refused);
        if (errors.isEmpty())
            form.setValue("name", "  ");
        form.submit();
        // A refusal by the client's check is signalled inside submit(), one by the service only
        // later. The count is looked at first because wait() would not see a signal that has
        // already come.
        QVERIFY(refused.size() == 1 || refused.wait());
        QVERIFY(!form.fieldErrors().isEmpty() || !form.boxTexts().isEmpty());
        // Created after the refusal, so it counts only what setValue() causes.
        QSignalSpy changed(&form, &FormController::errorsChanged);

        form.setValue(field, value);
        QStringList left;
        for (auto it = form.fieldErrors().cbegin(); it != form.fieldErrors().cend(); ++it)
            left.append(it.key());
        QCOMPARE(left, under);
        QCOMPARE(form.boxTexts(), box);
        QCOMPARE(form.boxLineMaps().size(), box.size());
        QCOMPARE(form.fieldErrorMaps().keys(), under); // what the view binds follows
        QCOMPARE(!changed.isEmpty(), mended);
    }

    // 9 against 1 breaks the rule of validateForm(), which names no field, so the error goes to
    // the box. The new value removes the line at once, without a second submit().
    void crossFieldCheckGoesWithAnyChange()
    {
        NumberProbeForm form(f->services.get());
        form.setValue("from", "9");
        form.setValue("to", "1");
        form.submit();
        QCOMPARE(form.boxTexts().size(), 1);
        form.setValue("to", "10");
        QVERIFY(form.boxTexts().isEmpty());
        QTest::qWait(20);
        QVERIFY(f->server.requests().isEmpty());
    }

    // A whole-number field takes a whole number or nothing; anything else is refused under the field
    // before any call, where it would otherwise go out as some number.
    void wholeNumberFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "count"
                               << "" << true;
        QTest::newRow("blank") << "count"
                               << "  " << true;
        QTest::newRow("digits with blanks") << "count"
                                            << " 42 " << true;
        QTest::newRow("zero") << "count"
                              << "0" << true;
        QTest::newRow("letters") << "count"
                                 << "abc" << false;
        QTest::newRow("digits and letters") << "count"
                                            << "3a" << false;
        QTest::newRow("fraction") << "count"
                                  << "2.5" << false;
        QTest::newRow("negative where none is allowed") << "count"
                                                        << "-3" << false;
        // Twenty digits go beyond even a 64-bit integer, so a field made up of digits alone can
        // still be refused.
        QTest::newRow("beyond any whole number") << "count"
                                                 << "99999999999999999999" << false;
        QTest::newRow("negative where allowed") << "offset"
                                                << "-3" << true;
        QTest::newRow("a lone minus") << "offset"
                                      << "-" << false;
    }

    void wholeNumberFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        f->server.on("PUT", "/v1/panel/probe",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        NumberProbeForm form(f->services.get());
        QSignalSpy saved(&form, &FormController::saved);
        QSignalSpy refused(&form, &FormController::refused);
        form.setValue(field, typed);
        form.submit();
        // A refusal happens inside submit(), so its spy can be read at once; a save has to go
        // through the server and needs the event loop.
        if (accepted) {
            QVERIFY(saved.wait());
            QVERIFY(form.fieldErrors().isEmpty());
            QVERIFY(refused.isEmpty());
        } else {
            QCOMPARE(refused.size(), 1);
            QCOMPARE(form.fieldErrors().value(field), UiText::fromKey("commonWholeNumber"));
            QCOMPARE(form.text(field), typed); // kept for the user to mend
            QTest::qWait(20);
            QVERIFY(f->server.requests().isEmpty());
        }
    }

    // The client's own check of a field without a line is told in the box too, and nothing is sent.
    void clientCheckOfAFieldWithoutALineShowsInTheBox()
    {
        LinedProbeForm form(f->services.get());
        // Five characters against the limit of 2 that LinedProbeForm sets for this field.
        form.setValue("weekday_end", "17:00");
        form.submit();
        QTest::qWait(50);
        QVERIFY(f->server.requests().isEmpty());
        QCOMPARE(form.boxTexts(), QStringList{"Weekdays, End: At most 2 characters."});
    }

    // A failure text the client built, and a snack bar raised with it, follow a later language
    // change; the service's own words stay as they came.
    void clientTextsFollowTheLanguage()
    {
        // The dropped connection produces a text from the client's catalogue, the 422 a text in
        // the service's words. Only the first has a key that can be looked up again in another
        // language.
        ScriptedAnswer dropped;
        dropped.closeWithoutAnswer = true;
        f->server.on("GET", "/v1/balance", dropped);
        f->server.on("GET", "/v1/panel/reports",
                     ScriptedAnswer::json(422, QJsonObject{{"detail", "Tarih hatalı"}}));
        // Makes a call that is expected to fail and turns its exception into a text. If the call
        // succeeds, the result is an empty text, and the comparisons that follow fail.
        const auto failureOf = [&](const QString& path) {
            try {
                waitForTask(f->services->apiClient()->send(ApiRequest::get(path)));
            } catch (...) {
                return UiText::forFailure(std::current_exception());
            }
            return UiText();
        };
        const UiText built = failureOf("/v1/balance");
        const UiText received = failureOf("/v1/panel/reports");
        QCOMPARE(built.key, QString("apiErrorConnection"));
        QCOMPARE(received.text, QString("Tarih hatalı"));

        SnackBarHost* snackBars = f->services->snackBarHost();
        // The snack bar is given a function and not a finished string, so it can ask for the
        // wording again after the language changes. The lambda keeps its own copy of the text.
        snackBars->showErrorLocalized([built] { return built.resolved(); });
        const QString english = snackBars->text();
        QCOMPARE(english, built.resolved());
        waitForTask(f->services->localeState()->setLocale("tr"));
        QCOMPARE(built.resolved(), AppLocalizations::lookup("tr").text("apiErrorConnection"));
        QCOMPARE(snackBars->text(), built.resolved());
        // Shows that the two wordings differ; otherwise the comparison above would also hold if
        // nothing had changed.
        QVERIFY(snackBars->text() != english);
        QCOMPARE(received.resolved(), QString("Tarih hatalı"));
    }

    // Names from the service may hold placeholders of their own; they are inserted as they are.
    void receivedArgumentsAreFilledOnce_data()
    {
        // Filling the places one after another would go wrong in the first row: after the first
        // step the text is "50%2 paket - %2 TL", and the second would turn it into "5099 paket -
        // 99 TL". All places have to be found in the original text, and the inserted arguments
        // must not be searched again.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("%2 in the first")
            << "%1 - %2 TL" << QStringList{"50%2 paket", "99"} << "50%2 paket - 99 TL";
        QTest::newRow("%1 in the first") << "%1 - %2 TL" << QStringList{"%1", "99"} << "%1 - 99 TL";
        QTest::newRow("%L1 in the first") << "%1 - %2 TL" << QStringList{"x%L1", "99"} << "x%L1 - 99 TL";
        QTest::newRow("%1 in the second") << "%1 - %2 TL" << QStringList{"Paket", "%1"} << "Paket - %1 TL";
        // Places are matched by number and not by position: %2 takes the second argument although
        // it stands first.
        QTest::newRow("placeholders out of order") << "%2 / %1" << QStringList{"a%2", "b%1"} << "b%1 / a%2";
        QTest::newRow("three") << "%1 %2 %3" << QStringList{"%3", "%2", "%1"} << "%3 %2 %1";
        QTest::newRow("none") << "plain" << QStringList{} << "plain";
    }

    void receivedArgumentsAreFilledOnce()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(UiText::fill(text, args), expected);
    }

    // The same rule on the path that screens use, where resolved() looks up the wording by key and
    // then fills it.
    void catalogueTextsFillReceivedNamesOnce()
    {
        QCOMPARE(UiText::fromKey("paymentsHistoryItem", {"50%2 paket", "120"}).resolved(),
                 QString("50%2 paket - 120 TL"));
        QCOMPARE(UiText::fromKey("paymentsPaidBody", {"x%L1", "%1"}).resolved(),
                 QString("Your x%L1 package payment of %1 TL was received. Balance updated."));
    }
};

// Runs on a core application without a GUI, which still provides the event loop that the timers
// and requests need. The moc file is included below because a class with Q_OBJECT is declared in
// this source file.
QTEST_GUILESS_MAIN(ScreenKitTest)
#include "tst_screen_kit.moc"
