/*
 * Asks the session bus two questions, whether the keyring's name has an owner now and whether the
 * bus could start one, and folds the answers into present, missing or unknown. One positive answer
 * is enough for present, while missing needs a valid negative answer to both.
 */
#include "SecretServiceProbe.h"

#include <QCoroSignal>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <memory>

namespace kalvento {

const QString SecretServiceProbe::serviceName = QStringLiteral("org.freedesktop.secrets");

namespace {
QDBusMessage busCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

// Waits for the call without blocking; the bus ends it with an error once the timeout has passed.
QCoro::Task<QDBusMessage> answerOf(QDBusPendingCall call)
{
    // The watcher lives in the coroutine's frame, so it outlasts the wait and goes when the task
    // ends.
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(call);
    if (!watcher->isFinished())
        co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    co_return watcher->reply();
}
} // namespace

QCoro::Task<SecretServiceProbe::Result> SecretServiceProbe::probe(QDBusConnection bus,
                                                                  std::chrono::milliseconds timeout)
{
    // Without a session bus no keyring can be reached at all.
    if (!bus.isConnected())
        co_return Result::missing;
    const int timeoutMs = static_cast<int>(timeout.count());

    QDBusMessage hasOwner = busCall(QStringLiteral("NameHasOwner"));
    hasOwner << serviceName;
    // Both calls are sent before either is awaited, so their timeouts run side by side: with 1500
    // ms each, a silent bus costs about 1.5 seconds, not 3.
    QDBusPendingCall ownerCall = bus.asyncCall(hasOwner, timeoutMs);
    QDBusPendingCall activatableCall =
        bus.asyncCall(busCall(QStringLiteral("ListActivatableNames")), timeoutMs);

    const QDBusPendingReply<bool> owned = co_await answerOf(ownerCall);
    if (owned.isValid() && owned.value())
        co_return Result::present;
    const QDBusPendingReply<QStringList> activatable = co_await answerOf(activatableCall);
    if (activatable.isValid() && activatable.value().contains(serviceName))
        co_return Result::present;
    // If NameHasOwner says false but the list times out, a startable service cannot be ruled out,
    // so the result is not missing.
    if (owned.isError() || activatable.isError())
        co_return Result::unknown;
    co_return Result::missing;
}

} // namespace kalvento
