/*
 * Holds the rows of a paged list and runs its loads through one coroutine. The public calls differ
 * in the placement and cursor they pass to _load(), which sets the loading state, awaits the
 * loader, drops outdated answers and hands a good page to _take(). Each load takes a new
 * generation number, and that number decides whose answer counts. Loader, roles and filters have
 * to be set before the first load, since a load without a loader does nothing and rows are
 * presented as they arrive.
 */
#include "PagedListModel.h"

#include <QPointer>

namespace kalvento {

PagedListModel::PagedListModel(QObject* parent) : QAbstractListModel(parent) {}

void PagedListModel::setRoles(const QList<QByteArray>& names, Presenter presenter)
{
    // A full reset makes views read the role names again. The names and presenter must be in place
    // before the rows are rebuilt, and the rebuilding needs the stored records.
    beginResetModel();
    _roleNames = names;
    _presenter = std::move(presenter);
    for (Row& row : _rows)
        row = _makeRow(row.record);
    endResetModel();
}

void PagedListModel::setEndless(bool endless)
{
    if (_endless == endless)
        return;
    _endless = endless;
    emit stateChanged();
}

void PagedListModel::reload()
{
    _pinned.reset();
    _load(Placement::replaceNow, std::nullopt);
}

void PagedListModel::reloadShowing(const QVariantMap& record)
{
    // The old pin goes even when the new record is empty, which makes this a plain reload.
    _pinned.reset();
    if (!record.isEmpty())
        _pinned = QJsonObject::fromVariantMap(record);
    _load(Placement::replaceNow, std::nullopt);
}

void PagedListModel::loadMore()
{
    if (_loading || _loadingMore || !_nextCursor)
        return;
    _load(Placement::append, _nextCursor);
}

void PagedListModel::showPage(const std::optional<QString>& cursor)
{
    _load(Placement::replaceOnArrival, cursor);
}

void PagedListModel::retry()
{
    // Read before a new load starts, because _load() clears it.
    const std::optional<Placement> failed = _failedPlacement;
    if (!failed || _loading || _loadingMore)
        return;
    // A failed further page left _nextCursor in place, so loadMore() asks for the same page again.
    if (*failed == Placement::append)
        loadMore();
    else if (*failed == Placement::replaceOnArrival)
        showPage(_failedCursor);
    else
        _load(Placement::replaceNow, std::nullopt); // a pinned record stays
}

void PagedListModel::clearFilters()
{
    if (_clearFilters)
        _clearFilters();
}

// The cursor is taken by value because callers pass _nextCursor or _failedCursor, which are reset
// here while the load still needs the text.
QCoro::Task<void> PagedListModel::_load(Placement placement, std::optional<QString> cursor)
{
    QPointer<PagedListModel> self(this);
    if (!_loader)
        co_return;
    const quint64 generation = ++_generation;
    _failedPlacement.reset();
    _failedCursor.reset();
    if (placement == Placement::append) {
        _loadingMore = true;
        _moreError = {};
    } else {
        // A new list: whatever was loading for the old one no longer counts.
        _loading = true;
        _loadingMore = false;
        _error = {};
        _moreError = {};
        _trail.clear();
        // The loader reads the filters as they are now, so the new list is narrowed by these.
        _filtered = _filtersActive && _filtersActive();
        if (placement == Placement::replaceNow) {
            _loadedOnce = false;
            _nextCursor.reset();
            _clearRows();
        }
    }
    emit stateChanged();

    std::optional<ListPage> page;
    std::exception_ptr failure;
    try {
        page = co_await _loader(cursor);
    } catch (...) {
        failure = std::current_exception();
    }
    // The model may have been destroyed during the wait, so the pointer is tested before the
    // generation is read. A superseded load leaves the flags alone, as they belong to the newer
    // one.
    if (!self || generation != _generation)
        co_return;
    if (failure) {
        _failedPlacement = placement;
        _failedCursor = cursor;
    }

    if (placement == Placement::append) {
        _loadingMore = false;
        if (failure) {
            // The rows and the cursor stay, so the same page can be asked for again.
            _moreError = UiText::forFailure(failure);
            emit stateChanged();
            emit loadMoreFailed(_moreError.toMap());
            co_return;
        }
    } else {
        _loading = false;
        // Set on failure too, so a view can tell a failed first load from one still running.
        _loadedOnce = true;
        if (failure) {
            _error = UiText::forFailure(failure);
            emit stateChanged();
            co_return;
        }
    }
    std::optional<QString> next = page->hasNext() ? page->nextCursor : std::nullopt;
    // A cursor already asked for leads back into pages already shown: the rows of this page are
    // new, only the way on is not.
    const bool cameBack = _trail.comesBack(cursor, next) && placement == Placement::append;
    // Clearing the cursor and setting the error before the rows go in keeps canFetchMore() false
    // while views react to them.
    if (cameBack) {
        next.reset();
        _moreError = UiText::fromKey(QStringLiteral("apiErrorUnexpected"));
    }
    _take(*page, placement, next);
    emit stateChanged();
    if (cameBack)
        emit loadMoreFailed(_moreError.toMap());
}

void PagedListModel::_take(const ListPage& page, Placement placement, const std::optional<QString>& next)
{
    // The cursor first: a view may ask for more while the rows go in, and must get the next page.
    _nextCursor = next;
    if (placement == Placement::replaceOnArrival)
        _clearRows();
    QList<QJsonObject> records;
    records.reserve(page.rows.size() + 1);
    // The pinned record goes on top of a new list, not of appended pages, but its duplicate is
    // left out of both. With 7 pinned, a first page of 9, 7, 5 becomes 7, 9, 5. A pin without an
    // id hides nothing.
    if (_pinned && placement != Placement::append)
        records.append(*_pinned);
    const QJsonValue pinnedId = _pinned ? _pinned->value("id") : QJsonValue(QJsonValue::Undefined);
    for (const QJsonObject& record : page.rows)
        if (pinnedId.isUndefined() || pinnedId.isNull() || record.value("id") != pinnedId)
            records.append(record);
    // The insert range includes its last row: 20 rows held and 20 new ones give 20 to 39. No
    // records would give a last row before the first, so that case is skipped.
    if (!records.isEmpty()) {
        const int first = count();
        beginInsertRows(QModelIndex(), first, first + int(records.size()) - 1);
        _rows.reserve(_rows.size() + records.size());
        for (const QJsonObject& record : std::as_const(records))
            _rows.append(_makeRow(record));
        endInsertRows();
        emit countChanged();
    }
    // Runs for a page without rows as well, since its other members may still matter.
    if (_observer)
        _observer(page, placement != Placement::append);
}

void PagedListModel::_clearRows()
{
    if (_rows.isEmpty())
        return;
    beginResetModel();
    _rows.clear();
    endResetModel();
    emit countChanged();
}

PagedListModel::Row PagedListModel::_makeRow(const QJsonObject& record) const
{
    // The presenter gets the full record even when the row does not keep it.
    Row row{_keepsRecords ? record : QJsonObject(), {}};
    if (_presenter) {
        const QVariantMap values = _presenter(record);
        row.values.reserve(_roleNames.size());
        // Values are stored in the order of _roleNames, so a column number finds them; a name the
        // presenter left out gets an invalid value and keeps the later ones in place.
        for (const QByteArray& name : _roleNames)
            row.values.append(values.value(QString::fromUtf8(name)));
    }
    return row;
}

QVariant PagedListModel::valueAt(int row, const QByteArray& role) const
{
    const qsizetype column = _roleNames.indexOf(role);
    if (row < 0 || row >= count() || column < 0)
        return {};
    return _rows.at(row).values.value(column);
}

QVariantMap PagedListModel::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return _rows.at(row).record.toVariantMap();
}

int PagedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PagedListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = _rows.at(index.row());
    if (role == recordRole)
        return row.record.toVariantMap();
    // The first declared role is recordRole + 1 and maps to column 0. Built-in roles such as
    // Qt::DisplayRole come out negative and give an invalid value.
    const int column = role - recordRole - 1;
    return column >= 0 && column < row.values.size() ? row.values.at(column) : QVariant();
}

QHash<int, QByteArray> PagedListModel::roleNames() const
{
    QHash<int, QByteArray> names{{recordRole, "record"}};
    for (int i = 0; i < _roleNames.size(); ++i)
        names.insert(recordRole + 1 + i, _roleNames.at(i));
    return names;
}

bool PagedListModel::canFetchMore(const QModelIndex& parent) const
{
    // A remaining error blocks automatic loading; an explicit loadMore() clears it when its load
    // starts.
    return !parent.isValid() && _endless && _nextCursor && !_loading && !_loadingMore && _moreError.isEmpty();
}

void PagedListModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        loadMore();
}

} // namespace kalvento
