#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kalvento {

// Typographic characters that look like a GSM character but force the whole text into UCS-2 (curly
// quotes, long dashes, the ellipsis, unusual spaces), and their GSM forms. Letters whose meaning
// changes without their marks (ş, ı, ğ ...) are never in the table: they are shown, not replaced.

// The GSM form of a look-alike, or none (a null string) for any other character. Invisible
// characters (zero-width space, byte-order mark) map to an empty string.
QString gsmFormOfLookAlike(char32_t codePoint);

// The body with every look-alike replaced by its GSM form; everything else untouched.
QString replaceLookAlikes(QStringView body);

// The distinct characters of the body outside the GSM set, in order of first appearance; a
// character outside the Basic Multilingual Plane (an emoji) is one entry.
QStringList nonGsmCharacters(QStringView body);

} // namespace kalvento
