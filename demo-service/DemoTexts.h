#pragma once

#include "DemoTextTable.h"
#include "HttpTypes.h"

#include <QList>
#include <QString>

namespace kalvento::demo {

namespace textcheck {
constexpr bool startsWith(const char* text, const char* start)
{
    for (; *start; ++text, ++start)
        if (*text != *start)
            return false;
    return true;
}
// Whether the table holds `key` followed by `suffix`.
constexpr bool known(const char* key, const char* suffix)
{
    for (const DemoTextEntry& entry : demoTextTable) {
        if (!startsWith(entry.key, key))
            continue;
        const char* rest = entry.key;
        for (const char* k = key; *k; ++k)
            ++rest;
        if (startsWith(rest, suffix) && startsWith(suffix, rest))
            return true;
    }
    return false;
}
// Not a constant expression: a key without texts stops the build where it is used.
inline void unknownDemoTextKey() {}
} // namespace textcheck

// A key of the service's texts. Written as a literal, it is checked against the table when the program
// is built, so that every text a route answers exists in the five languages.
class TextKey {
public:
    consteval TextKey(const char* key) : _key(key)
    {
        if (!textcheck::known(key, ""))
            textcheck::unknownDemoTextKey();
    }

    constexpr const char* name() const { return _key; }

    // A key read from the table itself.
    static constexpr TextKey fromTable(const DemoTextEntry& entry) { return TextKey(entry.key, 0); }

private:
    constexpr TextKey(const char* key, int) : _key(key) {}

    const char* _key;
};

// A key of a detail that has a title beside it (the key with "Title" appended), as problem answers do.
class TitledTextKey : public TextKey {
public:
    static constexpr const char* titleSuffix = "Title";

    consteval TitledTextKey(const char* key) : TextKey(key)
    {
        if (!textcheck::known(key, titleSuffix))
            textcheck::unknownDemoTextKey();
    }
};

// The text of `key` in `lang`; %1... are filled by the caller.
QString demoText(Lang lang, TextKey key);
// The title that goes with `key`.
QString demoTitle(Lang lang, TitledTextKey key);

// Every key of the table, for the checks that each text exists in every language.
QList<TextKey> demoTextKeys();

} // namespace kalvento::demo
