#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kalvento {

// The rows of a paged list: decoded JSON records in the order received, with each page appended.
// Delegates read `record` (the record as a map) and `view` (what the owning screen derived from it
// for display, computed once when the row arrives).
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { RecordRole = Qt::UserRole + 1, ViewRole };
    using Presenter = std::function<QVariantMap(const QJsonObject&)>;

    explicit RecordListModel(QObject* parent = nullptr);

    void setPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    void append(const QList<QJsonObject>& records);
    void clear();

    int count() const { return int(_rows.size()); }
    const QJsonObject& at(int row) const { return _rows.at(row).record; }
    QVariantMap viewAt(int row) const { return _rows.at(row).view; }
    // The record as a map; empty outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Row {
        QJsonObject record;
        QVariantMap view;
    };

    QList<Row> _rows;
    Presenter _presenter;
};

} // namespace kalvento
