#pragma once

#include "SmsEncoding.h"

#include <limits>

namespace kalvento {

namespace SmsLimits {
constexpr int maxParts = 7;
constexpr int maxRecipients = 1000;
constexpr int singleGsm7 = 160;
constexpr int multiGsm7 = 153;
constexpr int singleUcs2 = 70;
constexpr int multiUcs2 = 67;
} // namespace SmsLimits

// Parts for a body of `characters` characters: 0 for none, one up to the single-message limit,
// else split into the shorter multi-part segments. Counts too large for an int stay at INT_MAX, far
// past the most parts a message may have.
int calcParts(qsizetype characters, SmsEncoding encoding);

// The characters that fit in `parts` parts (the single-message limit for 0 or 1 part).
qsizetype partsCharacterLimit(int parts, SmsEncoding encoding);

// The longest body accepted: as many characters as fit in the most parts.
qsizetype maxCharacters(SmsEncoding encoding);

// A count as the screens show it: one past INT_MAX is as much beyond every limit as INT_MAX itself.
inline int shownCount(qsizetype count)
{
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(count);
}

// Everything the composer shows for one body, computed in one pass over it.
struct SmsMetrics {
    SmsEncoding encoding = SmsEncoding::Gsm7;
    qsizetype characters = 0;
    int parts = 0;
    qsizetype limit = SmsLimits::singleGsm7;
    bool tooLong = false;
};

SmsMetrics measureSms(QStringView body);

// Credit in SMS parts that a send takes.
inline qint64 neededCredit(int parts, qsizetype recipients)
{
    return static_cast<qint64>(parts) * recipients;
}

} // namespace kalvento
