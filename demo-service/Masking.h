#pragma once

#include "store/Records.h"

#include <QString>

namespace kalvento::demo {

// Whether the user's role may see recipients' numbers in full (administrators); others see them masked.
bool canSeeFullNumbers(const User& user);
// The number with its middle hidden: "905321234567" as "90532*****67".
QString maskedNumber(const QString& number);
// The number as this user may see it.
QString shownNumber(const User& user, const QString& number);

} // namespace kalvento::demo
