#pragma once

#include "DemoHttpServer.h"
#include "DemoOptions.h"
#include "DemoState.h"
#include "LoginThrottle.h"
#include "RateLimiter.h"
#include "Router.h"
#include "Sessions.h"

#include <QObject>

#include <memory>

namespace kalvento::demo {

// The demo service: its state, its routes and the request pipeline (faults, rate limits, access).
class DemoService : public QObject {
    Q_OBJECT
public:
    explicit DemoService(DemoOptions options, QObject* parent = nullptr);
    ~DemoService() override;

    // The state to start from when there is no state file, in place of a fresh seed.
    void setInitialState(DemoState state) { m_initialState = std::move(state); }
    // Loads the state file (or seeds), then listens on 127.0.0.1. False with `error` on failure.
    bool start(QString* error);
    quint16 port() const { return m_port; }

    // For the route areas.
    DemoState& state() { return m_state; }
    Sessions& sessions() { return *m_sessions; }
    LoginThrottle& loginThrottle() { return m_loginThrottle; }
    FaultSwitches& faults() { return m_options.faults; }
    const DemoOptions& options() const { return m_options; }
    QDateTime now() const;
    // The state changed: it is saved once the current request is answered.
    void markChanged() { m_changed = true; }
    // A line on standard output, for the person running the demo.
    void printLine(const QString& line) const;

    Outgoing dispatch(const HttpRequest& request);

private:
    HttpReply route(const HttpRequest& request, Lang lang, qint64 nowMs, RateLimiter::Decision* limits);
    void persist();

    DemoOptions m_options;
    DemoState m_state;
    std::optional<DemoState> m_initialState;
    std::unique_ptr<Sessions> m_sessions;
    LoginThrottle m_loginThrottle;
    RateLimiter m_generalLimiter;
    RateLimiter m_sendLimiter;
    Router m_router;
    DemoHttpServer* m_server = nullptr;
    quint16 m_port = 0;
    bool m_changed = false;
};

// Route areas, each in its own file.
void addAuthRoutes(Router& router, DemoService& service);
void addSmsRoutes(Router& router, DemoService& service);
void addBalanceRoutes(Router& router, DemoService& service);
void addWebRoutes(Router& router, DemoService& service);
void addFaultRoutes(Router& router, DemoService& service);

} // namespace kalvento::demo
