#include "LookAlikes.h"

#include "SmsEncoding.h"

#include <utility>

namespace kalvento {

namespace {
// The code point at `at` and how many UTF-16 units it takes; an unpaired surrogate stands alone.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
    return {c.unicode(), 1};
}
} // namespace

QString gsmFormOfLookAlike(char32_t codePoint)
{
    switch (codePoint) {
    case 0x2018: // ‘ left single quotation mark
    case 0x2019: // ’ right single quotation mark, also the typographic apostrophe
    case 0x201A: // ‚ single low-9 quotation mark
    case 0x201B: // ‛ single high-reversed-9 quotation mark
    case 0x2032: // ′ prime
    case 0x00B4: // ´ acute accent used as an apostrophe
    case 0x0060: // ` backtick, not in the GSM table
        return QStringLiteral("'");
    case 0x201C: // “
    case 0x201D: // ”
    case 0x201E: // „
    case 0x201F: // ‟
    case 0x2033: // ″ double prime
        return QStringLiteral("\"");
    case 0x2010: // ‐ hyphen
    case 0x2011: // ‑ non-breaking hyphen
    case 0x2012: // ‒ figure dash
    case 0x2013: // – en dash
    case 0x2014: // — em dash
    case 0x2015: // ― horizontal bar
    case 0x2212: // − minus sign
        return QStringLiteral("-");
    case 0x2026: // … ellipsis
        return QStringLiteral("...");
    case 0x00A0: // no-break space
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A: // en quad to hair space
    case 0x202F: // narrow no-break space
    case 0x205F: // medium mathematical space
    case 0x3000: // ideographic space
    case 0x0009: // tab
        return QStringLiteral(" ");
    case 0x200B: // zero-width space
    case 0x200C: // zero-width non-joiner
    case 0x200D: // zero-width joiner
    case 0x2060: // word joiner
    case 0xFEFF: // byte-order mark
    case 0x00AD: // soft hyphen
        return QStringLiteral("");
    default:
        return {};
    }
}

QString replaceLookAlikes(QStringView body)
{
    QString result;
    result.reserve(body.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < body.size();) {
        const auto [codePoint, units] = codePointAt(body, at);
        const QString form = gsmFormOfLookAlike(codePoint);
        if (!form.isNull()) {
            result += body.mid(runStart, at - runStart);
            result += form;
            runStart = at + units;
        }
        at += units;
    }
    result += body.mid(runStart);
    return result;
}

QStringList nonGsmCharacters(QStringView body)
{
    QStringList found;
    for (qsizetype at = 0; at < body.size();) {
        const auto [codePoint, units] = codePointAt(body, at);
        if (!isGsm7CodePoint(codePoint)) {
            const QString character = body.mid(at, units).toString();
            if (!found.contains(character))
                found.append(character);
        }
        at += units;
    }
    return found;
}

} // namespace kalvento
