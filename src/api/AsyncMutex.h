#pragma once

#include <coroutine>
#include <deque>

namespace kalvento {

// Lets one coroutine at a time through a read-change-write section on the single UI thread.
// Waiters are let in first come, first served.
class AsyncMutex {
public:
    class Guard {
    public:
        explicit Guard(AsyncMutex* mutex) : _mutex(mutex) {}
        Guard(Guard&& other) noexcept : _mutex(other._mutex) { other._mutex = nullptr; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        Guard& operator=(Guard&&) = delete;
        ~Guard()
        {
            if (_mutex)
                _mutex->_unlock();
        }

    private:
        AsyncMutex* _mutex;
    };

    class LockAwaiter {
    public:
        explicit LockAwaiter(AsyncMutex* mutex) : _mutex(mutex) {}
        bool await_ready() noexcept
        {
            if (_mutex->_locked)
                return false;
            _mutex->_locked = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { _mutex->_waiters.push_back(waiter); }
        // Ownership passes straight from the releasing guard to the resumed waiter.
        Guard await_resume() noexcept { return Guard(_mutex); }

    private:
        AsyncMutex* _mutex;
    };

    AsyncMutex() = default;
    AsyncMutex(const AsyncMutex&) = delete;
    AsyncMutex& operator=(const AsyncMutex&) = delete;

    [[nodiscard]] LockAwaiter lock() { return LockAwaiter(this); }

private:
    void _unlock()
    {
        if (_waiters.empty()) {
            _locked = false;
            return;
        }
        const std::coroutine_handle<> next = _waiters.front();
        _waiters.pop_front();
        next.resume();
    }

    bool _locked = false;
    std::deque<std::coroutine_handle<>> _waiters;
};

} // namespace kalvento
