/*
 * Turns Qt's network information into one yes-or-no flag for the user interface. A change in the
 * system's report is passed on as a bare signal, and the status then reads the state afresh from
 * its source. It signals only when the flag flips, with a second signal for the way back.
 */
#include "NetworkStatus.h"

#include "ServiceEndpoints.h"

#include <QNetworkInformation>

namespace kalvento {

SystemNetworkReachability::SystemNetworkReachability(QObject* parent) : NetworkReachability(parent)
{
    // The instance is shared by the whole process, so a backend is loaded only when none is there
    // yet.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    QNetworkInformation* information = QNetworkInformation::instance();
    if (information && information->supports(QNetworkInformation::Feature::Reachability))
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                &NetworkReachability::stateChanged);
}

NetworkReachability::State SystemNetworkReachability::state() const
{
    const QNetworkInformation* information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
        return State::unknown;
    switch (information->reachability()) {
    case QNetworkInformation::Reachability::Unknown:
        return State::unknown;
    case QNetworkInformation::Reachability::Disconnected:
        return State::offline;
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        // A local network may still reach the service (a company network, a proxy).
        return State::online;
    }
    return State::unknown;
}

NetworkStatus::NetworkStatus(NetworkReachability* source, const QUrl& service, QObject* parent)
    : QObject(parent), _source(source), _serviceIsLocal(ServiceEndpoints::isLoopback(service))
{
    connect(_source, &NetworkReachability::stateChanged, this, &NetworkStatus::_update);
    // Reads the state once now, since a start without network brings no change signal. Starting
    // online emits nothing, as the flag is already false.
    _update();
}

void NetworkStatus::_update()
{
    const bool offline = !_serviceIsLocal && _source->state() == NetworkReachability::State::offline;
    // Different reports can mean the same here: going from Local to Online gives false both times
    // and stays silent.
    if (offline == _offline)
        return;
    // Stored before the signals, so a slot that reads offline() sees the new value.
    _offline = offline;
    emit offlineChanged();
    if (!_offline)
        emit backOnline();
}

} // namespace kalvento
