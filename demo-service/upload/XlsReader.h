#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace kalvento::demo {

// Runs kalvento-xls-reader on a workbook and collects the cells it prints. The reader is a process of
// its own because FreeXL is not safe against crafted files: when it crashes, runs past its time or
// prints more than a workbook can hold, the workbook counts as unreadable and the service goes on.
// The call waits for the reader (like the other readers, it runs inside the request).
struct XlsReader {
    QString program;
    std::chrono::milliseconds timeLimit{10'000};
    qint64 outputLimit = 64ll * 1024 * 1024;

    // The reader beside this program (build tree) or in the installed libexec folder.
    static XlsReader installed();

    // The workbook's cells in sheet, row and column order; nothing when it could not be read.
    std::optional<QStringList> cells(const QString& path) const;
};

} // namespace kalvento::demo
