#include "SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace kalvento {

namespace {
constexpr auto objectPath = "/";
constexpr int activateTimeoutMs = 3000;
} // namespace

SingleInstance::SingleInstance(QString busName, QObject* parent)
    : QObject(parent), m_busName(std::move(busName))
{}

bool SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // Not queued: when the name is taken, the one who holds it is the running client.
    const auto reply = bus.interface()->registerService(m_busName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots);
        return true;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_busName, QString::fromLatin1(objectPath),
                                       QString::fromLatin1(defaultName), QStringLiteral("Activate"));
    const QDBusMessage answer = bus.call(call, QDBus::Block, activateTimeoutMs);
    // A holder that does not answer (hung, or not a client at all) does not keep this start from running.
    return answer.type() == QDBusMessage::ErrorMessage;
}

void SingleInstance::Activate()
{
    emit activationRequested();
}

} // namespace kalvento
