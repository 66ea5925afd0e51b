/*
 * Keeps the items in display order and tells views about each change. A new item replaces one with
 * the same key and is inserted at its sorted place; when an item finishes, the list is sorted
 * again and then trimmed. Removed items are deleted through the event loop, since removal can
 * happen inside a signal the item itself is sending.
 */
#include "ActivityListModel.h"

#include <algorithm>

namespace kalvento {

namespace {

// Running first (newest start first), then finished (latest end first).
bool before(const ActivityItem* a, const ActivityItem* b)
{
    if (a->running() != b->running())
        return a->running();
    if (a->running())
        return a->startedAt() > b->startedAt();
    return a->finishedAt() > b->finishedAt();
}

} // namespace

ActivityListModel::ActivityListModel(QObject* parent) : QAbstractListModel(parent) {}

int ActivityListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_items.size());
}

QVariant ActivityListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _items.size())
        return {};
    ActivityItem* item = _items.at(index.row());
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(item);
    case KeyRole:
        return item->key();
    case RunningRole:
        return item->running();
    default:
        return {};
    }
}

QHash<int, QByteArray> ActivityListModel::roleNames() const
{
    return {{ItemRole, "item"}, {KeyRole, "key"}, {RunningRole, "running"}};
}

void ActivityListModel::add(ActivityItem* item)
{
    // The old item leaves the list before it is stopped, so the signals from its stop find no row
    // for it. Keys are unique here, so the search ends at the first match.
    for (qsizetype row = 0; row < _items.size(); ++row) {
        ActivityItem* old = _items.at(row);
        if (old->key() != item->key())
            continue;
        beginRemoveRows({}, int(row), int(row));
        _items.removeAt(row);
        endRemoveRows();
        // Work under the same key that still runs is ended, so nothing goes on unseen.
        old->stop();
        old->deleteLater();
        break;
    }
    item->setParent(this);
    // The binary search needs a list already sorted by the same rule. A newly started item
    // normally lands in row 0.
    const auto place = std::lower_bound(_items.begin(), _items.end(), item, before);
    const int row = int(place - _items.begin());
    beginInsertRows({}, row, row);
    _items.insert(row, item);
    endInsertRows();
    // Sorting must come first: trimming counts finished items from the top, so the latest ends
    // have to stand before the older ones.
    connect(item, &ActivityItem::finished, this, [this] {
        _reorder();
        _trim();
    });
    connect(item, &ActivityItem::changed, this, [this, item] {
        const int at = int(_items.indexOf(item));
        if (at >= 0)
            emit dataChanged(index(at), index(at), {RunningRole});
    });
    _trim();
    emit countChanged();
}

void ActivityListModel::_reorder()
{
    QList<ActivityItem*> sorted = _items;
    std::stable_sort(sorted.begin(), sorted.end(), before);
    // If the only running item finishes at the top, the order stays the same and views are spared
    // a reset.
    if (sorted == _items)
        return;
    // Few items: a reset is cheaper to reason about than moves, and the panel keeps no row state.
    beginResetModel();
    _items = sorted;
    endResetModel();
}

void ActivityListModel::_trim()
{
    int finished = 0;
    for (qsizetype row = 0; row < _items.size(); ++row) {
        // Running items are skipped without being counted. With 23 finished items, the last three
        // are removed, the ones that ended earliest.
        if (_items.at(row)->running() || ++finished <= finishedKept)
            continue;
        ActivityItem* old = _items.at(row);
        beginRemoveRows({}, int(row), int(row));
        _items.removeAt(row);
        endRemoveRows();
        old->deleteLater();
        // The next item has moved into this row, so the index steps back to avoid skipping it.
        --row;
        emit countChanged();
    }
}

void ActivityListModel::clear()
{
    if (_items.isEmpty())
        return;
    beginResetModel();
    // Emptied inside the reset, so views reading the model afterwards find no rows. The items are
    // not stopped here; a caller that wants their work ended must do that first.
    const QList<ActivityItem*> old = std::exchange(_items, {});
    endResetModel();
    for (ActivityItem* item : old)
        item->deleteLater();
    emit countChanged();
}

} // namespace kalvento
