/*
 * Splits, counts, filters and checks recipients typed as free text. Parsing, counting and the
 * search for invalid entries share forEachRecipient(), so they agree on where one entry ends and
 * the next begins. Duplicates are removed only in mergeRecipients().
 */
#include "Recipients.h"

#include <QSet>

namespace kalvento {
namespace {

inline bool isSeparator(QChar c)
{
    // U+FEFF counts as white space in the pattern the composer has always used.
    return c == u',' || c == u';' || c.isSpace() || c.unicode() == 0xFEFF;
}

template <typename OnPiece> void forEachRecipient(QStringView text, OnPiece&& onPiece)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && isSeparator(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < size && !isSeparator(text[i]))
            ++i;
        // Separators at the end of the text have nothing after them, which must not become an
        // empty piece.
        if (i > start)
            onPiece(text.sliced(start, i - start));
    }
}

} // namespace

QStringList parseRecipients(QStringView text)
{
    QStringList result;
    forEachRecipient(text, [&result](QStringView piece) { result.append(piece.toString()); });
    return result;
}

qsizetype countRecipients(QStringView text)
{
    qsizetype count = 0;
    forEachRecipient(text, [&count](QStringView) { ++count; });
    return count;
}

bool isRecipientInputChar(QChar c)
{
    const char16_t u = c.unicode();
    // U+FEFF is refused here, although isSeparator() splits at it.
    return (u >= u'0' && u <= u'9') || u == u'+' || u == u',' || u == u';' || c.isSpace();
}

QString filterRecipientInput(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (isRecipientInputChar(c))
            result.append(c);
    return result;
}

bool isValidRecipient(QStringView number)
{
    // Only one plus sign is dropped, and it does not count towards the length; a second one fails
    // the digit check below.
    const QStringView digits = number.startsWith(u'+') ? number.sliced(1) : number;
    if (digits.size() < 10 || digits.size() > 15)
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

InvalidRecipients findInvalidRecipients(QStringView text, qsizetype keep)
{
    InvalidRecipients result;
    forEachRecipient(text, [&result, keep](QStringView piece) {
        if (isValidRecipient(piece))
            return;
        ++result.count;
        // Once the list is full, only the count goes on.
        if (result.first.size() < keep)
            result.first.append(piece.toString());
    });
    return result;
}

QStringList mergeRecipients(const QStringList& current, const QStringList& added)
{
    QStringList result;
    QSet<QString> seen;
    // Repeats within the current list are dropped as well. Entries are compared as text, so a
    // number with a plus sign and the same one without it both stay.
    for (const QStringList* list : {&current, &added}) {
        for (const QString& number : *list) {
            if (!seen.contains(number)) {
                seen.insert(number);
                result.append(number);
            }
        }
    }
    return result;
}

} // namespace kalvento
