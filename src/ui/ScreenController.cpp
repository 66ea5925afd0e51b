/*
 * Runs service coroutines under busy marks and turns whatever they throw into a Failure for the
 * caller's handler. After each wait it first checks that the controller still exists, because the
 * marks are normally its members.
 */
#include "ScreenController.h"

#include "SnackBarHost.h"

namespace kalvento {

Failure::Failure(std::exception_ptr caught) : error(caught), text(UiText::forFailure(caught))
{
    try {
        // Rethrowing is how the type behind an exception_ptr is found; anything but an
        // ApiException leaves `api` empty.
        std::rethrow_exception(caught);
    } catch (const ApiException& apiError) {
        api = apiError;
    } catch (...) {
    }
}

ScreenController::ScreenController(AppServices* services, QObject* parent)
    : QObject(parent), _services(services)
{}

void ScreenController::setServices(AppServices* services)
{
    if (_services == services)
        return;
    _services = services;
    emit servicesChanged();
}

QCoro::Task<bool> ScreenController::attempt(Busy& busy, QCoro::Task<void> work, FailureHandler onFailure)
{
    QPointer<ScreenController> self(this);
    const quint64 ticket = _claim(busy);
    std::exception_ptr failure;
    try {
        co_await std::move(work);
    } catch (...) {
        failure = std::current_exception();
    }
    // With tickets 4 and 5 on one mark, 4 ends with its result and failure dropped and the mark
    // still on; only 5 clears it. `self` is tested first since `busy` may be gone too.
    if (!self || busy._owner != ticket)
        co_return false;
    _release(busy);
    if (failure) {
        if (onFailure)
            onFailure(Failure(failure));
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> ScreenController::attempt(BusyCount& busy, QCoro::Task<void> work, FailureHandler onFailure)
{
    QPointer<ScreenController> self(this);
    // Only the steps 0 to 1 and 1 to 0 signal; a second parallel action changes just the count.
    if (busy._running++ == 0)
        emit busyChanged();
    std::exception_ptr failure;
    try {
        co_await std::move(work);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (--busy._running == 0)
        emit busyChanged();
    if (failure) {
        if (onFailure)
            onFailure(Failure(failure));
        co_return false;
    }
    co_return true;
}

quint64 ScreenController::_claim(Busy& busy)
{
    // A new ticket takes the mark even when it is already on, without a second signal.
    busy._owner = ++_lastTicket;
    if (!busy._on) {
        busy._on = true;
        emit busyChanged();
    }
    return busy._owner;
}

void ScreenController::_release(Busy& busy)
{
    if (busy._on) {
        busy._on = false;
        emit busyChanged();
    }
}

void ScreenController::showFailureSnack(const Failure& failure)
{
    // The QPointer turns null when the services are destroyed. The lambda holds its own copy of
    // the text, so it does not depend on `failure`.
    if (_services)
        _services->snackBarHost()->showErrorLocalized([text = failure.text] { return text.resolved(); });
}

void ScreenController::showListChangeFailure(const Failure& failure, const std::function<void()>& reloadList)
{
    showFailureSnack(failure);
    if (failure.listMayBeStale())
        reloadList();
}

} // namespace kalvento
