#pragma once

#include <QString>

namespace kalvento::demo {

// A mobile number in the one form contacts are kept in: digits only, with the country code, so
// "+90 532 123 45 98", "05321234598" and "5321234598" are all "905321234598". A number that is not
// a Turkish national form keeps its digits as they are.
QString normalNumber(const QString& number);

} // namespace kalvento::demo
