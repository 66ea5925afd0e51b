/*
 * Sorts the cells of a recipient list into valid numbers, repeats and invalid entries. Text is cut
 * into lines and lines into cells; _addCell() tries a cell as one number, then as several, then as
 * a failed number, and passes the outcome to _addNumber() or _addInvalid(). The counts, the named
 * samples and the set of seen numbers build up over all calls on the same object, so repeats are
 * found across lines and cells.
 */
#include "RecipientList.h"

#include "Recipients.h"

namespace kalvento {
namespace {

bool isCellSeparator(QChar c)
{
    return c == u',' || c == u';' || c == u'\t' || c == u'|';
}

bool isInnerSeparator(QChar c)
{
    // A dot is not dropped: 0532.000.00.01 keeps its dots, fails as a number and is counted as
    // invalid, since looksLikeNumber() does accept them.
    return c.isSpace() || c == u'(' || c == u')' || c == u'-';
}

QStringView unquoted(QStringView cell)
{
    QStringView text = cell.trimmed();
    // The size check keeps a lone quote, which is both start and end, from giving a negative
    // length.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.sliced(1, text.size() - 2).trimmed();
    return text;
}

// A cell meant as a number: digits with "+" and the separators people write inside numbers.
bool looksLikeNumber(QStringView text)
{
    bool digit = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u'+' && c != u'.' && !isInnerSeparator(c))
            return false;
    }
    return digit;
}

// A valid number (an optional "+", 10 to 15 digits) as one integer: the digits, their count and the
// plus sign, so "0532..." and "+90532..." stay apart from "532...".
quint64 packed(const QString& number)
{
    const bool plus = number.startsWith(u'+');
    const QStringView digits = QStringView(number).sliced(plus ? 1 : 0);
    quint64 value = 0;
    for (QChar c : digits)
        value = value * 10 + quint64(c.unicode() - u'0');
    // This fits: 15 digits stay below 2^50, their count takes 4 bits and the plus sign 1. The
    // count tells leading zeros apart, which the value alone loses.
    return (value << 5) | (quint64(digits.size()) << 1) | (plus ? 1 : 0);
}

QString shortened(QStringView entry)
{
    const QStringView text = entry.trimmed();
    if (text.size() <= RecipientList::namedLength)
        return text.toString();
    return text.first(RecipientList::namedLength - 1).toString() + QChar(0x2026);
}

} // namespace

QString phoneNumberIn(QStringView cell)
{
    const QStringView text = unquoted(cell);
    QString number;
    number.reserve(text.size());
    for (QChar c : text)
        if (!isInnerSeparator(c))
            number.append(c);
    return isValidRecipient(number) ? number : QString();
}

void RecipientList::addText(QStringView text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    qsizetype start = 0;
    // A final newline gives one more, empty line, which addLine() drops.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        addLine(text.sliced(start, end - start));
        start = end + 1;
    }
}

void RecipientList::addLine(QStringView line)
{
    if (line.trimmed().isEmpty())
        return;
    bool counted = false;
    qsizetype start = 0;
    // Runs one step past the last character so that the last cell is passed on too.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || isCellSeparator(line[i])) {
            _addCell(line.sliced(start, i - start), &counted);
            start = i + 1;
        }
    }
    // A row of names or notes only gives nobody to send to.
    if (!counted)
        _addInvalid(line);
}

void RecipientList::_addCell(QStringView cell, bool* row)
{
    const QString number = phoneNumberIn(cell);
    // The whole cell is tried first, so the blanks in "0532 000 00 01" do not split it;
    // "5320000001 5320000002" joins to 20 digits, fails here and is split below.
    if (!number.isEmpty()) {
        _addNumber(number);
        if (row)
            *row = true;
        return;
    }
    const QStringView text = unquoted(cell);
    if (text.isEmpty())
        return;
    // Several numbers in one cell, separated by blanks.
    QList<QStringView> pieces;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text[i].isSpace();
        if (blank && start >= 0) {
            pieces.append(text.sliced(start, i - start));
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    QStringList found;
    // A single piece has already failed as the whole cell.
    if (pieces.size() > 1)
        for (QStringView piece : pieces)
            if (const QString one = phoneNumberIn(piece); !one.isEmpty())
                found.append(one);
    if (!found.isEmpty()) {
        // Words beside a number are skipped; only pieces made of digits count as invalid.
        for (QStringView piece : pieces)
            if (phoneNumberIn(piece).isEmpty() && looksLikeNumber(piece))
                _addInvalid(piece);
        for (const QString& one : found)
            _addNumber(one);
        if (row)
            *row = true;
        return;
    }
    if (looksLikeNumber(text)) {
        _addInvalid(text);
        // Set although no number was found: the entry is already counted, and addLine() would
        // otherwise count the row again.
        if (row)
            *row = true;
    }
}

void RecipientList::_addNumber(const QString& number)
{
    const quint64 key = packed(number);
    if (_seen.contains(key)) {
        ++_duplicates;
        // The count rises with every repeat, but a number is named only once.
        if (_firstDuplicates.size() < namedEntries && !_firstDuplicates.contains(number))
            _firstDuplicates.append(number);
        return;
    }
    _seen.insert(key);
    ++_valid;
    if (_keepNumbers)
        _numbers.append(number);
}

void RecipientList::_addInvalid(QStringView entry)
{
    ++_invalid;
    if (_firstInvalid.size() < namedEntries)
        _firstInvalid.append(shortened(entry));
}

} // namespace kalvento
