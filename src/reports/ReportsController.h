#pragma once

#include "ExportOrigin.h"
#include "ScreenController.h"

#include <QDate>
#include <QJsonObject>
#include <QVariantList>

#include <optional>

namespace kalvento {

// The reports section: the account's figures, monthly volume, message states, encodings and top lists
// for an optional range of days, and the export of what is shown to a CSV file.
class ReportsController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    // The chosen days as YYYY-MM-DD, empty when not chosen.
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY datesChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY datesChanged)
    Q_PROPERTY(bool hasDates READ hasDates NOTIFY datesChanged)
    // What the figure cards say they count while a range is chosen (DD.MM.YYYY – DD.MM.YYYY, an open
    // end as "…"); empty without a range, when the cards keep their own hints.
    Q_PROPERTY(QVariantMap periodHint READ periodHint NOTIFY datesChanged)
    Q_PROPERTY(QDate earliestDate READ earliestDate CONSTANT)
    Q_PROPERTY(QDate latestDate READ latestDate NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap cards READ cards NOTIFY stateChanged)
    Q_PROPERTY(QVariantList monthlyChart READ monthlyChart NOTIFY stateChanged)
    Q_PROPERTY(QVariantList statusRows READ statusRows NOTIFY stateChanged)
    Q_PROPERTY(bool statusEmpty READ statusEmpty NOTIFY stateChanged)
    Q_PROPERTY(QVariantList encodingTiles READ encodingTiles NOTIFY stateChanged)
    Q_PROPERTY(bool encodingEmpty READ encodingEmpty NOTIFY stateChanged)
    Q_PROPERTY(QVariantList topRecipients READ topRecipients NOTIFY stateChanged)
    Q_PROPERTY(QVariantList topOriginators READ topOriginators NOTIFY stateChanged)
    Q_PROPERTY(kalvento::ExportOrigin* exporter READ exporter CONSTANT)
public:
    explicit ReportsController(AppServices* services = nullptr, QObject* parent = nullptr);

    // Until the first answer or failure, the page is loading.
    bool loading() const { return _loading || (!_report && _error.isEmpty()); }
    QVariantMap error() const { return _error.toMap(); }
    bool hasError() const { return !_error.isEmpty(); }
    QString fromDate() const { return _dayText(_from); }
    QString toDate() const { return _dayText(_to); }
    bool hasDates() const { return _from || _to; }
    QVariantMap periodHint() const;
    QDate earliestDate() const { return {2024, 1, 1}; }
    QDate latestDate() const { return QDate::currentDate(); }
    QVariantMap cards() const;
    QVariantList monthlyChart() const;
    QVariantList statusRows() const;
    bool statusEmpty() const;
    QVariantList encodingTiles() const;
    bool encodingEmpty() const;
    QVariantList topRecipients() const;
    QVariantList topOriginators() const;
    ExportOrigin* exporter() { return &_export; }

    void start() override { load(); }
    bool reloadData() override
    {
        load();
        return true;
    }
    Q_INVOKABLE void load();
    // Choosing a day loads again; the two days are not compared with each other.
    Q_INVOKABLE void setFromDate(const QDate& day);
    Q_INVOKABLE void setToDate(const QDate& day);
    Q_INVOKABLE void clearDates();
    // Where each picker opens: the chosen day, else 30 days ago (from) or today (to).
    Q_INVOKABLE QDate fromPickerStart() const;
    Q_INVOKABLE QDate toPickerStart() const;

    // Writes the shown report (figures, states, encodings, top lists) to a CSV file.
    Q_INVOKABLE void exportTo(const QUrl& file);
    Q_INVOKABLE QUrl suggestedExportFile() const;
    // The rows of that file for a report answer: section, item, count, share.
    static QList<QStringList> exportRows(const QJsonObject& report);
    static QStringList exportHeader();

signals:
    void stateChanged();
    void datesChanged();

private:
    static QString _dayText(const std::optional<QDate>& day);
    QCoro::Task<void> _load();

    Busy _loading;
    UiText _error;
    std::optional<QJsonObject> _report;
    std::optional<QDate> _from;
    std::optional<QDate> _to;
    ExportOrigin _export;
};

} // namespace kalvento
