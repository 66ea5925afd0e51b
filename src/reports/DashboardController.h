#pragma once

#include "ScreenController.h"

#include <QJsonObject>
#include <QVariantList>

#include <optional>

namespace kalvento {

// The dashboard: the account's key figures and monthly volume from the reports summary and the balance,
// both loaded at once; either failing shows the error.
class DashboardController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    // Available credit, truncated to a whole number.
    Q_PROPERTY(QString availableCredit READ availableCredit NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap cards READ cards NOTIFY stateChanged)
    Q_PROPERTY(QVariantList monthlyChart READ monthlyChart NOTIFY stateChanged)
public:
    explicit DashboardController(AppServices* services = nullptr, QObject* parent = nullptr);

    // Until the first load has ended, the page is loading.
    bool loading() const { return _loading || (!_loaded && _error.isEmpty()); }
    QVariantMap error() const { return _error.toMap(); }
    bool hasError() const { return !_error.isEmpty(); }
    QString availableCredit() const;
    QVariantMap cards() const;
    QVariantList monthlyChart() const;

    // The catalogue key of a role's label; any role but the three named ones reads as a viewer.
    Q_INVOKABLE static QString roleLabelKey(const QString& role);

    void start() override { load(); }
    Q_INVOKABLE void load();

signals:
    void stateChanged();

private:
    QCoro::Task<void> _load();

    Busy _loading;
    bool _loaded = false;
    UiText _error;
    QJsonObject _reports;
    QJsonObject _balance;
};

} // namespace kalvento
