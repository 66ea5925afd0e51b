/*
 * Runs the reader program on one workbook and turns its output into a list of cells. A read
 * creates a WorkbookRead owned by the caller's context, which gathers output until the process
 * ends, fails to start, passes the output limit or runs out of time. Each of these leads to
 * finish(), which calls back and schedules the object's deletion. The waiting variant wraps the
 * same path in a local event loop.
 */
#include "XlsReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace kalvento::demo {
namespace {

Q_LOGGING_CATEGORY(xlsLog, "kalvento.demo.xls")

constexpr auto readerName = "kalvento-xls-reader";

QString ownFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // applicationDirPath() needs an application object; without one the folder comes from the link
    // to the running executable, resolved by canonicalPath(), which leaves the file name off.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

std::optional<QStringList> cellsOf(QByteArray output)
{
    QStringList cells;
    if (output.isEmpty())
        return cells;
    // A NUL follows each cell, so output that does not end in one was cut off and counts as
    // unreadable. The last NUL is removed before the split, or it would yield an extra empty cell:
    // "12\0ab\0" gives the two cells 12 and ab.
    if (!output.endsWith('\0'))
        return std::nullopt;
    output.chop(1);
    for (const QByteArray& cell : output.split('\0'))
        cells.append(QString::fromUtf8(cell));
    return cells;
}

// One run of the reader, watched through the process's signals and a timer.
class WorkbookRead : public QObject {
public:
    WorkbookRead(const XlsReader& reader, QObject* context, XlsReader::Done done)
        : QObject(context), m_outputLimit(reader.outputLimit), m_done(std::move(done))
    {
        m_process.setProgram(reader.program);
        m_process.setStandardInputFile(QProcess::nullDevice());
        // Its diagnostics (a sanitizer's report of a crafted file) are not the service's.
        m_process.setStandardErrorFile(QProcess::nullDevice());
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
            m_output += m_process.readAllStandardOutput();
            if (m_output.size() > m_outputLimit)
                stop("too much output");
        });
        connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            m_output += m_process.readAllStandardOutput();
            if (status != QProcess::NormalExit)
                qCWarning(xlsLog) << "workbook reader crashed on an upload";
            finish(status == QProcess::NormalExit && code == 0 && m_output.size() <= m_outputLimit
                       ? cellsOf(m_output)
                       : std::nullopt);
        });
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // A process that never started emits no finished signal, so the answer has to come
            // from here; after a crash, finished follows and gives it.
            if (error == QProcess::FailedToStart) {
                qCWarning(xlsLog) << "cannot start" << m_process.program() << m_process.errorString();
                finish(std::nullopt);
            }
        });
        m_timer.setSingleShot(true);
        m_timer.setInterval(reader.timeLimit);
        connect(&m_timer, &QTimer::timeout, this, [this] { stop("time limit"); });
    }

    void start(const QStringList& arguments)
    {
        m_process.setArguments(arguments);
        m_timer.start();
        // Started from the event loop, so that even a failed start answers after read() returned.
        QTimer::singleShot(0, this, [this] { m_process.start(); });
    }

private:
    void stop(const char* why)
    {
        qCWarning(xlsLog) << "workbook reader stopped:" << why;
        // Disconnected before the kill, so that the finished signal of the killed process is not
        // logged as a crash.
        m_process.disconnect(this);
        m_process.kill();
        finish(std::nullopt);
    }

    void finish(std::optional<QStringList> cells)
    {
        if (!m_done)
            return;
        m_timer.stop();
        // The callback is taken out before it is called, so a second finish() finds it empty and
        // returns. Deletion is deferred because this runs inside a signal of the process or timer
        // that the object owns.
        const XlsReader::Done done = std::exchange(m_done, {});
        deleteLater();
        done(std::move(cells));
    }

    QProcess m_process;
    QTimer m_timer;
    QByteArray m_output;
    qint64 m_outputLimit;
    XlsReader::Done m_done;
};

} // namespace

XlsReader XlsReader::installed()
{
    const QDir here(ownFolder());
    QString program = here.filePath(QLatin1String(readerName));
    if (!QFileInfo(program).isExecutable())
        program = here.filePath(QStringLiteral(KALVENTO_LIBEXEC_FROM_BIN "/") + QLatin1String(readerName));
    return {program};
}

void XlsReader::read(const QString& path, WorkbookKind kind, QObject* context, Done done) const
{
    auto* run = new WorkbookRead(*this, context, std::move(done));
    run->start(kind == WorkbookKind::xlsx ? QStringList{QStringLiteral("--xlsx"), path} : QStringList{path});
}

std::optional<QStringList> XlsReader::cells(const QString& path, WorkbookKind kind) const
{
    QObject context;
    QEventLoop loop;
    std::optional<QStringList> cells;
    bool finished = false;
    read(path, kind, &context, [&](std::optional<QStringList> result) {
        cells = std::move(result);
        finished = true;
        loop.quit();
    });
    // A quit() before exec() would be lost, hence the flag. The callback writes to these locals by
    // reference, so the function must not return before it has run.
    if (!finished)
        loop.exec();
    return cells;
}

} // namespace kalvento::demo
