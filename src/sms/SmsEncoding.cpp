#include "SmsEncoding.h"

#include <array>
#include <cstdint>

namespace kalvento {
namespace {

// GSM 03.38 basic table in table order, without 0x1B (the escape to the extension table).
constexpr char16_t basicTable[] = u"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
                                  u"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà";
// The extension table without its form feed.
constexpr char16_t extensionTable[] = u"^{}\\[~]|€";

static_assert(sizeof(basicTable) / sizeof(char16_t) - 1 == 127);
static_assert(sizeof(extensionTable) / sizeof(char16_t) - 1 == 9);

// Every GSM character but the euro sign lies below U+0400, so one small bit set answers the lookup.
constexpr char16_t lookupEnd = 0x400;
constexpr char16_t euroSign = 0x20AC;
using LookupBits = std::array<std::uint64_t, lookupEnd / 64>;

constexpr LookupBits buildLookup()
{
    LookupBits bits{};
    auto add = [&bits](char16_t c) {
        if (c < lookupEnd)
            bits[c / 64] |= std::uint64_t{1} << (c % 64);
    };
    for (char16_t c : basicTable)
        if (c != 0)
            add(c);
    for (char16_t c : extensionTable)
        if (c != 0)
            add(c);
    return bits;
}

constexpr LookupBits gsmLookup = buildLookup();

inline bool isGsmUnit(char16_t unit)
{
    if (unit < lookupEnd)
        return (gsmLookup[unit / 64] >> (unit % 64)) & 1u;
    return unit == euroSign;
}

} // namespace

QString encodingName(SmsEncoding encoding)
{
    return encoding == SmsEncoding::Gsm7 ? QStringLiteral("gsm7") : QStringLiteral("ucs2");
}

bool isGsm7CodePoint(char32_t codePoint)
{
    return codePoint <= 0xFFFF && isGsmUnit(static_cast<char16_t>(codePoint));
}

SmsEncoding detectEncoding(QStringView body)
{
    // Surrogates are never GSM, so a walk over UTF-16 units decides the same as one over code points.
    for (QChar c : body)
        if (!isGsmUnit(c.unicode()))
            return SmsEncoding::Ucs2;
    return SmsEncoding::Gsm7;
}

qsizetype countCharacters(QStringView body)
{
    const qsizetype size = body.size();
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < size; ++i) {
        if (body[i].isHighSurrogate() && body[i + 1].isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return size - pairs;
}

} // namespace kalvento
