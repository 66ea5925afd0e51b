#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace kalvento {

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
    std::shared_ptr<BothState<A, B>> state;
    bool await_ready() const noexcept { return state->settled; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T, typename State, typename Store>
QCoro::Task<void> collectInto(QCoro::Task<T> task, std::shared_ptr<State> state, Store store)
{
    try {
        store(*state, co_await std::move(task));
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
    auto state = std::make_shared<State>();
    const auto storeFirst = [](State& s, A value) { s.first = std::move(value); };
    const auto storeSecond = [](State& s, B value) { s.second = std::move(value); };
    detail::collectInto(std::move(first), state, storeFirst);
    detail::collectInto(std::move(second), state, storeSecond);
    co_await detail::BothAwaiter<A, B>{state};
    if (state->failure)
        std::rethrow_exception(state->failure);
    co_return std::pair<A, B>(std::move(*state->first), std::move(*state->second));
}

} // namespace kalvento
