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
    // The language the caption and the chosen day are written in.
    Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY localeNameChanged)
    // "March 2024": always the month the grid shows.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // The chosen day written out ("Tue, 12 Mar 2024"); empty without one.
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedTextChanged)
    // The chosen day in full ("Tuesday, 12 March 2024") for assistive technology.
    Q_PROPERTY(QString selectedLongText READ selectedLongText NOTIFY selectedTextChanged)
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
    QString localeName() const { return _localeName; }
    void setLocaleName(const QString& name);
    QString title() const;
    QString selectedText() const;
    QString selectedLongText() const;

    QVariantList cells() const;
    bool canShowPrevious() const;
    bool canShowNext() const;

    Q_INVOKABLE bool isSelectable(QDate date) const;
    // The nearest allowed date.
    Q_INVOKABLE QDate clamp(QDate date) const;
    Q_INVOKABLE void showMonthOf(QDate date);
    // The month before or after, taking the chosen day along (same day of the month where it exists
    // and is allowed), so the grid never shows a month without the day the keyboard is on.
    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    // Selects a day of the shown month when it is allowed.
    Q_INVOKABLE bool selectDay(int day);
    // The keyboard: moves the chosen day by days (arrows) or months (Page Up/Down), stopping at the
    // allowed range, and shows its month.
    Q_INVOKABLE void moveSelection(int days);
    Q_INVOKABLE void moveSelectionByMonths(int months);

signals:
    void monthChanged();
    void rangeChanged();
    void selectedDateChanged();
    void cellsChanged();
    void localeNameChanged();
    void titleChanged();
    void selectedTextChanged();

private:
    QDate _firstShown() const { return QDate(_year, _month, 1); }
    // Selects the allowed date nearest to `date` and shows its month.
    void _selectAndShow(QDate date);

    int _year;
    int _month;
    QDate _minimumDate;
    QDate _maximumDate;
    QDate _selectedDate;
    QDate _today;
    QString _localeName;
};

} // namespace kalvento
