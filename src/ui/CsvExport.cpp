#include "CsvExport.h"

#include "CursorTrail.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kalvento {

CsvExport::CsvExport(QObject* parent) : QObject(parent) {}

void CsvExport::setLoader(PagedListModel::PageLoader loader)
{
    _makeLoader = [loader = std::move(loader)] { return loader; };
}

QString CsvExport::defaultFolder()
{
    // The documents folder of the desktop's settings may name a folder that was never made.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QUrl CsvExport::suggestedFile(const QString& name)
{
    return QUrl::fromLocalFile(QDir(defaultFolder()).filePath(name));
}

UiText CsvExport::_writeFailure(const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // The usual causes in the user's language; anything else as the system puts it.
    if (!folder.isDir())
        return UiText::fromKey(QStringLiteral("commonExportFolderMissing"), {shown});
    if (!folder.isWritable())
        return UiText::fromKey(QStringLiteral("commonExportFolderReadOnly"), {shown});
    return UiText::fromKey(QStringLiteral("commonExportWriteFailed"), {shown, reason});
}

QString CsvExport::field(const QString& cell)
{
    // A phone number (or a list of them, masked digits included) stays text with its "+" or leading 0.
    static const QRegularExpression phoneNumbers(QStringLiteral("^\\+?[0-9*]{6,}([,; ]+\\+?[0-9*]{6,})*$"));
    QString value = cell;
    const bool keepAsText =
        phoneNumbers.match(cell).hasMatch() &&
        (cell.startsWith('+') || cell.startsWith('0') || cell.contains('*') || cell.size() >= 10);
    if (keepAsText)
        value = QStringLiteral("=\"%1\"").arg(cell);
    else if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front()))
        value = '\'' + cell; // a text that a spreadsheet would run as a formula
    // Comma, semicolon and tab: every separator a spreadsheet may split on.
    static const QRegularExpression needsQuotes(QStringLiteral("[\",;\\t\\r\\n]"));
    if (!needsQuotes.match(value).hasMatch())
        return value;
    return '"' + QString(value).replace('"', QStringLiteral("\"\"")) + '"';
}

QString CsvExport::line(const QStringList& cells)
{
    QStringList fields;
    fields.reserve(cells.size());
    for (const QString& cell : cells)
        fields.append(field(cell));
    return fields.join(',');
}

void CsvExport::start(const QUrl& file)
{
    _stop();
    const quint64 run = ++_run;
    _rows = 0;
    _pages = 0;
    _error = {};
    _file = std::make_unique<QSaveFile>(file.isLocalFile() ? file.toLocalFile() : file.toString());
    if (!_file->open(QIODevice::WriteOnly)) {
        const UiText failure = _writeFailure(_file->fileName(), _file->errorString());
        _file.reset();
        _fail(failure);
        return;
    }
    _file->write("\xEF\xBB\xBF");
    _file->write(line(_header ? _header() : QStringList()).toUtf8() + "\r\n");
    emit stateChanged();
    // The filters are read here once; a change while the pages arrive cannot mix two lists.
    _write(run, _makeLoader ? _makeLoader() : PagedListModel::PageLoader());
}

void CsvExport::cancel()
{
    ++_run;
    _stop();
}

void CsvExport::_stop()
{
    if (!_file)
        return;
    _file->cancelWriting();
    _file.reset();
    emit stateChanged();
}

void CsvExport::_fail(const UiText& error)
{
    _error = error;
    emit stateChanged();
    emit failed();
}

QCoro::Task<void> CsvExport::_write(quint64 run, PagedListModel::PageLoader loader)
{
    QPointer<CsvExport> self(this);
    std::optional<QString> cursor;
    CursorTrail trail;
    while (true) {
        std::optional<ListPage> page;
        std::exception_ptr failure;
        try {
            QCoro::Task<ListPage> request = loader(cursor);
            page.emplace(co_await std::move(request));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || run != _run)
            co_return; // cancelled, replaced, or the owner went
        if (failure) {
            _stop();
            _fail(UiText::forFailure(failure));
            co_return;
        }
        QByteArray chunk;
        for (const QJsonObject& record : page->rows)
            chunk += line(_formatter(record)).toUtf8() + "\r\n";
        _file->write(chunk);
        _rows += int(page->rows.size());
        ++_pages;
        emit stateChanged();
        // An empty page with a way on is passed over: the pages after it belong to the list too.
        if (!page->hasNext())
            break;
        if (trail.comesBack(cursor, page->nextCursor)) {
            // Following it would write the same pages again and again.
            _stop();
            _fail(UiText::fromKey(QStringLiteral("apiErrorUnexpected")));
            co_return;
        }
        cursor = page->nextCursor;
    }
    const QString path = _file->fileName();
    const bool written = _file->commit();
    const QString reason = _file->errorString();
    _file.reset();
    emit stateChanged();
    if (written)
        emit finished(path, _rows);
    else
        _fail(_writeFailure(path, reason));
}

} // namespace kalvento
