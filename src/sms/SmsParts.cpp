/*
 * Turns a body's character count and encoding into a number of parts and a character limit. Once a
 * body outgrows a single message, every part, the first included, has the shorter segment length.
 */
#include "SmsParts.h"

namespace kalvento {
namespace {

int singleLimit(SmsEncoding encoding)
{
    return encoding == SmsEncoding::Gsm7 ? SmsLimits::singleGsm7 : SmsLimits::singleUcs2;
}

int segmentLength(SmsEncoding encoding)
{
    return encoding == SmsEncoding::Gsm7 ? SmsLimits::multiGsm7 : SmsLimits::multiUcs2;
}

} // namespace

int calcParts(qsizetype characters, SmsEncoding encoding)
{
    if (characters <= 0)
        return 0;
    if (characters <= singleLimit(encoding))
        return 1;
    // 161 GSM characters give 161 / 153 = 1 with 8 left over, so 2 parts.
    const int segment = segmentLength(encoding);
    // Rounded up without adding first, which would overflow near the type's end.
    return shownCount(characters / segment + (characters % segment != 0 ? 1 : 0));
}

qsizetype partsCharacterLimit(int parts, SmsEncoding encoding)
{
    return parts <= 1 ? singleLimit(encoding) : qsizetype(segmentLength(encoding)) * parts;
}

qsizetype maxCharacters(SmsEncoding encoding)
{
    return partsCharacterLimit(SmsLimits::maxParts, encoding);
}

SmsMetrics measureSms(QStringView body)
{
    SmsMetrics m;
    m.encoding = detectEncoding(body);
    m.characters = countCharacters(body);
    m.parts = calcParts(m.characters, m.encoding);
    // The limit follows the current part count: 2 GSM parts give 306, an empty body gives 160.
    m.limit = partsCharacterLimit(m.parts, m.encoding);
    m.tooLong = m.parts > SmsLimits::maxParts;
    return m;
}

} // namespace kalvento
