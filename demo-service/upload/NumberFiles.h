#pragma once

#include "RecipientList.h"
#include "XlsReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kalvento::demo {

// Phone numbers out of an uploaded recipient list: CSV and TXT (UTF-8 with or without a byte-order
// mark; comma, semicolon, tab or one number per line), XLSX (Office Open XML workbooks) and XLS (Excel
// 97-2003 workbooks); workbooks are read in a separate process: see XlsReader. Every cell of every column and
// sheet that holds a phone number counts; other cells (names, headers, notes) are skipped. Repeats are
// dropped, the first keeps its place.

enum class NumberFileProblem { none, wrongExtension, unreadable, noNumbers };

struct NumberFileResult {
    QStringList numbers;
    NumberFileProblem problem = NumberFileProblem::none;
};

// The number in one cell (blanks, dashes and brackets inside it removed; empty when it is none).
using kalvento::phoneNumberIn;

QStringList numbersFromText(const QByteArray& text);
// The kind of workbook a file name's extension names, nothing for other files.
std::optional<WorkbookKind> workbookKind(const QString& fileName);
// The numbers among a workbook's cells; nothing when the workbook was unreadable.
std::optional<QStringList> numbersFromCells(const std::optional<QStringList>& cells);
// Nothing when the file is not a readable workbook of that kind. These wait for the reader process.
std::optional<QStringList> numbersFromXlsx(const QString& path,
                                           const XlsReader& reader = XlsReader::installed());
std::optional<QStringList> numbersFromXls(const QString& path,
                                          const XlsReader& reader = XlsReader::installed());

NumberFileResult numberFileResult(const std::optional<QStringList>& numbers);
// Reads the file at `path` by the extension of `fileName` (csv, txt, xlsx, xls), waiting for the
// reader process of a workbook.
NumberFileResult readNumberFile(const QString& path, const QString& fileName);

} // namespace kalvento::demo
