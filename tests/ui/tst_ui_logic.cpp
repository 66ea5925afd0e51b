/*
 * Checks the calculations behind several interface parts: a retry countdown, a bar chart by month,
 * a month calendar, the typing of a time and a clock dial. Each test builds its own object, sets
 * language and bounds where they matter, feeds it input and reads the result from getters, signals
 * or static functions. Only the countdown tests depend on the passing of time, and those that wait
 * for ticks shorten the interval; the others finish without the event loop. Most cases are data
 * rows, with a _data slot supplying the slot of the same name.
 */
#include "CalendarMonth.h"
#include "ClockDial.h"
#include "MonthlyBarLayout.h"
#include "RetryCountdown.h"
#include "TimeEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;

namespace {
// At this rate a countdown from 3 takes about 15 ms, and a wait of 50 ms covers about ten ticks.
constexpr std::chrono::milliseconds fastTick{5};

// Text that does not parse, or is not an array, gives an empty array and no error.
QJsonArray months(const char* json)
{
    return QJsonDocument::fromJson(json).array();
}
} // namespace

class UiLogicTest : public QObject {
    Q_OBJECT
private slots:
    // Anything that is not a positive number falls back to 30 seconds, and larger values are held
    // to 3600: 45 stays 45, 7200 becomes 3600.
    void countdownStartsAtTheBoundedInterval_data()
    {
        QTest::addColumn<QVariant>("seconds");
        QTest::addColumn<int>("start");
        QTest::newRow("absent") << QVariant() << 30;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << 30;
        QTest::newRow("zero") << QVariant(0) << 30;
        QTest::newRow("negative") << QVariant(-5) << 30;
        QTest::newRow("one") << QVariant(1) << 1;
        QTest::newRow("ordinary") << QVariant(45) << 45;
        QTest::newRow("at the cap") << QVariant(3600) << 3600;
        QTest::newRow("above the cap") << QVariant(7200) << 3600;
        // Far beyond the range of int, so the cap has to be applied before the value is narrowed.
        QTest::newRow("huge") << QVariant(1e12) << 3600;
    }

    void countdownStartsAtTheBoundedInterval()
    {
        QFETCH(QVariant, seconds);
        QFETCH(int, start);
        RetryCountdown countdown;
        countdown.start(seconds);
        // Read before the event loop turns, so no tick can have lowered it yet.
        QCOMPARE(countdown.remaining(), start);
        QVERIFY(countdown.active());
    }

    // The start announces its value too, so a countdown from 3 reports four values, ending with 0.
    // The callback and the done signal are separate notices, and each must come once.
    void countdownTicksDownAndRunsOnDoneOnce()
    {
        RetryCountdown countdown;
        countdown.setTickInterval(fastTick);
        QList<int> seen;
        connect(&countdown, &RetryCountdown::remainingChanged, this, [&] { seen << countdown.remaining(); });
        QSignalSpy done(&countdown, &RetryCountdown::done);
        int onDoneRuns = 0;

        countdown.startRetryCountdown(3, [&] { ++onDoneRuns; });

        QTRY_COMPARE(onDoneRuns, 1);
        QCOMPARE(seen, (QList<int>{3, 2, 1, 0}));
        QCOMPARE(done.count(), 1);
        QVERIFY(!countdown.active());
        // About ten more ticks, in which a timer that was still running would report again or go
        // below 0.
        QTest::qWait(50);
        QCOMPARE(onDoneRuns, 1);
        QCOMPARE(countdown.remaining(), 0);
    }

    // A countdown from 1 holds its value for a whole tick and does not end at the start. The
    // callback may be left out.
    void countdownOfOneEndsAfterOneTick()
    {
        RetryCountdown countdown;
        countdown.setTickInterval(std::chrono::milliseconds(200));
        QSignalSpy done(&countdown, &RetryCountdown::done);
        countdown.startRetryCountdown(1);
        QCOMPARE(countdown.remaining(), 1);
        QVERIFY(done.wait(1000));
        QCOMPARE(countdown.remaining(), 0);
    }

