/*
 * Reduces a phone number to its ASCII digits and rewrites two Turkish mobile spellings to begin
 * with 90.
 */
#include "NumberForm.h"

namespace kalvento::demo {

QString normalNumber(const QString& number)
{
    QString digits;
    for (QChar c : number)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    // Comes before the length checks, so 00905321234598 ends as 905321234598.
    if (digits.startsWith(QLatin1String("00")))
        digits.remove(0, 2);
    if (digits.size() == 11 && digits.startsWith(QLatin1String("05")))
        return QLatin1String("90") + digits.mid(1);
    if (digits.size() == 10 && digits.startsWith(u'5'))
        return QLatin1String("90") + digits;
    return digits;
}

} // namespace kalvento::demo
