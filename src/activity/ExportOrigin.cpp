#include "ExportOrigin.h"

#include "ActivityCenter.h"
#include "ActivityItem.h"
#include "AppServices.h"
#include "SnackBarHost.h"

#include <stdexcept>

namespace kalvento {

ExportOrigin::ExportOrigin(const QString& origin, const UiText& title, QObject* parent)
    : QObject(parent), _origin(origin), _title(title)
{}

PanelApi* ExportOrigin::_panelApi(AppServices* services)
{
    // The session's services go only when the program ends; a page asked then fails like any other.
    if (!services)
        throw std::runtime_error("the services have gone");
    return services->panelApi();
}

void ExportOrigin::setServices(AppServices* services)
{
    if (_services == services)
        return;
    _services = services;
    disconnect(_itemsConnection);
    ActivityCenter* center = ActivityCenter::of(services);
    if (!center)
        return;
    center->addPresenter(ActivityItem::exportKind, this,
                         [this](ActivityItem* item) { return _present(item); });
    // An export of this list started by the screen that was here before.
    _itemsConnection =
        connect(center->items(), &QAbstractItemModel::rowsInserted, this, &ExportOrigin::_adopt);
    _adopt();
}

void ExportOrigin::_adopt()
{
    if (running())
        return;
    if (ExportJob* job = ExportJob::running(ActivityCenter::of(_services), _origin))
        _follow(job);
}

void ExportOrigin::_follow(ExportJob* job)
{
    disconnect(_jobConnection);
    _job = job;
    if (job) {
        _jobConnection = connect(job->exporter(), &CsvExport::stateChanged, this, [this] {
            if (_job) {
                _rows = _job->exporter()->rows();
                _pages = _job->exporter()->pages();
                _error = _job->exporter()->error();
            }
            emit stateChanged();
        });
        // A job goes with its item, which leaves the list after many others.
        connect(job, &QObject::destroyed, this, &ExportOrigin::stateChanged);
    }
    emit stateChanged();
}

void ExportOrigin::start(const QUrl& file)
{
    ActivityCenter* center = ActivityCenter::of(_services);
    if (!center)
        return;
    if (ExportJob* earlier = ExportJob::running(center, _origin))
        earlier->cancel();
    _rows = 0;
    _pages = 0;
    _error = {};
    ExportJob::Setup setup{_origin, _title, _header, _formatter,
                           _makeLoader ? _makeLoader() : PagedListModel::PageLoader()};
    // Followed before it writes: a file that cannot be opened fails at once.
    ExportJob* job = ExportJob::create(center, std::move(setup));
    _follow(job);
    job->write(file);
}

void ExportOrigin::cancel()
{
    if (_job)
        _job->cancel();
}

bool ExportOrigin::_present(ActivityItem* item)
{
    auto* job = item->findChild<ExportJob*>(QString(), Qt::FindDirectChildrenOnly);
    if (!job || job->origin() != _origin || !_services)
        return false;
    SnackBarHost* snackBars = _services->snackBarHost();
    if (!job->exporter()->error().isEmpty())
        snackBars->showError(job->exporter()->error().resolved());
    else if (_savedText)
        snackBars->showSuccess(_savedText(job->exporter()->rows()));
    else
        return false;
    return true;
}

} // namespace kalvento
