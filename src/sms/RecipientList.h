#pragma once

#include <QSet>
#include <QStringList>
#include <QStringView>

namespace kalvento {

// The number in one cell of a recipient list: blanks, dashes and brackets inside it removed, quotes
// around it dropped; empty when it is none.
QString phoneNumberIn(QStringView cell);

// Reads a recipient list the way the bulk upload does: one row per line, cells split at commas,
// semicolons, tabs and bars, every cell that holds a number counts once (the first keeps its place);
// names, headers and notes are skipped. Besides the numbers it counts what the service would drop, so
// the user sees it before sending: repeats, and entries that hold no valid number (a cell of digits
// that is not a number, or a row with text but no number at all), the first few of each named.
// Numbers are remembered as packed integers, so a list of a million needs a few tens of MB, not hundreds.
class RecipientList {
public:
    static constexpr qsizetype namedEntries = 3;
    // A named entry longer than this is cut with an ellipsis.
    static constexpr qsizetype namedLength = 24;

    // keepNumbers: also collect the numbers themselves (the service needs them; a summary does not).
    explicit RecipientList(bool keepNumbers = false) : _keepNumbers(keepNumbers) {}

    void addLine(QStringView line);
    // Every line of `text`; a byte-order mark at its start is skipped.
    void addText(QStringView text);
    // One cell of a spreadsheet (no row of its own).
    void addCell(QStringView cell) { _addCell(cell, nullptr); }

    qsizetype valid() const { return _valid; }
    qsizetype duplicates() const { return _duplicates; }
    qsizetype invalid() const { return _invalid; }
    const QStringList& firstDuplicates() const { return _firstDuplicates; }
    const QStringList& firstInvalid() const { return _firstInvalid; }
    QStringList takeNumbers() { return std::move(_numbers); }

private:
    // Counts the cell; `row` (when given) learns whether it held a number or a digit entry.
    void _addCell(QStringView cell, bool* row);
    void _addNumber(const QString& number);
    void _addInvalid(QStringView entry);

    bool _keepNumbers;
    QSet<quint64> _seen;
    QStringList _numbers;
    qsizetype _valid = 0;
    qsizetype _duplicates = 0;
    qsizetype _invalid = 0;
    QStringList _firstDuplicates;
    QStringList _firstInvalid;
};

} // namespace kalvento
