#pragma once

#include "ActivityItem.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// The activity list as the panel shows it: running items first, newest first, then the recently
// finished ones, the latest end first. It keeps a bounded number of finished items; the oldest go.
class ActivityListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the activity center")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { ItemRole = Qt::UserRole + 1, KeyRole, RunningRole };

    static constexpr int finishedKept = 20;

    explicit ActivityListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_items.size()); }
    const QList<ActivityItem*>& items() const { return _items; }
    Q_INVOKABLE kalvento::ActivityItem* at(int row) const { return _items.value(row); }

    // Takes the item (it becomes the item's parent); an item with the same key is replaced (stopped
    // first when it still runs), so one piece of work shows once.
    void add(ActivityItem* item);
    // Removes and deletes every item.
    void clear();

signals:
    void countChanged();

private:
    void _reorder();
    void _trim();

    QList<ActivityItem*> _items;
};

} // namespace kalvento
