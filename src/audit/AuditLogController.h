#pragma once

#include "ExportOrigin.h"
#include "PagedListModel.h"
#include "ScreenController.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace kalvento {

// The audit log: the account's recorded events, 50 a page without end, filtered by event type and a
// range of days; the total of matching events, whether the user sees them unmasked, each event's
// detail, and the export of every matching event to a CSV file.
class AuditLogController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::PagedListModel* events READ events CONSTANT)
    Q_PROPERTY(int total READ total NOTIFY filtersChanged)
    // {key, labelKey, text}: "all actions" first, then each offered event type.
    Q_PROPERTY(QVariantList actionChoices READ actionChoices NOTIFY filtersChanged)
    Q_PROPERTY(int actionIndex READ actionIndex NOTIFY filtersChanged)
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY filtersChanged)
    Q_PROPERTY(bool hasFilters READ hasFilters NOTIFY filtersChanged)
    // The pickable days; read again each time a picker opens, so today moves on past midnight.
    Q_PROPERTY(QDate earliestDate READ earliestDate NOTIFY pickableDaysChanged)
    Q_PROPERTY(QDate latestDate READ latestDate NOTIFY pickableDaysChanged)
    // The masked-data notice: once the first page of the filters has arrived or failed, unless the
    // service said the user sees everything.
    Q_PROPERTY(bool showsMaskedNotice READ showsMaskedNotice NOTIFY filtersChanged)
    Q_PROPERTY(bool canSeeFull READ canSeeFull NOTIFY filtersChanged)
    Q_PROPERTY(kalvento::ExportOrigin* exporter READ exporter CONSTANT)
public:
    static constexpr int pageSize = 50;

    explicit AuditLogController(AppServices* services = nullptr, QObject* parent = nullptr);

    PagedListModel* events() { return &_events; }
    int total() const { return int(std::min<qint64>(_total, std::numeric_limits<int>::max())); }
    QVariantList actionChoices() const;
    int actionIndex() const;
    QString fromDate() const { return _dayText(_from); }
    QString toDate() const { return _dayText(_to); }
    bool hasFilters() const { return _action || _from || _to; }
    QDate earliestDate() const { return {_today.year() - 2, 1, 1}; }
    QDate latestDate() const { return _today; }
    bool showsMaskedNotice() const { return _events.loadedOnce() && !_canSeeFull; }
    bool canSeeFull() const { return _canSeeFull; }
    ExportOrigin* exporter() { return &_export; }

    void start() override { reload(); }
    Q_INVOKABLE void reload();
    bool reloadData() override
    {
        reload();
        return true;
    }
    Q_INVOKABLE void loadMore() { _events.loadMore(); }
    // An empty key is "all actions".
    Q_INVOKABLE void selectAction(const QString& action);
    Q_INVOKABLE void setFromDate(const QDate& day);
    Q_INVOKABLE void setToDate(const QDate& day);
    Q_INVOKABLE void clearFilters();
    // Where each picker opens: the chosen day, else 7 days ago (from) or today (to). A picker about to
    // open asks, so the pickable days are brought up to the clock first.
    Q_INVOKABLE QDate fromPickerStart();
    Q_INVOKABLE QDate toPickerStart();
    // Tests set the day.
    void setClock(std::function<QDate()> today);
    // The detail of the event in a row (see auditEvents::presentDetail).
    Q_INVOKABLE QVariantMap detail(int row) const;

    // Writes every event of the current filters, all pages, to a CSV file.
    Q_INVOKABLE void exportTo(const QUrl& file) { _export.start(file); }
    Q_INVOKABLE QUrl suggestedExportFile() const;
    static QStringList exportHeader();
    static QStringList exportRow(const QJsonObject& event);

signals:
    void filtersChanged();
    void pickableDaysChanged();

private:
    void _followClock();
    static QString _dayText(const std::optional<QDate>& day);
    // The pages of the list as the filters are now.
    PagedListModel::PageLoader _query() const;

    PagedListModel _events;
    ExportOrigin _export;
    std::optional<QString> _action;
    std::optional<QDate> _from;
    std::optional<QDate> _to;
    std::function<QDate()> _clock = [] { return QDate::currentDate(); };
    QDate _today = _clock();
    QStringList _offeredActions;
    qint64 _total = 0;
    bool _canSeeFull = false;
};

} // namespace kalvento
