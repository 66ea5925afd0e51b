#pragma once

#include "PagedListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// Lists paged by page number (the reseller transfer history) on a PagedListModel: one page at a time
// with previous and next. The list's cursor is the page number as text; the rows of the page shown
// stay until the next page arrives, and stay on failure.
class PageNumberPager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen controller")
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(int lastPage READ lastPage NOTIFY pageChanged)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY pageChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY pageChanged)
public:
    using NumberedLoader = std::function<QCoro::Task<ListPage>(int page)>;

    // Takes over the model's loader and page observer; `observer` still sees every page taken.
    PageNumberPager(PagedListModel* model, NumberedLoader loader, PagedListModel::PageObserver observer = {},
                    QObject* parent = nullptr);

    int page() const { return _page; }
    int lastPage() const { return _lastPage; }
    bool hasPrevious() const { return _page > 1; }
    bool hasNext() const { return _page < _lastPage; }

    // Page 1, emptying the list first.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void goTo(int page);
    Q_INVOKABLE void previous() { goTo(_page - 1); }
    Q_INVOKABLE void next() { goTo(_page + 1); }

signals:
    void pageChanged();

private:
    PagedListModel* _model;
    int _page = 1;
    int _lastPage = 1;
};

} // namespace kalvento
