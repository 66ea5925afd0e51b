/*
 * Looks up texts by key and language through a hash built once, on first use, from the text table.
 * The hash points into the table, and a key that isn't found comes back as its own text.
 */
#include "DemoTexts.h"

#include <QHash>

namespace kalvento::demo {
namespace {

const QHash<QByteArray, const DemoTextEntry*>& index()
{
    static const QHash<QByteArray, const DemoTextEntry*> byKey = [] {
        QHash<QByteArray, const DemoTextEntry*> map;
        for (const DemoTextEntry& entry : demoTextTable)
            map.insert(QByteArray(entry.key), &entry);
        return map;
    }();
    return byKey;
}

QString lookUp(Lang lang, const QByteArray& key)
{
    // Every key was checked when the program was built; a title asked for at run time was too.
    const DemoTextEntry* entry = index().value(key);
    // The enum value of the language picks the column, so the order of Lang must match the order
    // of the texts in an entry.
    return entry ? QString::fromUtf8(entry->text[int(lang)]) : QString::fromLatin1(key);
}

} // namespace

QString demoText(Lang lang, TextKey key)
{
    // The name isn't copied, which is enough because the key is only read during the lookup.
    return lookUp(lang, QByteArray::fromRawData(key.name(), qsizetype(qstrlen(key.name()))));
}

QString demoTitle(Lang lang, TitledTextKey key)
{
    return lookUp(lang, QByteArray(key.name()) + TitledTextKey::titleSuffix);
}

QList<TextKey> demoTextKeys()
{
    QList<TextKey> keys;
    for (const DemoTextEntry& entry : demoTextTable)
        keys.append(TextKey::fromTable(entry));
    return keys;
}

} // namespace kalvento::demo
