/*
 * Steers a list model by page number: goTo() sends the number as cursor text, the loader wrapper
 * turns it back and tags the page with it, and the observer updates the pager from that tag once
 * the page is taken.
 */
#include "PageNumberPager.h"

namespace kalvento {

namespace {
// The page tagged with the number it was asked for, which the answer need not repeat.
QCoro::Task<ListPage> numberedPage(PageNumberPager::NumberedLoader loader, int number)
{
    ListPage page = co_await loader(number);
    page.pageNumber = number;
    // With no next cursor the model has nothing to append, so moving on goes through goTo().
    page.nextCursor.reset();
    co_return page;
}
} // namespace

PageNumberPager::PageNumberPager(PagedListModel* model, NumberedLoader loader,
                                 PagedListModel::PageObserver observer, QObject* parent)
    : QObject(parent), _model(model)
{
    _model->setLoader([loader = std::move(loader)](std::optional<QString> cursor) {
        const int number = cursor ? cursor->toInt() : 1;
        return numberedPage(loader, number);
    });
    _model->setPageObserver([this, observer = std::move(observer)](const ListPage& page, bool first) {
        _page = int(page.pageNumber.value_or(1));
        _lastPage = int(std::max<qint64>(page.lastPage.value_or(1), 1));
        emit pageChanged();
        // Called after the update, so the observer can already read the new numbers.
        if (observer)
            observer(page, first);
    });
}

void PageNumberPager::reload()
{
    _model->reload();
}

void PageNumberPager::goTo(int page)
{
    // previous() on page 1 asks for 0 and ends here.
    if (page < 1 || page > _lastPage)
        return;
    _model->showPage(QString::number(page));
}

} // namespace kalvento
