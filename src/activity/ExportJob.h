#pragma once

#include "CsvExport.h"
#include "UiText.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

class ActivityCenter;
class ActivityItem;

// One CSV export as an item of the activity list. It belongs to its item, not to the screen that
// started it, so leaving the section or F5 lets it write on. While it runs the item counts the rows;
// Cancel and the end of the session stop it and leave no file. Once saved, Open shows the file's folder.
// Its end is announced once: saved with the file and the row count, or why it failed.
class ExportJob : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Started through an ExportOrigin")
    Q_PROPERTY(kalvento::CsvExport* exporter READ exporter CONSTANT)
public:
    struct Setup {
        // Which list it writes ("messages", "reports", "audit"): a screen finds its running export by it.
        QString origin;
        UiText title;
        std::function<QStringList()> header;
        CsvExport::RowFormatter formatter;
        // Holds everything it needs by value (the filters, the services through a guarded pointer),
        // never the screen.
        PagedListModel::PageLoader loader;
    };

    // Adds the item to the center; write() starts it.
    static ExportJob* create(ActivityCenter* center, Setup setup);
    // The export of that origin that runs now, or null.
    static ExportJob* running(ActivityCenter* center, const QString& origin);

    QString origin() const { return _origin; }
    CsvExport* exporter() { return &_export; }
    ActivityItem* item() const;
    // Where it writes.
    QString path() const { return _path; }
    bool running() const { return _export.running(); }

    // Writes the list to a local file.
    void write(const QUrl& file);
    // Stops it; nothing is written.
    void cancel();

signals:
    // It was saved, failed or stopped.
    void ended();

private:
    ExportJob(ActivityCenter* center, ActivityItem* item, Setup setup);
    void _showRows();
    void _saved(const QString& path, int rows);
    void _failed();
    void _openFolder();

    QPointer<ActivityCenter> _center;
    QString _origin;
    QString _path;
    CsvExport _export;
};

} // namespace kalvento
