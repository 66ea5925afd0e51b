#pragma once

#include "SmsEncoding.h"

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
// else split into the shorter multi-part segments.
int calcParts(int characters, SmsEncoding encoding);

// The characters that fit in `parts` parts (the single-message limit for 0 or 1 part).
int partsCharacterLimit(int parts, SmsEncoding encoding);

// The longest body accepted: as many characters as fit in the most parts.
int maxCharacters(SmsEncoding encoding);

// Everything the composer shows for one body, computed in one pass over it.
struct SmsMetrics {
    SmsEncoding encoding = SmsEncoding::Gsm7;
    int characters = 0;
    int parts = 0;
    int limit = SmsLimits::singleGsm7;
    bool tooLong = false;
};

SmsMetrics measureSms(QStringView body);

// Credit in SMS parts that a send takes.
inline qint64 neededCredit(int parts, qsizetype recipients)
{
    return static_cast<qint64>(parts) * recipients;
}

} // namespace kalvento
