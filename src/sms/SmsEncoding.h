#pragma once

#include <QString>
#include <QStringView>

namespace kalvento {

enum class SmsEncoding { Gsm7, Ucs2 };

// "gsm7" or "ucs2", the form the service and the screens use.
QString encodingName(SmsEncoding encoding);

// True for a character of the GSM 7-bit basic table (without the escape) or its extension table.
bool isGsm7CodePoint(char32_t codePoint);

// Gsm7 when every character is in the GSM 7-bit set; an empty body is Gsm7.
SmsEncoding detectEncoding(QStringView body);

// Characters as the user sees them: a surrogate pair (an emoji) counts once.
qsizetype countCharacters(QStringView body);

} // namespace kalvento