    // The first countdown needs 50 ticks of 20 ms, about a second, so it is certain to be
    // unfinished when the second begins. The second start has to replace both the timer and the
    // callback.
    void secondStartRestartsWithOneTimer()
    {
        RetryCountdown countdown;
        countdown.setTickInterval(std::chrono::milliseconds(20));
        int firstDone = 0;
        int secondDone = 0;
        QList<int> seen;
        countdown.startRetryCountdown(50, [&] { ++firstDone; });
        QTest::qWait(50);
        // Connected only now, so the list holds the values of the second countdown and none from
        // the first.
        connect(&countdown, &RetryCountdown::remainingChanged, this, [&] { seen << countdown.remaining(); });
        countdown.startRetryCountdown(4, [&] { ++secondDone; });

        QTRY_COMPARE(secondDone, 1);
        // One timer: each value appears once, in order.
        QCOMPARE(seen, (QList<int>{4, 3, 2, 1, 0}));
        QCOMPARE(firstDone, 0);
    }

    // Two ways to end early: the parent deletes its child countdown, or cancel() is called. Both
    // countdowns need only about 10 ms, so within the 50 ms wait a timer left running would have
    // called back.
    void closedScreenStopsTheCountdown()
    {
        auto* screen = new QObject;
        auto* countdown = new RetryCountdown(screen);
        countdown->setTickInterval(fastTick);
        int onDoneRuns = 0;
        countdown->startRetryCountdown(2, [&] { ++onDoneRuns; });
        delete screen;
        QTest::qWait(50);
        QCOMPARE(onDoneRuns, 0);

        RetryCountdown cancelled;
        cancelled.setTickInterval(fastTick);
        cancelled.startRetryCountdown(2, [&] { ++onDoneRuns; });
        cancelled.cancel();
        QTest::qWait(50);
        QCOMPARE(onDoneRuns, 0);
        QVERIFY(!cancelled.active());
    }

    // A bar's height is its share of the largest count, scaled to 130 and never below 2. Counts of
    // 10 and 5 give 130 and 65; for 1 beside 1000 the share is 0.13, which is raised to 2.
    void chartScalesColumns_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<QStringList>("tooltips");

