/*
 * Decides by role who sees whole numbers and masks them for other users, keeping the length.
 */
#include "Masking.h"

namespace kalvento::demo {

namespace {
constexpr int keptAtStart = 5;
constexpr int keptAtEnd = 2;
} // namespace

bool canSeeFullNumbers(const User& user)
{
    return user.role == QLatin1String("admin") || user.isSuperAdmin();
}

QString maskedNumber(const QString& number)
{
    // With 7 characters or fewer the kept ends would show everything, so all become asterisks. A
    // number of 12 shows 5, then 5 asterisks, then 2.
    if (number.size() <= keptAtStart + keptAtEnd)
        return QString(number.size(), '*');
    return number.left(keptAtStart) + QString(number.size() - keptAtStart - keptAtEnd, '*') +
           number.right(keptAtEnd);
}

QString shownNumber(const User& user, const QString& number)
{
    return canSeeFullNumbers(user) ? number : maskedNumber(number);
}

} // namespace kalvento::demo
