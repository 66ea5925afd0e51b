#pragma once

#include <QString>

#include <functional>

namespace kalvento::demo {

// What an uploaded workbook may hold before it counts as unreadable: a small zip can unpack to
// gigabytes, and a small sheet can list millions of cells.
struct WorkbookLimits {
    qint64 maxUnpackedBytes = 100ll * 1024 * 1024; // all entries of the archive together
    int maxSheets = 64;
    qint64 maxCells = 500'000; // cells of all sheets, and entries of the shared-string table
};

enum class WorkbookOutcome { read, unreadable, overLimit };

// Gives every cell value of every sheet of an XLSX workbook in sheet, row and column order (shared
// strings resolved, a rich text's runs joined). `cell` returns false to stop the reading.
WorkbookOutcome xlsxCells(const QString& path, const WorkbookLimits& limits,
                          const std::function<bool(const QString&)>& cell);

} // namespace kalvento::demo
