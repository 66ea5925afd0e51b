#pragma once

#include "Clock.h"
#include "DemoHttpServer.h"
#include "DemoOptions.h"
#include "DueWork.h"
#include "LoginThrottle.h"
#include "RateLimiter.h"
#include "Router.h"
#include "Sessions.h"
#include "store/CommitGroup.h"
#include "store/DemoStore.h"

#include <QObject>

#include <memory>

namespace kalvento::demo {

class WorkbookUploads;

// The demo service: its data, its routes and the request pipeline (faults, rate limits, access, each
// request atomic and answered once committed).
class DemoService : public QObject {
    Q_OBJECT
public:
    explicit DemoService(DemoOptions options, QObject* parent = nullptr);
    ~DemoService() override;

    // Opens the database (seeding a new one), then listens on 127.0.0.1. False with `error` on failure.
    bool start(QString* error);
    quint16 port() const { return m_port; }

    // For the route areas.
    DemoStore& store() { return *m_store; }
    Sessions& sessions() { return *m_sessions; }
    LoginThrottle& loginThrottle() { return m_loginThrottle; }
    // Wrong two-factor codes, per user and apart from passwords: a right password does not undo them.
    LoginThrottle& codeThrottle() { return m_codeThrottle; }
    FaultSwitches& faults() { return m_options.faults; }
    const DemoOptions& options() const { return m_options; }
    const Router& router() const { return m_router; }
    QDateTime now() const { return m_clock.now(); }
    qint64 clockOffsetMs() const { return m_clock.offsetMs(); }
    // Moves the service's time forward and runs what has fallen due by then.
    void advanceClock(qint64 ms);
    // How the requests shared their commits so far; for tests.
    const CommitGroup::Stats& commitStats() const { return m_commits->stats(); }
    // A line on standard output, for the person running the demo.
    void printLine(const QString& line) const;

    // Answers `request` through `respond` once what it changed is committed.
    void dispatch(const HttpRequest& request, const DemoHttpServer::Respond& respond);

private:
    Outgoing answer(const HttpRequest& request);
    HttpReply routeAtomically(const HttpRequest& request, Lang lang, RateLimiter::Decision* limits);
    HttpReply route(const HttpRequest& request, Lang lang, RateLimiter::Decision* limits);

    DemoOptions m_options;
    Clock m_clock;
    std::unique_ptr<DemoStore> m_store;
    std::unique_ptr<CommitGroup> m_commits; // destroyed before the store: it commits what is left
    std::unique_ptr<DueWork> m_dueWork;
    std::unique_ptr<Sessions> m_sessions;
    LoginThrottle m_loginThrottle;
    LoginThrottle m_codeThrottle;
    RateLimiter m_generalLimiter;
    RateLimiter m_sendLimiter;
    Router m_router;
    WorkbookUploads* m_workbooks = nullptr;
    DemoHttpServer* m_server = nullptr;
    quint16 m_port = 0;
};

// Route areas, each in its own file.
void addAuthRoutes(Router& router, DemoService& service);
void addSmsRoutes(Router& router, DemoService& service);
void addBalanceRoutes(Router& router, DemoService& service);
void addHistoryRoutes(Router& router, DemoService& service);
void addScheduledRoutes(Router& router, DemoService& service);
void addTemplateRoutes(Router& router, DemoService& service);
void addWebRoutes(Router& router, DemoService& service);
void addControlRoutes(Router& router, DemoService& service);
void addChannelRoutes(Router& router, DemoService& service);
void addContactRoutes(Router& router, DemoService& service);
void addBulkRoutes(Router& router, DemoService& service);
void addAutomationRoutes(Router& router, DemoService& service);
void addPaymentRoutes(Router& router, DemoService& service);
void addResellerRoutes(Router& router, DemoService& service);
void addSettingsRoutes(Router& router, DemoService& service);
void addReportRoutes(Router& router, DemoService& service);
void addAuditRoutes(Router& router, DemoService& service);
// Moves bulk campaigns on as the clock goes.
void addBulkCampaignWork(DueWork& work, DemoService& service);

} // namespace kalvento::demo
