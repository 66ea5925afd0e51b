#pragma once

#include "PagedListModel.h"
#include "ScreenController.h"

#include <QJsonObject>
#include <QVariantList>

namespace kalvento {

// The balance section: the four credit figures and the ledger of credit movements, filtered by
// reason and paged on demand. The figures and the first ledger page load side by side; the screen
// shows its error view as soon as either fails.
class BalanceController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // {key, args, text} of the failed load; empty when there is none.
    Q_PROPERTY(QVariantMap error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString currentBalance READ currentBalance NOTIFY stateChanged)
    Q_PROPERTY(QString reserved READ reserved NOTIFY stateChanged)
    Q_PROPERTY(QString available READ available NOTIFY stateChanged)
    Q_PROPERTY(QString lifetimeTopup READ lifetimeTopup NOTIFY stateChanged)
    Q_PROPERTY(kalvento::PagedListModel* history READ history CONSTANT)
    Q_PROPERTY(QString reasonFilter READ reasonFilter NOTIFY stateChanged)
    // The filter chips in order: {key, labelKey}.
    Q_PROPERTY(QVariantList reasonFilters READ reasonFilters CONSTANT)
public:
    static constexpr const char* allReasons = "all";

    explicit BalanceController(AppServices* services = nullptr, QObject* parent = nullptr);

    bool loading() const;
    QVariantMap error() const { return _shownError().toMap(); }
    bool hasError() const { return !_shownError().isEmpty(); }
    QString currentBalance() const { return QString::number(_figures.balance); }
    QString reserved() const { return QString::number(_figures.reserved); }
    QString available() const { return QString::number(_figures.available); }
    QString lifetimeTopup() const { return QString::number(_figures.lifetimeTopup); }
    PagedListModel* history() { return &_history; }
    QString reasonFilter() const { return _reasonFilter; }
    QVariantList reasonFilters() const;

    void start() override { loadAll(); }
    bool reloadData() override
    {
        loadAll();
        return true;
    }
    // The figures and the first ledger page, both at once; replaces everything shown.
    Q_INVOKABLE void loadAll();
    // The next ledger page, appended; nothing while one loads or at the end.
    Q_INVOKABLE void loadMoreHistory() { _history.loadMore(); }
    // A new filter reloads everything; the current one does nothing.
    Q_INVOKABLE void selectReason(const QString& key);

    // A ledger row's roles: reasonKey, reasonText, reasonTone, delta ("+5", "-3"), credit (delta >= 0),
    // balanceAfter, time.
    static QVariantMap presentEntry(const QJsonObject& entry);

signals:
    void stateChanged();

private:
    struct Figures {
        qint64 balance = 0;
        qint64 reserved = 0;
        qint64 available = 0;
        qint64 lifetimeTopup = 0;
    };

    static Figures _readFigures(const QJsonObject& body);
    const UiText& _shownError() const;
    QCoro::Task<void> _loadFigures();

    Busy _figuresLoading;
    UiText _figuresError;
    Figures _figures;
    PagedListModel _history;
    QString _reasonFilter = QString::fromLatin1(allReasons);
};

} // namespace kalvento
