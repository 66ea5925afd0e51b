#include "XlsReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

#include <algorithm>

namespace kalvento::demo {
namespace {

Q_LOGGING_CATEGORY(xlsLog, "kalvento.demo.xls")

constexpr auto readerName = "kalvento-xls-reader";

QString ownFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

XlsReader XlsReader::installed()
{
    const QDir here(ownFolder());
    QString program = here.filePath(QLatin1String(readerName));
    if (!QFileInfo(program).isExecutable())
        program = here.filePath(QStringLiteral(KALVENTO_LIBEXEC_FROM_BIN "/") + QLatin1String(readerName));
    return {program};
}

std::optional<QStringList> XlsReader::cells(const QString& path) const
{
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments({path});
    reader.setStandardInputFile(QProcess::nullDevice());
    // Its diagnostics (a sanitizer's report of a crafted file) are not the service's.
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start();
    if (!reader.waitForStarted()) {
        qCWarning(xlsLog) << "cannot start" << program << reader.errorString();
        return std::nullopt;
    }

    QByteArray output;
    const QDeadlineTimer deadline(timeLimit);
    const auto remaining = [&deadline] { return int(std::max<qint64>(1, deadline.remainingTime())); };
    bool tooMuch = false;
    while (!deadline.hasExpired() && !tooMuch) {
        if (!reader.waitForReadyRead(remaining())) {
            // Finished, its output closed, or out of time: no more to read in any case.
            reader.waitForFinished(remaining());
            break;
        }
        output += reader.readAllStandardOutput();
        tooMuch = output.size() > outputLimit;
    }
    if (reader.state() != QProcess::NotRunning) {
        qCWarning(xlsLog) << "workbook reader stopped:" << (tooMuch ? "too much output" : "time limit");
        reader.kill();
        reader.waitForFinished();
        return std::nullopt;
    }
    output += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0 ||
        output.size() > outputLimit) {
        if (reader.exitStatus() != QProcess::NormalExit)
            qCWarning(xlsLog) << "workbook reader crashed on an upload";
        return std::nullopt;
    }

    QStringList cells;
    if (output.isEmpty())
        return cells;
    if (!output.endsWith('\0'))
        return std::nullopt;
    output.chop(1);
    for (const QByteArray& cell : output.split('\0'))
        cells.append(QString::fromUtf8(cell));
    return cells;
}

} // namespace kalvento::demo
