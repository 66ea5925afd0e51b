#include "CalendarMonth.h"

#include <QLocale>

namespace kalvento {

CalendarMonth::CalendarMonth(QObject* parent) : QObject(parent), _today(QDate::currentDate())
{
    _year = _today.year();
    _month = _today.month();
    connect(this, &CalendarMonth::monthChanged, this, &CalendarMonth::cellsChanged);
    connect(this, &CalendarMonth::rangeChanged, this, &CalendarMonth::cellsChanged);
    connect(this, &CalendarMonth::selectedDateChanged, this, &CalendarMonth::cellsChanged);
}

int CalendarMonth::leadingBlanks(int year, int month)
{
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
    emit cellsChanged();
}

bool CalendarMonth::isSelectable(QDate date) const
{
    return date.isValid() && (!_minimumDate.isValid() || date >= _minimumDate) &&
           (!_maximumDate.isValid() || date <= _maximumDate);
}

QDate CalendarMonth::clamp(QDate date) const
{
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
        const int day = index - blanks + 1;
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
    if (canShowPrevious())
        showMonthOf(_firstShown().addMonths(-1));
}

void CalendarMonth::showNext()
{
    if (canShowNext())
        showMonthOf(_firstShown().addMonths(1));
}

bool CalendarMonth::selectDay(int day)
{
    const QDate date(_year, _month, day);
    if (!isSelectable(date))
        return false;
    setSelectedDate(date);
    return true;
}

QString CalendarMonth::selectedDateText(const QString& localeName) const
{
    return selectedDate().isValid()
               ? QLocale(localeName).toString(selectedDate(), QStringLiteral("ddd, d MMM yyyy"))
               : QString();
}

QString CalendarMonth::monthTitle(const QString& localeName) const
{
    const QLocale locale(localeName);
    return locale.standaloneMonthName(month(), QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(year());
}

} // namespace kalvento
