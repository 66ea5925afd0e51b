#pragma once

#include <QCoroTask>
#include <QDBusConnection>

#include <chrono>

namespace kalvento {

// Whether the session bus has a Secret Service (a desktop keyring) at all: running now or started on
// demand. A locked keyring or a cancelled unlock prompt still counts as present: that is a refusal of
// the store, not a desktop without one.
class SecretServiceProbe {
public:
    enum class Result {
        present,
        missing,
        // The bus did not answer in time or answered with an error: nothing is known.
        unknown,
    };

    static const QString serviceName;

    static QCoro::Task<Result> probe(QDBusConnection bus = QDBusConnection::sessionBus(),
                                     std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
};

} // namespace kalvento
