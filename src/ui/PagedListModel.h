#pragma once

#include "CursorTrail.h"
#include "ListPage.h"
#include "UiText.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace kalvento {

// The rows of a paged list and the state of loading them: the first page, further pages appended by
// cursor, and reload. A reload replaces a load that is still running: the late answer of the
// superseded load (first page or further page) is dropped, never mixed into the new list.
//
// The screen declares its rows' roles (delegates read them as required properties) and how a row's
// values are made from its JSON record; the record itself stays readable as the role `record`.
// Endless lists use canFetchMore/fetchMore (ListView calls them near the end), lists with a "Load
// more" button call loadMore(); it is the same call. After a failed further page, fetchMore waits
// for the next explicit loadMore() (the view's Retry, or the next scroll), so a failing page is not
// asked for in a loop. A next cursor that was already asked for ends the list with the
// unexpected-answer text: following it would fetch the same pages for ever.
class PagedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The first page (or a page shown in place of the rows) is loading.
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    // A first page has arrived or failed since the last reload.
    Q_PROPERTY(bool loadedOnce READ loadedOnce NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    // Whether fetchMore() loads by itself (endless lists) or waits for loadMore() (a button).
    Q_PROPERTY(bool endless READ endless WRITE setEndless NOTIFY stateChanged)
    // Why the last first-page load failed ({key, args, text}; empty when it did not).
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    // Why the last further page failed, or why the list ended early; the rows stay. The view shows it
    // under the rows with Retry while another page exists.
    Q_PROPERTY(QVariantMap moreError READ moreErrorMap NOTIFY stateChanged)
    // The rows held were asked for with a search or a filter that narrows the list; the empty state
    // then says nothing matched and offers clearFilters().
    Q_PROPERTY(bool filtered READ filtered NOTIFY stateChanged)
public:
    // Loads the page that starts at the cursor (none: the first page).
    using PageLoader = std::function<QCoro::Task<ListPage>(std::optional<QString> cursor)>;
    // A row's role values, by role name.
    using Presenter = std::function<QVariantMap(const QJsonObject&)>;
    // Runs for every page taken into the list, to read the members beside the rows.
    using PageObserver = std::function<void(const ListPage& page, bool first)>;

    static constexpr int recordRole = Qt::UserRole + 1;

    explicit PagedListModel(QObject* parent = nullptr);

    void setLoader(PageLoader loader) { _loader = std::move(loader); }
    void setRoles(const QList<QByteArray>& names, Presenter presenter);
    void setPageObserver(PageObserver observer) { _observer = std::move(observer); }
    // How the screen tells whether its search or filters narrow the list (read at every new list),
    // and how it goes back to the whole list (clearing them and reloading).
    void setFilters(std::function<bool()> active, std::function<void()> clear)
    {
        _filtersActive = std::move(active);
        _clearFilters = std::move(clear);
    }

    // Empties the list and loads the first page, replacing any load that runs.
    Q_INVOKABLE void reload();
    // Reloads with this record (one just created) on top until the next reload, so a search that would
    // hide it does not make it look lost; its own row further down is left out meanwhile.
    Q_INVOKABLE void reloadShowing(const QVariantMap& record);
    // Appends the next page; nothing while a load runs or at the end of the list.
    Q_INVOKABLE void loadMore();
    // Loads the page at the cursor to replace the rows when it arrives; the rows stay until then and
    // on failure (lists paged by page number, see PageNumberPager).
    void showPage(const std::optional<QString>& cursor);
    // Asks again for what failed last: the further page, the page to be shown in place of the rows,
    // or the first page.
    Q_INVOKABLE void retry();
    // Clears the screen's search and filters, which reloads the whole list.
    Q_INVOKABLE void clearFilters();
    bool filtered() const { return _filtered; }

    int count() const { return int(_rows.size()); }
    bool loading() const { return _loading; }
    bool loadingMore() const { return _loadingMore; }
    bool loadedOnce() const { return _loadedOnce; }
    bool hasMore() const { return _nextCursor.has_value(); }
    bool endless() const { return _endless; }
    void setEndless(bool endless);
    // A list whose rows are never read back whole (`get`, the `record` role) can drop each record once
    // its row is presented, which keeps a long list small. Set it before the first load.
    void setKeepsRecords(bool keeps) { _keepsRecords = keeps; }
    const UiText& error() const { return _error; }
    bool hasError() const { return !_error.isEmpty(); }
    const UiText& moreError() const { return _moreError; }
    QVariantMap errorMap() const { return _error.toMap(); }
    QVariantMap moreErrorMap() const { return _moreError.toMap(); }

    const QJsonObject& recordAt(int row) const { return _rows.at(row).record; }
    QVariant valueAt(int row, const QByteArray& role) const;
    // The record of a row as a map, for actions on it; empty outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void countChanged();
    void stateChanged();
    // A further page failed; `text` is its UiText map.
    void loadMoreFailed(const QVariantMap& text);

private:
    enum class Placement { replaceNow, append, replaceOnArrival };
    struct Row {
        QJsonObject record;
        QVariantList values;
    };

    QCoro::Task<void> _load(Placement placement, std::optional<QString> cursor);
    void _take(const ListPage& page, Placement placement, const std::optional<QString>& next);
    void _clearRows();
    Row _makeRow(const QJsonObject& record) const;

    PageLoader _loader;
    Presenter _presenter;
    PageObserver _observer;
    std::optional<QJsonObject> _pinned;
    std::function<bool()> _filtersActive;
    std::function<void()> _clearFilters;
    bool _filtered = false;
    QList<QByteArray> _roleNames;
    QList<Row> _rows;
    std::optional<QString> _nextCursor;
    // Every cursor asked for since the first page, to see a service that leads back to one.
    CursorTrail _trail;
    bool _loading = false;
    bool _loadingMore = false;
    bool _loadedOnce = false;
    bool _endless = false;
    bool _keepsRecords = true;
    UiText _error;
    UiText _moreError;
    // What the last failed load asked for, for retry().
    std::optional<Placement> _failedPlacement;
    std::optional<QString> _failedCursor;
    // Bumped by every load; an answer whose load is no longer the newest is dropped.
    quint64 _generation = 0;
};

} // namespace kalvento
