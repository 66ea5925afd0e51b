#pragma once

#include <QJsonArray>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// The columns of the monthly bar chart: what each month shows and how tall its bar is.
class MonthlyBarLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A list of {label, count} objects, as a JSON array or a QML array; a month without a label may
    // give its `month` as YYYY-MM instead.
    Q_PROPERTY(QVariant months READ months WRITE setMonths NOTIFY changed)
    // The interface language, for the month labels built here.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // One {label, count, barHeight, showCount, tooltip} per month.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
public:
    static constexpr double maximumBarHeight = 130;
    static constexpr double minimumBarHeight = 2;

    struct Column {
        QString label;
        qint64 count = 0;
        double barHeight = minimumBarHeight;
        QString tooltip;
    };

    using QObject::QObject;

    // Nothing to draw: no months, or counts that add up to 0.
    static bool isEmpty(const QJsonArray& months);
    static QList<Column> layout(const QJsonArray& months, const QString& language = QString());
    // The label under a month: the service's own label as sent, else one built from its `month`
    // (YYYY-MM) as the short month name and the full year ("Dec 2026"), which no year can be
    // mistaken in; empty when it has neither.
    static QString monthLabel(const QJsonObject& month, const QString& language);

    QVariant months() const { return _months; }
    void setMonths(const QVariant& months);
    QString language() const { return _language; }
    void setLanguage(const QString& language);
    QVariantList columns() const;
    bool empty() const { return isEmpty(_monthsJson); }

signals:
    void changed();

private:
    QVariant _months;
    QJsonArray _monthsJson;
    QString _language;
};

} // namespace kalvento
