#pragma once

#include <QObject>
#include <QUrl>

namespace kalvento {

// Where the computer's network state comes from; tests put a stand-in here.
class NetworkReachability : public QObject {
    Q_OBJECT
public:
    enum class State { unknown, offline, online };

    using QObject::QObject;

    virtual State state() const = 0;

signals:
    void stateChanged();
};

// The system's own report (NetworkManager and the like, through Qt's network information). Without a
// backend, or with one that cannot tell, the state is unknown.
class SystemNetworkReachability : public NetworkReachability {
    Q_OBJECT
public:
    explicit SystemNetworkReachability(QObject* parent = nullptr);

    State state() const override;
};

// Whether to tell the user that the network is gone. Only advice: requests are still attempted, since
// the report can be wrong. An unknown state counts as online, and a service on this computer (the demo
// service) is never reported offline, since it needs no network at all.
class NetworkStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
public:
    NetworkStatus(NetworkReachability* source, const QUrl& service, QObject* parent = nullptr);

    bool offline() const { return _offline; }

signals:
    void offlineChanged();
    // The network came back after it was reported gone: what failed meanwhile can load again.
    void backOnline();

private:
    void _update();

    NetworkReachability* _source;
    bool _serviceIsLocal;
    bool _offline = false;
};

} // namespace kalvento
