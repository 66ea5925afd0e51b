/*
 * Loads the reports summary and the balance together and works out the shown values from them on
 * each read. _load() waits for the pair through whenAll(), so _reports and _balance are replaced
 * together or not at all. The properties share one signal, stateChanged().
 */
#include "DashboardController.h"

#include "JsonValues.h"
#include "PanelApi.h"
#include "ReportReading.h"
#include "WhenAll.h"

namespace kalvento {

DashboardController::DashboardController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    // `loading` is notified through stateChanged, so a change of the busy mark has to be passed on
    // as that signal.
    connect(this, &ScreenController::busyChanged, this, &DashboardController::stateChanged);
}

QString DashboardController::roleLabelKey(const QString& role)
{
    if (role == QLatin1String("super_admin"))
        return QStringLiteral("dashboardRoleSuperAdmin");
    if (role == QLatin1String("admin"))
        return QStringLiteral("dashboardRoleAdmin");
    if (role == QLatin1String("operator"))
        return QStringLiteral("dashboardRoleOperator");
    return QStringLiteral("dashboardRoleViewer");
}

QString DashboardController::availableCredit() const
{
    // A balance that is missing or has no readable number shows "0".
    return QString::number(jsonWholeNumber(_balance.value("available")).value_or(0));
}

QVariantMap DashboardController::cards() const
{
    return reportReading::cardValues(reportReading::cards(_reports));
}

QVariantList DashboardController::monthlyChart() const
{
    return reportReading::monthlyChart(_reports);
}

void DashboardController::load()
{
    if (!services())
        return;
    _load();
}

QCoro::Task<void> DashboardController::_load()
{
    // After a failure _loaded is false, so clearing the error alone makes loading() true again;
    // the stateChanged() below announces both.
    _error = {};
    PanelApi* api = services()->panelApi();
    QCoro::Task<QJsonObject> reports = api->getReports();
    QCoro::Task<QJsonObject> balance = api->getBalance();
    QCoro::Task<std::tuple<QJsonObject, QJsonObject>> both = whenAll(std::move(reports), std::move(balance));
    emit stateChanged();
    const FailureHandler onFailure = [this](const Failure& failure) {
        _error = failure.text;
        // The figures of an earlier load stay in _reports and _balance; only the error and this
        // flag tell that they are not fresh.
        _loaded = false;
        emit stateChanged();
    };
    const std::optional<std::tuple<QJsonObject, QJsonObject>> answers =
        co_await attempt(_loading, std::move(both), onFailure);
    if (!answers)
        co_return;
    std::tie(_reports, _balance) = *answers;
    _loaded = true;
    emit stateChanged();
}

} // namespace kalvento
