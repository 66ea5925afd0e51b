#pragma once

#include "PagedListModel.h"
#include "Poller.h"
#include "ScreenController.h"

#include <QJsonObject>

namespace kalvento {

// The bulk campaigns screen's state: the campaign list with its status chips and "Load more", the
// selected campaign's detail with its progress polled every 3 seconds while it is active, and
// cancelling. Answers about a campaign that is no longer selected are dropped, and so is an "active"
// progress that arrives after a final one (it would bring back Cancel with polling already stopped).
class BulkSmsController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvento::PagedListModel* campaigns READ campaigns CONSTANT)
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)
    Q_PROPERTY(QVariantList filters READ filters CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY detailChanged)
    // The detail as shown: the progress's values over the campaign's (see effectiveDetail).
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY detailChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY detailChanged)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY busyChanged)
public:
    static constexpr std::chrono::milliseconds pollInterval{3000};

    explicit BulkSmsController(AppServices* services = nullptr, QObject* parent = nullptr);

    PagedListModel* campaigns() { return &_campaigns; }
    QString filter() const { return _filter; }
    static QVariantList filters();
    int currentTab() const { return _currentTab; }
    void setCurrentTab(int tab);
    bool hasSelection() const { return _selectedId > 0; }
    qint64 selectedId() const { return _selectedId; }
    QVariantMap detail() const { return effectiveDetail(_detail, _progress); }
    bool polling() const { return _poller.active(); }
    bool cancelling() const { return _cancelling; }
    Poller& poller() { return _poller; }

    void start() override { reloadList(); }

    Q_INVOKABLE void reloadList();
    bool reloadData() override
    {
        reloadList();
        return true;
    }
    Q_INVOKABLE void selectFilter(const QString& status);
    // Shows the campaign in the detail tab and loads it.
    Q_INVOKABLE void openDetail(qint64 id);
    Q_INVOKABLE void refreshDetail();
    // Cancels the selected campaign; the user has confirmed.
    Q_INVOKABLE void cancelSelected();
    // A campaign was created: the list starts again and, with an id, the new campaign opens.
    Q_INVOKABLE void campaignCreated(qint64 id);

    static QVariantMap presentCampaign(const QJsonObject& campaign);
    static QVariantMap effectiveDetail(const QJsonObject& campaign, const QJsonObject& progress);
    static int percentOf(qint64 done, qint64 total);

signals:
    void filterChanged();
    void currentTabChanged();
    void detailChanged();
    // The selected campaign reached a final state while this screen followed it.
    void campaignFinished(qint64 id, const QString& name, const QString& status);

private:
    QCoro::Task<void> _refreshDetail(qint64 id);
    QCoro::Task<void> _cancel(qint64 id);
    void _takeProgress(qint64 id, const QJsonObject& progress);
    void _decidePolling();

    PagedListModel _campaigns;
    Poller _poller;
    QString _filter;
    int _currentTab = 0;
    qint64 _selectedId = 0;
    QJsonObject _detail;
    QJsonObject _progress;
    bool _finalSeen = false;
    Busy _detailLoading;
    Busy _progressLoading;
    Busy _cancelling;
};

} // namespace kalvento
