#pragma once

#include "ExportJob.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kalvento {

class AppServices;
class PanelApi;

// A screen's exports of one list: how its rows are written, and the export of that list that runs in
// the activity center. A screen built again while its export runs (F5, back to the section) shows that
// export again. While the screen is there it tells an export's end in its own words; once it is gone
// the center does.
class ExportOrigin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen controller")
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    Q_PROPERTY(int rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(int pages READ pages NOTIFY stateChanged)
    // Why the last export stopped ({key, args, text}; empty when it did not fail).
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY stateChanged)
public:
    // Makes the page loader of one export; called once when it starts. The loader must not hold the
    // screen: the export outlives it.
    using LoaderMaker = std::function<PagedListModel::PageLoader()>;

    ExportOrigin(const QString& origin, const UiText& title, QObject* parent = nullptr);

    // The center of these services; the export of this origin that runs there is shown.
    void setServices(AppServices* services);
    void setHeader(std::function<QStringList()> header) { _header = std::move(header); }
    void setFormatter(CsvExport::RowFormatter formatter) { _formatter = std::move(formatter); }
    void setLoaderMaker(LoaderMaker maker) { _makeLoader = std::move(maker); }
    // What the screen says when an export is saved (by default the center's own announcement).
    void setSavedText(std::function<QString(int rows)> text) { _savedText = std::move(text); }

    // Starts writing a local file, replacing an export of this origin that runs.
    Q_INVOKABLE void start(const QUrl& file);
    // Stops the running export; nothing is written.
    Q_INVOKABLE void cancel();

    ExportJob* job() const { return _job; }
    bool running() const { return _job && _job->running(); }
    int rows() const { return _job ? _job->exporter()->rows() : _rows; }
    int pages() const { return _job ? _job->exporter()->pages() : _pages; }
    const UiText& error() const { return _job ? _job->exporter()->error() : _error; }
    QVariantMap errorMap() const { return error().toMap(); }

    // A loader that asks the service through the services as long as they exist, never through a screen.
    template <typename Pages>
    static PagedListModel::PageLoader servicePages(AppServices* services, Pages pages)
    {
        return [services = QPointer<AppServices>(services), pages](std::optional<QString> cursor) {
            return pages(_panelApi(services), std::move(cursor));
        };
    }

signals:
    void stateChanged();

private:
    static PanelApi* _panelApi(AppServices* services);
    void _adopt();
    void _follow(ExportJob* job);
    bool _present(ActivityItem* item);

    QString _origin;
    UiText _title;
    QPointer<AppServices> _services;
    QPointer<ExportJob> _job;
    QMetaObject::Connection _jobConnection;
    QMetaObject::Connection _itemsConnection;
    std::function<QStringList()> _header;
    CsvExport::RowFormatter _formatter;
    LoaderMaker _makeLoader;
    std::function<QString(int)> _savedText;
    // What the last export came to, kept when its item has gone from the list.
    int _rows = 0;
    int _pages = 0;
    UiText _error;
};

} // namespace kalvento
