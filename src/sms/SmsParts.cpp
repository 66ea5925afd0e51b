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

int calcParts(int characters, SmsEncoding encoding)
{
    if (characters <= 0)
        return 0;
    if (characters <= singleLimit(encoding))
        return 1;
    const int segment = segmentLength(encoding);
    return (characters + segment - 1) / segment;
}

int partsCharacterLimit(int parts, SmsEncoding encoding)
{
    return parts <= 1 ? singleLimit(encoding) : segmentLength(encoding) * parts;
}

int maxCharacters(SmsEncoding encoding)
{
    return partsCharacterLimit(SmsLimits::maxParts, encoding);
}

SmsMetrics measureSms(QStringView body)
{
    SmsMetrics m;
    m.encoding = detectEncoding(body);
    m.characters = countCharacters(body);
    m.parts = calcParts(m.characters, m.encoding);
    m.limit = partsCharacterLimit(m.parts, m.encoding);
    m.tooLong = m.parts > SmsLimits::maxParts;
    return m;
}

} // namespace kalvento
