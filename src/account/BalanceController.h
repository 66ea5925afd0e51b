#pragma once

#include "AppServices.h"
#include "RecordListModel.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kalvento {

// The balance section: the four credit figures and the ledger of credit movements, filtered by
// reason and paged on demand.
class BalanceController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(kalvento::AppServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString currentBalance READ currentBalance NOTIFY stateChanged)
    Q_PROPERTY(QString reserved READ reserved NOTIFY stateChanged)
    Q_PROPERTY(QString available READ available NOTIFY stateChanged)
    Q_PROPERTY(QString lifetimeTopup READ lifetimeTopup NOTIFY stateChanged)
    Q_PROPERTY(kalvento::RecordListModel* entries READ entries CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(QString reasonFilter READ reasonFilter NOTIFY stateChanged)
    // The filter chips in order: {key, labelKey}.
    Q_PROPERTY(QVariantList reasonFilters READ reasonFilters CONSTANT)
public:
    static constexpr const char* allReasons = "all";

    explicit BalanceController(QObject* parent = nullptr);
    explicit BalanceController(AppServices* services, QObject* parent = nullptr);

    AppServices* services() const { return _services; }
    void setServices(AppServices* services);

    bool loading() const { return _loading; }
    QString error() const { return _error.value_or(QString()); }
    bool hasError() const { return _error.has_value(); }
    QString currentBalance() const { return QString::number(_figures.balance); }
    QString reserved() const { return QString::number(_figures.reserved); }
    QString available() const { return QString::number(_figures.available); }
    QString lifetimeTopup() const { return QString::number(_figures.lifetimeTopup); }
    RecordListModel* entries() { return &_entries; }
    bool hasMore() const { return _nextCursor.has_value(); }
    bool loadingMore() const { return _loadingMore; }
    QString reasonFilter() const { return _reasonFilter; }
    QVariantList reasonFilters() const;

    // Balance, then the first history page, both at once; replaces everything shown.
    Q_INVOKABLE void loadAll();
    // The next history page, appended; nothing while one loads or at the end.
    Q_INVOKABLE void loadMoreHistory();
    // A new filter reloads everything; the current one does nothing.
    Q_INVOKABLE void selectReason(const QString& key);

    // The catalogue key of a known reason's label; empty for any other reason.
    static QString reasonLabelKey(const QString& reason);
    // The badge colour of a reason.
    static QColor reasonColor(const QString& reason);
    // A service timestamp as DD.MM.YYYY HH:mm in local time; shown as sent when it does not parse.
    static QString formatTime(const QString& text);
    // What a history row shows: reasonKey, reasonText, reasonColor, delta ("+5", "-3"), credit
    // (delta >= 0), balanceAfter, time.
    static QVariantMap presentEntry(const QJsonObject& entry);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void servicesChanged();
    void stateChanged();

private:
    struct Figures {
        qint64 balance = 0;
        qint64 reserved = 0;
        qint64 available = 0;
        qint64 lifetimeTopup = 0;
    };
    struct HistoryPage {
        QList<QJsonObject> entries;
        std::optional<QString> nextCursor;
    };

    static Figures _readFigures(const QJsonObject& body);
    static HistoryPage _readHistory(const QJsonObject& body);
    std::optional<QString> _reasonParameter() const;

    QCoro::Task<void> _loadAll();
    QCoro::Task<void> _loadMoreHistory();

    QPointer<AppServices> _services;
    bool _loading = true;
    std::optional<QString> _error;
    Figures _figures;
    RecordListModel _entries;
    std::optional<QString> _nextCursor;
    bool _loadingMore = false;
    QString _reasonFilter = QString::fromLatin1(allReasons);
    // Bumped by every full load, so that answers of a superseded load or page are dropped.
    quint64 _generation = 0;
};

} // namespace kalvento
