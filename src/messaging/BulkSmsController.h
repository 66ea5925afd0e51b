#pragma once

#include "PagedListModel.h"
#include "ScreenController.h"

#include <QJsonObject>
#include <QPointer>

namespace kalvento {

class ActivityCenter;
class CampaignFollow;

// The bulk campaigns screen's state: the campaign list with its status chips and "Load more", the
// selected campaign's detail, and cancelling. An active campaign is followed by the session's activity
// center (so it goes on when the screen goes); while its detail is open the center asks every 3 seconds
// outside its poll cap and this screen shows each answer. Answers about a campaign that is no longer
// selected are dropped, and so is an "active" progress that arrives after a final one (it would bring
// back Cancel with polling already stopped).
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
    explicit BulkSmsController(AppServices* services = nullptr, QObject* parent = nullptr);
    ~BulkSmsController() override;

    PagedListModel* campaigns() { return &_campaigns; }
    QString filter() const { return _filter; }
    static QVariantList filters();
    int currentTab() const { return _currentTab; }
    void setCurrentTab(int tab);
    bool hasSelection() const { return _selectedId > 0; }
    qint64 selectedId() const { return _selectedId; }
    QVariantMap detail() const { return effectiveDetail(_detail, _progress); }
    // The open campaign is being followed to its end.
    bool polling() const;
    bool cancelling() const { return _cancelling; }

    void start() override;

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

private:
    QCoro::Task<void> _refreshDetail(qint64 id);
    QCoro::Task<void> _cancel(qint64 id);
    void _takeProgress(qint64 id, const QJsonObject& progress);
    void _decidePolling();
    // The follow of the shown campaign: watched while its detail is open.
    void _watch(CampaignFollow* follow);
    void _openTarget(const QVariantMap& target);
    ActivityCenter* _center() const;

    PagedListModel _campaigns;
    QPointer<CampaignFollow> _watched;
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
