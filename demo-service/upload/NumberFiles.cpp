/*
 * Extracts phone numbers from uploaded text files and workbooks. The extension picks the path: csv
 * and txt are read as text, xlsx and xls go through XlsReader as cells, and both feed a
 * RecipientList that yields the numbers. numberFileResult then turns the outcome into numbers or a
 * problem.
 */
#include "NumberFiles.h"

#include "RecipientList.h"

#include <QFile>
#include <QFileInfo>

namespace kalvento::demo {

QStringList numbersFromText(const QByteArray& text)
{
    RecipientList numbers(true);
    numbers.addText(QString::fromUtf8(text));
    return numbers.takeNumbers();
}

std::optional<WorkbookKind> workbookKind(const QString& fileName)
{
    // Only the last suffix counts, in any case: "list.old.XLSX" is an xlsx workbook.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"xlsx")
        return WorkbookKind::xlsx;
    if (extension == u"xls")
        return WorkbookKind::xls;
    return std::nullopt;
}

std::optional<QStringList> numbersFromCells(const std::optional<QStringList>& cells)
{
    // Passes a failed read on as nothing, which keeps it apart from a workbook that was read but
    // held no numbers.
    if (!cells)
        return std::nullopt;
    RecipientList numbers(true);
    for (const QString& cell : *cells)
        numbers.addCell(cell);
    return numbers.takeNumbers();
}

std::optional<QStringList> numbersFromXlsx(const QString& path, const XlsReader& reader)
{
    return numbersFromCells(reader.cells(path, WorkbookKind::xlsx));
}

std::optional<QStringList> numbersFromXls(const QString& path, const XlsReader& reader)
{
    return numbersFromCells(reader.cells(path, WorkbookKind::xls));
}

NumberFileResult numberFileResult(const std::optional<QStringList>& numbers)
{
    if (!numbers)
        return {{}, NumberFileProblem::unreadable};
    // An empty list is a problem of its own, so a result with problem none has at least one
    // number.
    if (numbers->isEmpty())
        return {{}, NumberFileProblem::noNumbers};
    return {*numbers, NumberFileProblem::none};
}

NumberFileResult readNumberFile(const QString& path, const QString& fileName)
{
    // The type comes from fileName, while path is only opened, so a temporary file without an
    // extension works.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"csv" || extension == u"txt") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, NumberFileProblem::unreadable};
        return numberFileResult(numbersFromText(file.readAll()));
    }
    if (const auto kind = workbookKind(fileName))
        return numberFileResult(numbersFromCells(XlsReader::installed().cells(path, *kind)));
    return {{}, NumberFileProblem::wrongExtension};
}

} // namespace kalvento::demo
