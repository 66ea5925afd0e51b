// The SMS rules on any text: recipients are never empty pieces and their count agrees with the list;
// a body's part count never falls as the body grows, and a body always fits the limit shown for it.

#include "FuzzSupport.h"
#include "LookAlikes.h"
#include "Recipients.h"
#include "SmsParts.h"

#include <algorithm>

using namespace kalvento;

namespace {

void checkRecipients(const QString& text)
{
    const QStringList numbers = parseRecipients(text);
    FUZZ_CHECK(countRecipients(text) == numbers.size());
    for (const QString& number : numbers) {
        FUZZ_CHECK(!number.isEmpty());
        FUZZ_CHECK(!number.contains(QLatin1Char(',')) && !number.contains(QLatin1Char(';')));
    }
    const InvalidRecipients invalid = findInvalidRecipients(text);
    FUZZ_CHECK(invalid.count >= invalid.first.size() && invalid.count <= numbers.size());
    const QString filtered = filterRecipientInput(text);
    for (QChar c : filtered)
        FUZZ_CHECK(isRecipientInputChar(c));
    const QStringList merged = mergeRecipients(numbers, numbers);
    FUZZ_CHECK(merged.size() <= numbers.size());
}

void checkBody(const QString& body)
{
    const SmsMetrics whole = measureSms(body);
    FUZZ_CHECK(whole.characters >= 0 && whole.characters <= body.size());
    FUZZ_CHECK(whole.characters <= whole.limit);
    FUZZ_CHECK(whole.tooLong == (whole.parts > SmsLimits::maxParts));
    FUZZ_CHECK((whole.parts == 0) == body.isEmpty());
    // Growing the body one character at a time never lowers the parts (the encoding may only get wider).
    int parts = 0;
    SmsEncoding encoding = SmsEncoding::Gsm7;
    const qsizetype walked = std::min<qsizetype>(body.size(), 1200);
    for (qsizetype end = 1; end <= walked; ++end) {
        const SmsMetrics prefix = measureSms(QStringView(body).first(end));
        FUZZ_CHECK(prefix.parts >= parts);
        FUZZ_CHECK(!(encoding == SmsEncoding::Ucs2 && prefix.encoding == SmsEncoding::Gsm7));
        parts = prefix.parts;
        encoding = prefix.encoding;
    }
    // Replacing look-alikes leaves none behind.
    const QString replaced = replaceLookAlikes(body);
    FUZZ_CHECK(replaceLookAlikes(replaced) == replaced);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Bodies far past the most parts tell nothing new.
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    checkRecipients(text);
    checkBody(text);
    // The same rules on raw UTF-16 units, lone surrogates included.
    checkBody(QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2)));
    return 0;
}
