/*
 * Runs a CSV export behind an activity item: create() makes the item and hangs the job under it as
 * a QObject child, and write() hands the target file to the exporter. From there the exporter's
 * signals drive the rest: stateChanged refreshes the row count, while finished and failed close
 * the item and announce the result. However the item ends, its own finished signal is passed on as
 * ended().
 */
#include "ExportJob.h"

#include "ActivityCenter.h"
#include "ActivityItem.h"
#include "ExternalLink.h"

#include <QDir>
#include <QFileInfo>

namespace kalvento {

ExportJob* ExportJob::create(ActivityCenter* center, Setup setup)
{
    if (!center)
        return nullptr;
    // Every export is its own item, so each is announced once however often a list is exported.
    static quint64 serial = 0;
    // The origin is read here, before setup is moved into the job below. The serial is shared by
    // all origins, so "audit-1" may be followed by "reports-2".
    auto* item = new ActivityItem(ActivityItem::exportKind,
                                  setup.origin + QLatin1Char('-') + QString::number(++serial));
    auto* job = new ExportJob(center, item, std::move(setup));
    center->add(item);
    return job;
}

void ExportJob::write(const QUrl& file)
{
    // Stands until _saved puts the path reported by the exporter in its place.
    _path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    _export.start(file);
}

ExportJob* ExportJob::running(ActivityCenter* center, const QString& origin)
{
    if (!center)
        return nullptr;
    for (ActivityItem* item : center->items()->items()) {
        if (item->kind() != ActivityItem::exportKind || !item->running())
            continue;
        // The constructor makes the job a direct child of its item, which is how an item leads
        // back to its job.
        auto* job = item->findChild<ExportJob*>(QString(), Qt::FindDirectChildrenOnly);
        if (job && job->origin() == origin && job->running())
            return job;
    }
    return nullptr;
}

ExportJob::ExportJob(ActivityCenter* center, ActivityItem* item, Setup setup)
    : QObject(item), _center(center), _origin(setup.origin)
{
    _export.setHeader(setup.header);
    _export.setFormatter(std::move(setup.formatter));
    _export.setLoader(std::move(setup.loader));
    item->setTitle(setup.title);
    item->setProgress(-1); // the number of rows is not known before the last page
    item->setStateText(UiText::fromKey(QStringLiteral("activityExporting")));
    item->setCancelHandler([this] { cancel(); });
    // Sign-out and quit: the item then says it stopped.
    item->setStopHandler([this] { _export.cancel(); });
    connect(&_export, &CsvExport::stateChanged, this, &ExportJob::_showRows);
    connect(&_export, &CsvExport::finished, this, &ExportJob::_saved);
    connect(&_export, &CsvExport::failed, this, &ExportJob::_failed);
    connect(item, &ActivityItem::finished, this, &ExportJob::ended);
}

ActivityItem* ExportJob::item() const
{
    return qobject_cast<ActivityItem*>(parent());
}

void ExportJob::_showRows()
{
    // Before the first page the detail stays as it was, and once the export has ended a late state
    // change cannot put a row count over the file name or the error.
    if (_export.running() && _export.pages() > 0)
        item()->setDetail(
            UiText::fromKey(QStringLiteral("activityExportRows"), {QString::number(_export.rows())}));
}

void ExportJob::cancel()
{
    // An item that has ended keeps its result, so cancelling after a save changes nothing.
    if (!item()->running())
        return;
    _export.cancel();
    item()->setFinished(UiText::fromKey(QStringLiteral("statusCancelled")), QStringLiteral("neutral"));
}

void ExportJob::_saved(const QString& path, int rows)
{
    _path = path;
    ActivityItem* done = item();
    const QString fileName = QFileInfo(path).fileName();
    done->setProgress(1);
    done->setDetail(UiText::received(fileName));
    done->setOpenHandler([this] { _openFolder(); }, UiText::fromKey(QStringLiteral("activityOpenFolder")));
    done->setFinished(UiText::fromKey(QStringLiteral("commonSavedSnack")), QStringLiteral("success"));
    if (_center) {
        // The texts are built when the announcement asks for them, so the lambdas hold copies and
        // do not need the job.
        const QString count = QString::number(rows);
        _center->announce(done, {[] { return qtTrId("activityExportSaved"); },
                                 [fileName, count] {
                                     return UiText::fromKey(QStringLiteral("activityExportSavedBody"),
                                                            {fileName, count})
                                         .resolved();
                                 },
                                 SnackBarHost::Kind::Success});
    }
}

void ExportJob::_failed()
{
    ActivityItem* done = item();
    const UiText error = _export.error();
    done->setDetail(error);
    done->setFinished(UiText::fromKey(QStringLiteral("activityExportFailed")), QStringLiteral("error"));
    if (_center)
        _center->announce(done, {[] { return qtTrId("activityExportFailed"); },
                                 [error] { return error.resolved(); }, SnackBarHost::Kind::Error});
}

void ExportJob::_openFolder()
{
    if (!_center || !_center->services())
        return;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(_path).absolutePath());
    _center->services()->externalLink()->open(folder.toString(QUrl::FullyEncoded));
}

} // namespace kalvento
