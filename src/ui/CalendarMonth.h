#pragma once

#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// The month grid of the date picker: weeks start on Monday, days outside the allowed range are
// not selectable, and paging stops at the months that hold the first and last allowed day.
class CalendarMonth : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year NOTIFY monthChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY rangeChanged)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY rangeChanged)
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QDate today READ today WRITE setToday NOTIFY cellsChanged)
    // 42 cells, six weeks: {day (0 outside the month), selectable, selected, today}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY cellsChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY cellsChanged)
public:
    static constexpr int cellCount = 42;

    explicit CalendarMonth(QObject* parent = nullptr);

    // Empty cells before the 1st of the month in a week that starts on Monday.
    static int leadingBlanks(int year, int month);

    int year() const { return _year; }
    int month() const { return _month; }
    QDate minimumDate() const { return _minimumDate; }
    QDate maximumDate() const { return _maximumDate; }
    QDate selectedDate() const { return _selectedDate; }
    QDate today() const { return _today; }
    void setMinimumDate(QDate date);
    void setMaximumDate(QDate date);
    void setSelectedDate(QDate date);
    void setToday(QDate date);

    QVariantList cells() const;
    bool canShowPrevious() const;
    bool canShowNext() const;

    Q_INVOKABLE bool isSelectable(QDate date) const;
    // The nearest allowed date.
    Q_INVOKABLE QDate clamp(QDate date) const;
    Q_INVOKABLE void showMonthOf(QDate date);
    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    // Selects a day of the shown month when it is allowed.
    Q_INVOKABLE bool selectDay(int day);
    // Texts made here from the calendar date itself: a JavaScript Date of it is midnight UTC, which
    // shows the day before in zones behind UTC.
    Q_INVOKABLE QString selectedDateText(const QString& localeName) const;
    Q_INVOKABLE QString monthTitle(const QString& localeName) const;

signals:
    void monthChanged();
    void rangeChanged();
    void selectedDateChanged();
    void cellsChanged();

private:
    QDate _firstShown() const { return QDate(_year, _month, 1); }

    int _year;
    int _month;
    QDate _minimumDate;
    QDate _maximumDate;
    QDate _selectedDate;
    QDate _today;
};

} // namespace kalvento
