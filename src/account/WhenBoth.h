#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace kalvento {

// GCC 12 destroys some temporaries of a co_await expression twice; everything here that owns
// something is a named local instead.

namespace detail {

template <typename A, typename B> struct BothState {
    std::optional<A> first;
    std::optional<B> second;
    std::exception_ptr failure;
    std::coroutine_handle<> waiter;
    bool settled = false;

    void settleIfDone()
    {
        if (settled || (!failure && !(first && second)))
            return;
        settled = true;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

template <typename A, typename B> struct BothAwaiter {
    BothState<A, B>* state;
    bool await_ready() const noexcept { return state->settled; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept { state->waiter = handle; }
    void await_resume() const noexcept {}
};

// Runs on its own; the shared state keeps what it needs alive after the waiting side has gone.
template <typename T, typename State, typename Store>
QCoro::Task<void> collectInto(QCoro::Task<T>&& task, const std::shared_ptr<State>& sharedState, Store store)
{
    QCoro::Task<T> running = std::move(task);
    const std::shared_ptr<State> state = sharedState;
    try {
        T value = co_await running;
        store(*state, std::move(value));
    } catch (...) {
        if (!state->failure)
            state->failure = std::current_exception();
    }
    state->settleIfDone();
}

} // namespace detail

// Waits for two tasks that already run side by side. Fails with the first failure as soon as it
// happens, without waiting for the other; the other still finishes in the background, unobserved.
template <typename A, typename B>
QCoro::Task<std::pair<A, B>> whenBoth(QCoro::Task<A> first, QCoro::Task<B> second)
{
    using State = detail::BothState<A, B>;
    const auto state = std::make_shared<State>();
    const auto storeFirst = [](State& s, A value) { s.first = std::move(value); };
    const auto storeSecond = [](State& s, B value) { s.second = std::move(value); };
    detail::collectInto(std::move(first), state, storeFirst);
    detail::collectInto(std::move(second), state, storeSecond);
    detail::BothAwaiter<A, B> settled{state.get()};
    co_await settled;
    if (state->failure)
        std::rethrow_exception(state->failure);
    std::pair<A, B> both(std::move(*state->first), std::move(*state->second));
    co_return both;
}

} // namespace kalvento
