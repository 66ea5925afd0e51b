#pragma once

#include "NetworkStatus.h"

namespace kalvento::test {

// A network state that the test sets.
class FakeReachability : public NetworkReachability {
public:
    using NetworkReachability::NetworkReachability;

    State state() const override { return _state; }
    void set(State state)
    {
        _state = state;
        emit stateChanged();
    }

private:
    State _state = State::unknown;
};

} // namespace kalvento::test
