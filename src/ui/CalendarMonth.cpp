/*
 * Keeps a shown month, an optional date range and a selected day, and turns them into a grid of
 * cells and caption texts. Setters stay silent when nothing changes; otherwise they emit a signal,
 * which the constructor chains to the values derived from it. Paging and key moves pass the
 * selected day through clamp(), and selectDay() refuses what isSelectable() rejects, while
 * setSelectedDate() itself checks no range.
 */
#include "CalendarMonth.h"

#include <QLocale>

#include <algorithm>

namespace kalvento {

namespace {
QLocale localeOf(const QString& name)
{
    // An empty name means the application's default locale.
    return name.isEmpty() ? QLocale() : QLocale(name);
}
} // namespace

CalendarMonth::CalendarMonth(QObject* parent) : QObject(parent), _today(QDate::currentDate())
{
    _year = _today.year();
    _month = _today.month();
    // Cells depend on the month, the range and the selection, so a change of any of these
    // refreshes them. A change of locale does not, since cells carry no text.
    connect(this, &CalendarMonth::monthChanged, this, &CalendarMonth::cellsChanged);
    connect(this, &CalendarMonth::rangeChanged, this, &CalendarMonth::cellsChanged);
    connect(this, &CalendarMonth::selectedDateChanged, this, &CalendarMonth::cellsChanged);
    // Texts are computed here from the calendar date itself: a JavaScript Date of it is midnight UTC,
    // which shows the day before in zones behind UTC.
    connect(this, &CalendarMonth::monthChanged, this, &CalendarMonth::titleChanged);
    connect(this, &CalendarMonth::localeNameChanged, this, &CalendarMonth::titleChanged);
    connect(this, &CalendarMonth::selectedDateChanged, this, &CalendarMonth::selectedTextChanged);
    connect(this, &CalendarMonth::localeNameChanged, this, &CalendarMonth::selectedTextChanged);
}

int CalendarMonth::leadingBlanks(int year, int month)
{
    // Qt numbers weekdays from 1 for Monday, so the grid starts on Mondays: 1 May 2024 is a
    // Wednesday (3), which leaves 2 blanks.
    return QDate(year, month, 1).dayOfWeek() - 1;
}

void CalendarMonth::setMinimumDate(QDate date)
{
    if (_minimumDate == date)
        return;
    _minimumDate = date;
    emit rangeChanged();
}

void CalendarMonth::setMaximumDate(QDate date)
{
    if (_maximumDate == date)
        return;
    _maximumDate = date;
    emit rangeChanged();
}

void CalendarMonth::setSelectedDate(QDate date)
{
    if (_selectedDate == date)
        return;
    _selectedDate = date;
    emit selectedDateChanged();
}

void CalendarMonth::setToday(QDate date)
{
    if (_today == date)
        return;
    _today = date;
    // Today is only marked in the cells; neither the shown month nor the selection follows it.
    emit cellsChanged();
}

bool CalendarMonth::isSelectable(QDate date) const
{
    // Both ends of the range are included, and an invalid bound leaves its side open.
    return date.isValid() && (!_minimumDate.isValid() || date >= _minimumDate) &&
           (!_maximumDate.isValid() || date <= _maximumDate);
}

QDate CalendarMonth::clamp(QDate date) const
{
    // An invalid date becomes the minimum when there is one; with only a maximum it stays invalid,
    // so callers must check the result.
    if (_minimumDate.isValid() && (!date.isValid() || date < _minimumDate))
        return _minimumDate;
    if (_maximumDate.isValid() && date.isValid() && date > _maximumDate)
        return _maximumDate;
    return date;
}

QVariantList CalendarMonth::cells() const
{
    QVariantList result;
    const int blanks = leadingBlanks(_year, _month);
    const QDate first = _firstShown();
    for (int index = 0; index < cellCount; ++index) {
        // With 2 blanks, index 0 gives -1, index 1 gives 0 and index 2 gives day 1.
        const int day = index - blanks + 1;
        // Cells outside the month stay in the list with day 0, so its length is cellCount for
        // every month.
        if (day < 1 || day > first.daysInMonth()) {
            result.append(QVariantMap{{QStringLiteral("day"), 0},
                                      {QStringLiteral("selectable"), false},
                                      {QStringLiteral("selected"), false},
                                      {QStringLiteral("today"), false}});
            continue;
        }
        const QDate date(_year, _month, day);
        result.append(QVariantMap{{QStringLiteral("day"), day},
                                  {QStringLiteral("selectable"), isSelectable(date)},
                                  {QStringLiteral("selected"), date == _selectedDate},
                                  {QStringLiteral("today"), date == _today}});
    }
    return result;
}

bool CalendarMonth::canShowPrevious() const
{
    // Months are compared by their first day: with a minimum of 15 March, April can go back but
    // March cannot.
    return !_minimumDate.isValid() || _firstShown() > QDate(_minimumDate.year(), _minimumDate.month(), 1);
}

bool CalendarMonth::canShowNext() const
{
    return !_maximumDate.isValid() || _firstShown() < QDate(_maximumDate.year(), _maximumDate.month(), 1);
}

void CalendarMonth::showMonthOf(QDate date)
{
    if (!date.isValid() || (date.year() == _year && date.month() == _month))
        return;
    _year = date.year();
    _month = date.month();
    emit monthChanged();
}

void CalendarMonth::showPrevious()
{
    if (!canShowPrevious())
        return;
    const QDate target = _firstShown().addMonths(-1);
    showMonthOf(target);
    // Keeps the day of the month where the target month has it: from 31 March to a February of 28
    // days, min(31, 28) - 1 adds 27 days to the 1st. The clamp may then shift it: with a minimum
    // of 10 March, 5 April goes back to 10 March.
    if (_selectedDate.isValid())
        setSelectedDate(clamp(target.addDays(std::min(_selectedDate.day(), target.daysInMonth()) - 1)));
}

void CalendarMonth::showNext()
{
    if (!canShowNext())
        return;
    const QDate target = _firstShown().addMonths(1);
    showMonthOf(target);
    // The same rule going forward: 31 May becomes 30 June, or the maximum if that comes earlier.
    if (_selectedDate.isValid())
        setSelectedDate(clamp(target.addDays(std::min(_selectedDate.day(), target.daysInMonth()) - 1)));
}

void CalendarMonth::_selectAndShow(QDate date)
{
    // Limited before the month is chosen, so a step past the end of the range shows the month of
    // the bound it stopped at.
    const QDate allowed = clamp(date);
    // Without a minimum an invalid date passes clamp() unchanged and would clear the selection.
    if (!allowed.isValid())
        return;
    setSelectedDate(allowed);
    showMonthOf(allowed);
}

void CalendarMonth::moveSelection(int days)
{
    // Without a chosen day the keys start on the first allowed day of the shown month.
    if (!_selectedDate.isValid())
        _selectAndShow(_firstShown());
    else
        _selectAndShow(_selectedDate.addDays(days));
}

void CalendarMonth::moveSelectionByMonths(int months)
{
    // As in moveSelection(), the first key only selects a day; the step is not applied.
    if (!_selectedDate.isValid())
        _selectAndShow(_firstShown());
    else
        _selectAndShow(_selectedDate.addMonths(months)); // 31 January + 1 month is 29 February
}

bool CalendarMonth::selectDay(int day)
{
    const QDate date(_year, _month, day);
    // The day 0 of a blank cell gives an invalid date, which is refused here as well.
    if (!isSelectable(date))
        return false;
    setSelectedDate(date);
    return true;
}

void CalendarMonth::setLocaleName(const QString& name)
{
    if (_localeName == name)
        return;
    _localeName = name;
    emit localeNameChanged();
}

QString CalendarMonth::selectedText() const
{
    // The locale supplies the names, but the pattern fixes the order of the parts;
    // selectedLongText() leaves the order to the locale too.
    return _selectedDate.isValid()
               ? localeOf(_localeName).toString(_selectedDate, QStringLiteral("ddd, d MMM yyyy"))
               : QString();
}

QString CalendarMonth::selectedLongText() const
{
    return _selectedDate.isValid() ? localeOf(_localeName).toString(_selectedDate, QLocale::LongFormat)
                                   : QString();
}

QString CalendarMonth::title() const
{
    const QLocale locale = localeOf(_localeName);
    // The standalone form is for a month named without a day; some languages inflect the name
    // beside one.
    const QString name = locale.standaloneMonthName(_month, QLocale::LongFormat);
    // A caption starts with a capital even where the month's name does not ("март" in Russian).
    return locale.toUpper(name.left(1)) + name.mid(1) + QLatin1Char(' ') + QString::number(_year);
}

} // namespace kalvento
