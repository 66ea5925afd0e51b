/*
 * Feeds the reseller screen: one request brings the reseller's credit and sub-customers, and a
 * pager fills the transfer history page by page. reload starts both without waiting for either, so
 * one can fail while the other shows its data. The reseller object is kept as received, and the
 * figures are worked out from it at each read, so stateChanged has to follow each change to it. A
 * successful reversal runs reload again, because it touches the credit as well as the history.
 */
#include "ResellersController.h"

#include "ApiDates.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "SnackBarHost.h"

#include <algorithm>

namespace kalvento {

namespace {

// A value that gives no whole number shows as "0", so amounts and balances are never blank.
QString wholeText(const QJsonValue& value)
{
    return QString::number(jsonWholeNumber(value).value_or(0));
}

QString textOrDash(const QJsonValue& value)
{
    return isAbsent(value) || jsonTextForm(value).isEmpty() ? QStringLiteral("-") : jsonTextForm(value);
}

} // namespace

// The pager is handed the address of _transfers, so _transfers must stay declared before _pager.
// The services are looked up at each page request, which lets them be set after construction.
ResellersController::ResellersController(AppServices* services, QObject* parent)
    : ScreenController(services, parent), _pager(&_transfers, [this](int page) {
          return listPageOf(this->services()->panelApi()->getResellerTransfers(page));
      })
{
    _transfers.setRoles({"id", "reverse", "reversed", "amount", "childName", "note", "userName", "time"},
                        &ResellersController::presentTransfer);
}

void ResellersController::setCurrentTab(int tab)
{
    if (tab == _currentTab)
        return;
    _currentTab = tab;
    emit currentTabChanged();
}

double ResellersController::availableNumber() const
{
    return double(jsonWholeNumber(_reseller.value("available")).value_or(0));
}

void ResellersController::reload()
{
    _loadChildren();
    _pager.reload();
}

QVariantMap ResellersController::presentFigures(const QJsonObject& reseller)
{
    const qint64 distributed = jsonWholeNumber(reseller.value("distributed_total")).value_or(0);
    // A limit of 1000 caps; 12.5 does not, because toInteger gives 0 for it and the comparison
    // fails. A limit sent as text does not cap either.
    const QJsonValue limitValue = reseller.value("credit_limit");
    // Only a whole number caps what may be handed out; anything else means no cap.
    const bool limited = limitValue.isDouble() && limitValue.toDouble() == double(limitValue.toInteger());
    const qint64 limit = limited ? limitValue.toInteger() : 0;
    QVariantMap figures{{"available", wholeText(reseller.value("available"))},
                        {"distributed", QString::number(distributed)},
                        {"limited", limited}};
    // The keys creditLimit and remaining exist only under a cap, so a reader has to check limited
    // first. With a limit of 1000, 300 distributed leaves 700, and 1200 distributed leaves 0
    // instead of -200. The upper bound is raised to at least 0 because std::clamp is undefined
    // when its bounds are reversed, as a negative limit would make them.
    if (limited) {
        figures.insert("creditLimit", QString::number(limit));
        figures.insert("remaining", QString::number(std::clamp<qint64>(limit - distributed, 0,
                                                                       std::max<qint64>(limit, 0))));
    }
    return figures;
}

QVariantMap ResellersController::presentTransfer(const QJsonObject& transfer)
{
    const QJsonValue note = transfer.value("note");
    return {{"id", double(transfer.value("id").toInteger())},
            {"reverse", transfer.value("is_reverse").toBool()},
            // A transfer is reversed once: one already taken back offers no second reversal.
            {"reversed", transfer.value("reversed").toBool()},
            {"amount", wholeText(transfer.value("amount"))},
            {"childName", textOrDash(transfer.value("child_name"))},
            {"note", isAbsent(note) ? QString() : jsonTextForm(note)},
            {"userName", textOrDash(transfer.value("user_name"))},
            {"time", formatApiTime(transfer.value("created_at")).value_or(QStringLiteral("-"))}};
}

QCoro::Task<void> ResellersController::_loadChildren()
{
    _childrenError = {};
    emit stateChanged();
    QCoro::Task<QJsonObject> request = services()->panelApi()->getResellerChildren();
    // Each failure decides the access flag anew: a 403 without a blocked account sets it, while a
    // 500 clears it again. failure.api is tested before use because a failure may come without
    // one.
    const FailureHandler onFailure = [this](const Failure& failure) {
        _accessDenied = failure.status() == 403 && !(failure.api && failure.api->isAccountBlocked());
        _childrenError = failure.text;
        emit stateChanged();
    };
    const std::optional<QJsonObject> body = co_await attempt(_childrenLoading, std::move(request), onFailure);
    // Without a body nothing is stored, so the figures and sub-customers of an earlier answer
    // stay.
    if (!body)
        co_return;
    _reseller = body->value("reseller").toObject();
    // Emptied first, so that a repeated load replaces the rows and does not append them a second
    // time.
    _children.clear();
    for (const QJsonValue& value : body->value("data").toArray()) {
        const QJsonObject child = value.toObject();
        _children.append(QVariantMap{{"id", double(child.value("id").toInteger())},
                                     {"name", textOrDash(child.value("name"))},
                                     {"slug", textOrDash(child.value("slug"))},
                                     {"balance", wholeText(child.value("balance"))}});
    }
    _accessDenied = false;
    _childrenLoaded = true;
    emit stateChanged();
}

QCoro::Task<void> ResellersController::_reverse(qint64 id)
{
    QCoro::Task<void> request = services()->panelApi()->resellerReverseTransfer(id);
    const FailureHandler onFailure = [this](const Failure& failure) { showFailureSnack(failure); };
    if (!co_await attempt(_reversing, std::move(request), onFailure))
        co_return;
    services()->snackBarHost()->showSuccess(qtTrId("resellerReverseDone"));
    reload();
}

} // namespace kalvento
