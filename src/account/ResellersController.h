#pragma once

#include "PageNumberPager.h"
#include "PagedListModel.h"
#include "ScreenController.h"

#include <QJsonObject>
#include <QVariantList>

namespace kalvento {

// The reseller's sub-customers and credit: the four figures, the sub-customers, and the transfer
// history paged by page number. An account that is not a reseller (a 403 that is not a blocked-account
// answer) sees only an explanation.
class ResellersController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool accessDenied READ accessDenied NOTIFY stateChanged)
    Q_PROPERTY(bool childrenLoading READ childrenLoading NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap childrenError READ childrenError NOTIFY stateChanged)
    Q_PROPERTY(bool hasFigures READ hasFigures NOTIFY stateChanged)
    // A children answer has arrived; a reseller object may still be missing from it.
    Q_PROPERTY(bool childrenLoaded READ childrenLoaded NOTIFY stateChanged)
    // {available, distributed, limited, creditLimit, remaining}; texts of whole numbers.
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY stateChanged)
    Q_PROPERTY(double available READ availableNumber NOTIFY stateChanged)
    // {id, name, slug, balance}
    Q_PROPERTY(QVariantList children READ children NOTIFY stateChanged)
    Q_PROPERTY(kalvento::PagedListModel* transfers READ transfers CONSTANT)
    Q_PROPERTY(kalvento::PageNumberPager* pager READ pager CONSTANT)
    Q_PROPERTY(bool reversing READ reversing NOTIFY busyChanged)
public:
    explicit ResellersController(AppServices* services = nullptr, QObject* parent = nullptr);

    int currentTab() const { return _currentTab; }
    void setCurrentTab(int tab);
    bool accessDenied() const { return _accessDenied; }
    bool childrenLoading() const { return _childrenLoading.on(); }
    QVariantMap childrenError() const { return _childrenError.toMap(); }
    bool hasFigures() const { return !_reseller.isEmpty(); }
    bool childrenLoaded() const { return _childrenLoaded; }
    QVariantMap figures() const { return presentFigures(_reseller); }
    double availableNumber() const;
    QVariantList children() const { return _children; }
    PagedListModel* transfers() { return &_transfers; }
    PageNumberPager* pager() { return &_pager; }
    bool reversing() const { return _reversing.on(); }

    void start() override { reload(); }
    // The sub-customers and the history's first page, side by side.
    Q_INVOKABLE void reload();
    bool reloadData() override
    {
        reload();
        return true;
    }
    Q_INVOKABLE void loadChildren() { _loadChildren(); }
    Q_INVOKABLE void reverse(double transferId) { _reverse(qint64(transferId)); }

    static QVariantMap presentFigures(const QJsonObject& reseller);
    // A transfer row's roles: id, reverse, amount, childName, note, userName, time.
    static QVariantMap presentTransfer(const QJsonObject& transfer);

signals:
    void stateChanged();
    void currentTabChanged();

private:
    QCoro::Task<void> _loadChildren();
    QCoro::Task<void> _reverse(qint64 id);

    int _currentTab = 0;
    bool _accessDenied = false;
    bool _childrenLoaded = false;
    Busy _childrenLoading;
    Busy _reversing;
    UiText _childrenError;
    QJsonObject _reseller;
    QVariantList _children;
    PagedListModel _transfers;
    PageNumberPager _pager;
};

} // namespace kalvento
