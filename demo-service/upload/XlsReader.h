#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace kalvento::demo {

enum class WorkbookKind { xls, xlsx };

// Runs kalvento-xls-reader on a workbook and collects the cells it prints. The reader is a process of
// its own because FreeXL is not safe against crafted files and a crafted XLSX can unpack to gigabytes:
// when it crashes, stops at one of its limits, runs past its time or prints more than a workbook can
// hold, the workbook counts as unreadable and the service goes on.
struct XlsReader {
    using Done = std::function<void(std::optional<QStringList>)>;

    QString program;
    std::chrono::milliseconds timeLimit{10'000};
    qint64 outputLimit = 64ll * 1024 * 1024;

    // The reader beside this program (build tree) or in the installed libexec folder.
    static XlsReader installed();

    // Starts the reader and returns at once; `done` gets the workbook's cells in sheet, row and column
    // order, or nothing when it could not be read, always later from the event loop. When `context`
    // goes first, the reader is stopped and `done` is not called.
    void read(const QString& path, WorkbookKind kind, QObject* context, Done done) const;

    // The same, waiting for the answer (for tools and tests: a service must not wait).
    std::optional<QStringList> cells(const QString& path, WorkbookKind kind = WorkbookKind::xls) const;
};

} // namespace kalvento::demo
