#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace kalvento {

// GCC 12 destroys some temporaries of a co_await expression twice; everything here that owns
// something is a named local instead.

namespace detail {

template <typename... Ts> struct AllState {
    std::tuple<std::optional<Ts>...> values;
    std::size_t pending = sizeof...(Ts);
    std::exception_ptr failure;
    std::coroutine_handle<> waiter;
    bool settled = false;

    void settleIfDone()
    {
        if (settled || (!failure && pending > 0))
            return;
        settled = true;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

template <typename State> struct AllAwaiter {
    State* state;
    bool await_ready() const noexcept { return state->settled; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept { state->waiter = handle; }
    void await_resume() const noexcept {}
};

// Runs on its own; the shared state keeps what it needs alive after the waiting side has gone.
template <std::size_t I, typename T, typename State>
QCoro::Task<void> collectInto(QCoro::Task<T>&& task, const std::shared_ptr<State>& sharedState)
{
    QCoro::Task<T> running = std::move(task);
    const std::shared_ptr<State> state = sharedState;
    try {
        T value = co_await running;
        std::get<I>(state->values).emplace(std::move(value));
        --state->pending;
    } catch (...) {
        if (!state->failure)
            state->failure = std::current_exception();
    }
    state->settleIfDone();
}

template <typename State, typename... Ts, std::size_t... Is>
void collectAll(const std::shared_ptr<State>& state, std::index_sequence<Is...>, QCoro::Task<Ts>&... tasks)
{
    (collectInto<Is>(std::move(tasks), state), ...);
}

} // namespace detail

// Waits for tasks that already run side by side (service calls start when called) and gives their
// values in order. Fails with the first failure as soon as it happens, without waiting for the others;
// those still finish in the background, unobserved.
template <typename... Ts> QCoro::Task<std::tuple<Ts...>> whenAll(QCoro::Task<Ts>... tasks)
{
    static_assert(sizeof...(Ts) > 0, "nothing to wait for");
    using State = detail::AllState<Ts...>;
    const auto state = std::make_shared<State>();
    detail::collectAll(state, std::index_sequence_for<Ts...>{}, tasks...);
    detail::AllAwaiter<State> settled{state.get()};
    co_await settled;
    if (state->failure)
        std::rethrow_exception(state->failure);
    std::tuple<Ts...> all =
        std::apply([](auto&... values) { return std::tuple<Ts...>(std::move(*values)...); }, state->values);
    co_return all;
}

} // namespace kalvento
