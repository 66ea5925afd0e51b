#pragma once

#include "PagedListModel.h"
#include "UiText.h"

#include <QJsonObject>
#include <QObject>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace kalvento {

// Writes a whole list of the service to a CSV file: it pages through the list with the screen's own
// page loader and turns each record into cells with a row formatter. UTF-8 with a byte-order mark
// (spreadsheets then read the letters right) and a header row. A field holding a separator that a
// spreadsheet may split on (the comma; the semicolon, the list separator of a Turkish spreadsheet;
// the tab), a quote or a line break is quoted. Phone
// numbers are written as text formulas so a spreadsheet keeps the leading "+" and zeros, and any
// other cell that a spreadsheet would take for a formula is defused with a leading apostrophe.
// The file appears only when every page was written: cancelling or a failed page leaves nothing,
// and so does a service whose next cursor leads back to a page already written.
class CsvExport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen controller")
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    Q_PROPERTY(int rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(int pages READ pages NOTIFY stateChanged)
    // Why the last export stopped ({key, args, text}; empty when it did not fail).
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY stateChanged)
public:
    using RowFormatter = std::function<QStringList(const QJsonObject&)>;
    // Makes the loader of one export; it is called once at every start, so a loader that holds the
    // screen's filters as they were then writes one list, whatever the screen changes meanwhile.
    using LoaderMaker = std::function<PagedListModel::PageLoader()>;

    explicit CsvExport(QObject* parent = nullptr);

    void setHeader(const std::function<QStringList()>& header) { _header = header; }
    // A loader that asks for the same list whenever it runs.
    void setLoader(PagedListModel::PageLoader loader);
    void setLoaderMaker(LoaderMaker maker) { _makeLoader = std::move(maker); }
    void setFormatter(RowFormatter formatter) { _formatter = std::move(formatter); }

    // Starts writing to a local file, replacing an export that runs.
    Q_INVOKABLE void start(const QUrl& file);
    // Stops the export; nothing is written.
    Q_INVOKABLE void cancel();

    bool running() const { return _file != nullptr; }
    int rows() const { return _rows; }
    int pages() const { return _pages; }
    const UiText& error() const { return _error; }
    QVariantMap errorMap() const { return _error.toMap(); }

    // Where an export's save dialog opens: the documents folder when it exists, else the home folder,
    // so the dialog never starts in a folder that is not there.
    static QString defaultFolder();
    // A file of that name in the default folder.
    static QUrl suggestedFile(const QString& name);

    // One CSV line (without the line end) for the cells.
    static QString line(const QStringList& cells);
    // One cell as written: guarded against formulas and quoted when it needs to be.
    static QString field(const QString& cell);

signals:
    void stateChanged();
    // The whole list was written to the file.
    void finished(const QString& path, int rows);
    // The export stopped on a failure; nothing was written.
    void failed();

private:
    QCoro::Task<void> _write(quint64 run, PagedListModel::PageLoader loader);
    void _stop();
    void _fail(const UiText& error);
    // Names the file and why it could not be written, so the user knows where to look.
    static UiText _writeFailure(const QString& path, const QString& reason);

    std::function<QStringList()> _header;
    LoaderMaker _makeLoader;
    RowFormatter _formatter;
    std::unique_ptr<QSaveFile> _file;
    int _rows = 0;
    int _pages = 0;
    UiText _error;
    // Bumped by every start and cancel: a page of an earlier run is dropped.
    quint64 _run = 0;
};

} // namespace kalvento
