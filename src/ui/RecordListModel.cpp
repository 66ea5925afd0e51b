/*
 * Keeps each record beside the display map its presenter made, and serves both to QML as a flat
 * list. Rows are only added at the end or cleared together.
 */
#include "RecordListModel.h"

namespace kalvento {

RecordListModel::RecordListModel(QObject* parent) : QAbstractListModel(parent) {}

void RecordListModel::append(const QList<QJsonObject>& records)
{
    if (records.isEmpty())
        return;
    const int first = count();
    // The last row is inclusive: 10 records after 20 rows announce 20 to 29.
    beginInsertRows(QModelIndex(), first, first + int(records.size()) - 1);
    _rows.reserve(_rows.size() + records.size());
    // The view is computed here and stored, so a presenter set later affects only later rows;
    // without one the view is empty.
    for (const QJsonObject& record : records)
        _rows.append({record, _presenter ? _presenter(record) : QVariantMap()});
    endInsertRows();
    emit countChanged();
}

void RecordListModel::clear()
{
    if (_rows.isEmpty())
        return;
    beginResetModel();
    _rows.clear();
    endResetModel();
    emit countChanged();
}

QVariantMap RecordListModel::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return _rows.at(row).record.toVariantMap();
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has children only under the invalid root index.
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = _rows.at(index.row());
    switch (role) {
    case RecordRole:
        return row.record.toVariantMap();
    case ViewRole:
        return row.view;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{RecordRole, "record"}, {ViewRole, "view"}};
}

} // namespace kalvento
