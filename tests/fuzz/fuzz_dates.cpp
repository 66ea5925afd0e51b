// Service timestamps: whatever the text, parsing never fails hard, and a parsed instant sent back in
// the client's own form parses to the same instant.

#include "ApiDates.h"
#include "FuzzSupport.h"

using namespace kalvento;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const auto parsed = parseIso8601(text);
    if (parsed) {
        FUZZ_CHECK(parsed->isValid());
        const QString sent = apiInstant(*parsed);
        const auto again = parseIso8601(sent);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(again->toMSecsSinceEpoch() == parsed->toMSecsSinceEpoch());
        FUZZ_CHECK(apiInstant(*again) == sent);
    }
    // What a screen shows: nothing for a blank text, else a time or the text itself.
    const auto shown = formatApiTime(QJsonValue(text));
    FUZZ_CHECK(shown.has_value() == !text.trimmed().isEmpty());
    if (shown && apiLocalTime(text))
        FUZZ_CHECK(*shown == formatLocalDateTime(*apiLocalTime(text)));
    return 0;
}