        QTest::newRow("no months") << QByteArray("[]") << true << QList<double>{} << QStringList{};
        // "Empty" means that nothing was counted, not that there are no columns: both months still
        // get a stub and a tooltip.
        QTest::newRow("all zero") << QByteArray(R"([{"label":"Oca","count":0},{"label":"Şub","count":0}])")
                                  << true << QList<double>{2, 2} << QStringList{"Oca: 0", "Şub: 0"};
        QTest::newRow("one full bar and stubs")
            << QByteArray(R"([{"label":"Oca","count":5},{"label":"Şub","count":0},{"label":"Mar"}])") << false
            << QList<double>{130, 2, 2} << QStringList{"Oca: 5", "Şub: 0", "Mar: 0"};
        QTest::newRow("proportional") << QByteArray(R"([{"label":"a","count":10},{"label":"b","count":5}])")
                                      << false << QList<double>{130, 65} << QStringList{"a: 10", "b: 5"};
        QTest::newRow("tiny share clamps to a stub")
            << QByteArray(R"([{"label":"a","count":1000},{"label":"b","count":1}])") << false
            << QList<double>{130, 2} << QStringList{"a: 1000", "b: 1"};
        // A missing label leaves the tooltip starting with the colon, and a null count is read as
        // 0.
        QTest::newRow("missing label, null count")
            << QByteArray(R"([{"count":7},{"label":"x","count":null}])") << false << QList<double>{130, 2}
            << QStringList{": 7", "x: 0"};
    }

    void chartScalesColumns()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, empty);
        QFETCH(QList<double>, heights);
        QFETCH(QStringList, tooltips);

        MonthlyBarLayout layout;
        layout.setMonths(QVariant::fromValue(months(json)));
        QCOMPARE(layout.empty(), empty);
        const QVariantList columns = layout.columns();
        QCOMPARE(columns.size(), heights.size());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariantMap column = columns[i].toMap();
            QCOMPARE(column.value("barHeight").toDouble(), heights[i]);
            QCOMPARE(column.value("tooltip").toString(), tooltips[i]);
            // The number is shown by count and not by height: a count of 1 and a count of 0 can
            // both be stubs of height 2, but only the first shows its number.
            QCOMPARE(column.value("showCount").toBool(), column.value("count").toLongLong() > 0);
        }
    }

    // The service's labels stay as sent; a label the chart builds from YYYY-MM names the whole year
    // in the interface language.
    void chartMonthLabels_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        // A label that was sent wins even when a month is present and another language is set.
        QTest::newRow("sent label kept") << QByteArray(R"({"label":"Dec 26","month":"2026-12"})") << "tr"
                                         << "Dec 26";
        QTest::newRow("built, English") << QByteArray(R"({"month":"2026-12"})") << "en"
                                        << "Dec 2026";
        QTest::newRow("built, Turkish") << QByteArray(R"({"month":"2027-01"})") << "tr"
                                        << "Oca 2027";
        QTest::newRow("built, German") << QByteArray(R"({"label":"","month":"2026-03"})") << "de"
                                       << "Mär 2026";
        // A null label counts as not sent, so the label is built from the month.
        QTest::newRow("built, Russian") << QByteArray(R"({"label":null,"month":"2026-12"})") << "ru"
                                        << "дек. 2026";
        QTest::newRow("no month") << QByteArray(R"({"count":3})") << "en"
                                  << "";
        // Month 13 does not exist, so no label is built and the column stays without one.
        QTest::newRow("not a month") << QByteArray(R"({"month":"2026-13"})") << "en"
                                     << "";
    }
    void chartMonthLabels()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, language);
        MonthlyBarLayout layout;
        layout.setLanguage(language);
        // The single object is wrapped in an array because the layout takes a list of months.
        layout.setMonths(QVariant::fromValue(QJsonArray{QJsonDocument::fromJson(json).object()}));
        QTEST(layout.columns().value(0).toMap().value("label").toString(), "label");
    }

    // The blanks are the days from Monday to the weekday of the 1st: none for a Monday, three for
    // a Thursday, six for a Sunday.
    void monthGridStartsOnMonday_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("days");
        QTest::newRow("leap February, starts Thursday") << 2024 << 2 << 3 << 29;
        QTest::newRow("plain February, starts Saturday") << 2025 << 2 << 5 << 28;
        QTest::newRow("starts Sunday") << 2024 << 9 << 6 << 30;
        QTest::newRow("starts Monday") << 2025 << 9 << 0 << 30;
        // Six blanks and 30 days take 36 cells, one more than five weeks hold.
        QTest::newRow("30 days from Sunday need six weeks") << 2025 << 6 << 6 << 30;
        QTest::newRow("March from Sunday") << 2026 << 3 << 6 << 31;
    }

    void monthGridStartsOnMonday()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, blanks);
        QFETCH(int, days);
        QCOMPARE(CalendarMonth::leadingBlanks(year, month), blanks);

        CalendarMonth calendar;
        // Any day picks out its month; the 15th has no meaning of its own.
        calendar.showMonthOf(QDate(year, month, 15));
        const QVariantList cells = calendar.cells();
        QCOMPARE(cells.size(), CalendarMonth::cellCount);
        QList<int> shownDays;
        for (const QVariant& cell : cells)
            shownDays << cell.toMap().value("day").toInt();
        for (int i = 0; i < blanks; ++i)
            QCOMPARE(shownDays[i], 0);
        // Day d sits at index blanks + d - 1. With three blanks, the 1st is at index 3 and the
        // 29th at index 31.
        for (int day = 1; day <= days; ++day)
            QCOMPARE(shownDays[blanks + day - 1], day);
        // Blank cells report day 0. The count covers those after the month's end as well, so the
        // grid does not show days of the next month.
        QCOMPARE(shownDays.count(0), CalendarMonth::cellCount - days);
    }

    // The range runs from 10 February to 2 April 2024, so both end months are only partly open.
    // Such a month can be shown, but its days outside the range can be neither selected nor
    // reached.
    void monthGridKeepsToTheAllowedRange()
    {
        CalendarMonth calendar;
        calendar.setToday(QDate(2024, 2, 10));
        calendar.setMinimumDate(QDate(2024, 2, 10));
        calendar.setMaximumDate(QDate(2024, 4, 2));
        calendar.showMonthOf(QDate(2024, 2, 1));

        const QVariantList cells = calendar.cells();
        // Valid for February 2024 only, as the cells were fetched while that month was shown: with
        // three blanks, the 10th is at index 12.
        const auto cellOfDay = [&](int day) {
            return cells[CalendarMonth::leadingBlanks(2024, 2) + day - 1].toMap();
        };
        QVERIFY(!cellOfDay(9).value("selectable").toBool());
        QVERIFY(cellOfDay(10).value("selectable").toBool());
        QVERIFY(cellOfDay(10).value("today").toBool());
        QVERIFY(!calendar.selectDay(9));
        QVERIFY(calendar.selectDay(29));
        QCOMPARE(calendar.selectedDate(), QDate(2024, 2, 29));

        QVERIFY(!calendar.canShowPrevious());
        // At the edge of the range the call does nothing, so a caller need not ask
        // canShowPrevious() first.
        calendar.showPrevious();
        QCOMPARE(calendar.month(), 2);
        calendar.showNext();
        calendar.showNext();
        QCOMPARE(calendar.month(), 4);
        QVERIFY(!calendar.canShowNext());
        calendar.showNext();
        QCOMPARE(calendar.month(), 4);
        QVERIFY(calendar.selectDay(2));
        QVERIFY(!calendar.selectDay(3));

        // A date before the range becomes its first day, one after it the last, and one inside
        // stays as it is.
        QCOMPARE(calendar.clamp(QDate(2023, 12, 31)), QDate(2024, 2, 10));
        QCOMPARE(calendar.clamp(QDate(2025, 1, 1)), QDate(2024, 4, 2));
        QCOMPARE(calendar.clamp(QDate(2024, 3, 3)), QDate(2024, 3, 3));
    }

    // Keys move the chosen day and the shown month together, and stop at the allowed range.
    void calendarKeysMoveDayAndMonth_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("keys"); // d: a day on, D: a day back, w/W: a week, m/M: a month
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QString>("title");
        QTest::newRow("next day within the month")
            << QDate(2024, 2, 12) << "d" << QDate(2024, 2, 13) << "February 2024";
        QTest::newRow("day on over the month's end")
            << QDate(2024, 2, 29) << "d" << QDate(2024, 3, 1) << "March 2024";
        QTest::newRow("week back into the month before")
            << QDate(2024, 3, 3) << "W" << QDate(2024, 2, 25) << "February 2024";
        QTest::newRow("day back over the year's start")
            << QDate(2025, 1, 1) << "D" << QDate(2024, 12, 31) << "December 2024";
        QTest::newRow("month on keeps the day")
            << QDate(2024, 2, 12) << "m" << QDate(2024, 3, 12) << "March 2024";
        QTest::newRow("month on from the 31st takes the last day")
            << QDate(2024, 1, 31) << "m" << QDate(2024, 2, 29) << "February 2024";
        // Each step starts from the day just reached: 30 April, 30 March, then 29 February, since
        // there is no 30th.
        QTest::newRow("month back twice")
            << QDate(2024, 4, 30) << "MM" << QDate(2024, 2, 29) << "February 2024";
        // The first step lands exactly on the minimum, 5 February, and the other two stay there.
        QTest::newRow("stops at the first allowed day")
            << QDate(2024, 2, 12) << "WWW" << QDate(2024, 2, 5) << "February 2024";
        QTest::newRow("month back stops at the first allowed day")
            << QDate(2024, 2, 12) << "M" << QDate(2024, 2, 5) << "February 2024";
        // The first month step would give 20 January and is held to the maximum, 10 January 2025.
        // The remaining keys cannot go beyond it.
        QTest::newRow("stops at the last allowed day")
            << QDate(2024, 12, 20) << "mmw" << QDate(2025, 1, 10) << "January 2025";
    }

    void calendarKeysMoveDayAndMonth()
    {
        QFETCH(QDate, start);
        QFETCH(QString, keys);
        QFETCH(QDate, selected);
        QFETCH(QString, title);
        CalendarMonth calendar;
        calendar.setLocaleName("en");
        calendar.setMinimumDate(QDate(2024, 2, 5));
        calendar.setMaximumDate(QDate(2025, 1, 10));
        calendar.setSelectedDate(start);
        calendar.showMonthOf(start);
        // Created after the start day has been shown, so it records only title changes that the
        // keys cause.
        QSignalSpy titles(&calendar, &CalendarMonth::titleChanged);
        for (const QChar key : keys) {
            // A capital letter moves back and a small one forward.
            const int sign = key.isUpper() ? -1 : 1;
            if (key.toLower() == 'm')
                calendar.moveSelectionByMonths(sign);
            else
                calendar.moveSelection(sign * (key.toLower() == 'w' ? 7 : 1));
        }
        QCOMPARE(calendar.selectedDate(), selected);
        QCOMPARE(QDate(calendar.year(), calendar.month(), 1), QDate(selected.year(), selected.month(), 1));
        QCOMPARE(calendar.title(), title);
        // The title changes exactly when the shown month does. Comparing month numbers is enough
        // because no row ends in its starting month of another year.
        QCOMPARE(titles.isEmpty(), selected.month() == start.month());
    }

    // The month buttons take the chosen day along, so the caption, the grid and the day agree.
    void calendarMonthButtonsMoveTheCaption()
    {
        CalendarMonth calendar;
        calendar.setLocaleName("tr");
        calendar.setMaximumDate(QDate(2024, 3, 20));
        calendar.setSelectedDate(QDate(2024, 1, 31));
        calendar.showMonthOf(calendar.selectedDate());
        QCOMPARE(calendar.title(), QString("Ocak 2024"));
        QSignalSpy titles(&calendar, &CalendarMonth::titleChanged);
        // 31 January becomes 29 February, the last day of the shorter month.
        calendar.showNext();
        QCOMPARE(calendar.title(), QString("Şubat 2024"));
        QCOMPARE(calendar.selectedDate(), QDate(2024, 2, 29));
        calendar.showNext();
        QCOMPARE(calendar.selectedDate(), QDate(2024, 3, 20)); // the 29th is past the last allowed day
        QCOMPARE(titles.size(), 2);
        // A new language alone rebuilds the title and announces it, although the month stays the
        // same.
        calendar.setLocaleName("ru");
        QCOMPARE(calendar.title(), QString("Март 2024"));
        QCOMPARE(titles.size(), 3);
        QVERIFY(calendar.selectedText().contains("20"));
    }

    // Digits fill the hours, then the minutes; the arrows step the current box and go round.
    void timeEntryTakesKeys_data()
    {
        // Every row starts from 23:45, so a value that the keys do not touch keeps that part. A
        // digit counts at once and stays pending while a second one may follow.
        QTest::addColumn<QString>("keys"); // digits, '+'/'-' step, 'h'/'m' choose a box
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("onMinute");
        QTest::addColumn<QString>("pending");
        QTest::newRow("hours then minutes") << "1730" << 17 << 30 << true << "";
        QTest::newRow("one hour digit pending") << "1" << 1 << 45 << false << "1";
        // No hour begins with 9, so it becomes 09 straight away and the 5 goes to the minutes,
        // where it waits for a second digit.
        QTest::newRow("a digit no hour begins with stands alone") << "95" << 9 << 5 << true << "5";
        // 25 is no hour, so the hour stays 2 and the 5 is taken as the first minute digit.
        QTest::newRow("two digits past 23 begin the minutes") << "25" << 2 << 5 << true << "5";
        // The hour is complete after 08, and no minute begins with 7, so 07 is final and nothing
        // stays pending.
        QTest::newRow("a minute digit above 5 stands alone") << "087" << 8 << 7 << true << "";
        QTest::newRow("typing again replaces the minutes") << "08301" << 8 << 1 << true << "1";
        QTest::newRow("Tab to minutes, then type") << "m42" << 23 << 42 << true << "";
        QTest::newRow("hour up goes round") << "+" << 0 << 45 << false << "";
        QTest::newRow("hour down") << "--" << 21 << 45 << false << "";
        QTest::newRow("minute up goes round, hour stays") << "m+" << 23 << 46 << true << "";
        QTest::newRow("minute down from 0 goes round") << "m00-" << 23 << 59 << true << "";
        // The typed 1 has already become the hour, so the step leads from 1 to 2 and clears the
        // pending digit.
        QTest::newRow("a step ends a typed digit") << "1+" << 2 << 45 << false << "";
        QTest::newRow("back to the hours ends the minute digit") << "m3h" << 23 << 3 << false << "";
    }

    void timeEntryTakesKeys()
    {
        QFETCH(QString, keys);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, onMinute);
        QFETCH(QString, pending);
        TimeEntry entry;
        entry.start(23, 45);
        // Plus and minus step the current box; any other key that is not a digit chooses a box,
        // "m" the minutes and everything else the hours.
        for (const QChar key : keys) {
            if (key.isDigit())
                entry.typeDigit(key.digitValue());
            else if (key == '+' || key == '-')
                entry.step(key == '+' ? 1 : -1);
            else
                entry.setChoosingMinute(key == 'm');
        }
        QCOMPARE(entry.hour(), hour);
        QCOMPARE(entry.minute(), minute);
        QCOMPARE(entry.choosingMinute(), onMinute);
        QCOMPARE(entry.pending(), pending);
    }

    // Values set directly are held at the nearest bound, so 24 becomes 23 and 60 becomes 59. They
    // do not go round as the steps do.
    void timeEntryKeepsItsValuesInRange()
    {
        TimeEntry entry;
        entry.start(27, -3);
        QCOMPARE(entry.hour(), 23);
        QCOMPARE(entry.minute(), 0);
        entry.setHour(24);
        entry.setMinute(60);
        QCOMPARE(entry.hour(), 23);
        QCOMPARE(entry.minute(), 59);
        QSignalSpy boxes(&entry, &TimeEntry::choosingMinuteChanged);
        entry.typeDigit(1);
        entry.typeDigit(2);
        // The second digit completes the hour 12 and moves on to the minutes; the first digit
        // alone must not give the signal.
        QCOMPARE(boxes.size(), 1); // the view moves the keyboard to the minutes on this signal
        entry.start(9, 0);
        // start() goes back to the hours, which is the second change.
        QCOMPARE(boxes.size(), 2);
        QVERIFY(!entry.choosingMinute());
    }

    // Drawing and reading must be inverses of each other, or a tap on a number would choose its
    // neighbour. The hours need the same radius both ways because it tells the two rings apart;
    // reading a minute takes no radius.
    void dialReadsWhatItDraws()
    {
        const double radius = 104;
        for (int hour = 0; hour < 24; ++hour) {
            const QPointF spot = ClockDial::hourPosition(hour, radius);
            QCOMPARE(ClockDial::hourAt(spot.x(), spot.y(), radius), hour);
        }
        for (int minute = 0; minute < 60; ++minute) {
            const QPointF spot = ClockDial::minutePosition(minute, radius);
            QCOMPARE(ClockDial::minuteAt(spot.x(), spot.y()), minute);
        }
    }

    // Points are relative to the centre, with y growing downwards. The outer ring holds the hours
    // 0 to 11 and the inner one 12 to 23, so the bottom of the inner ring is 18 and not 6. The
    // same point is also read as a minute, whichever ring it lies on.
    void dialReadsPointerPositions_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("top, outer") << QPointF(0, -100) << 0 << 0;
        QTest::newRow("right, outer") << QPointF(100, 0) << 3 << 15;
        QTest::newRow("bottom, inner") << QPointF(0, 50) << 18 << 30;
        QTest::newRow("left, inner") << QPointF(-40, 0) << 21 << 45;
        // About 5.7 degrees left of the top. An hour spans 30 degrees, so the nearest is still 0;
        // a minute spans 6, so the nearest is 59.
        QTest::newRow("just left of top") << QPointF(-10, -100) << 0 << 59;
    }

    void dialReadsPointerPositions()
    {
        QFETCH(QPointF, point);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QCOMPARE(ClockDial::hourAt(point.x(), point.y(), 104), hour);
        QCOMPARE(ClockDial::minuteAt(point.x(), point.y()), minute);
    }
};

QTEST_GUILESS_MAIN(UiLogicTest)
#include "tst_ui_logic.moc"
