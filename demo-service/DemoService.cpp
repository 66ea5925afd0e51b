/*
 * Runs the demo's HTTP service from opening the database to sending the reply. A request goes
 * through dispatch, answer, routeAtomically and route to its handler, and the reply comes back the
 * same way, gaining rate-limit headers and fault settings before it is held until the commit. The
 * constructor registers the routes; start then creates the store, sessions, commit group and due
 * work that they use, so it must succeed before a request is dispatched or the clock is advanced.
 * Handlers, limits and due work share one adjustable clock.
 */
#include "DemoService.h"
#include "upload/RequestGate.h"
#include "upload/WorkbookUploads.h"

#include "Delivery.h"

#include "Credentials.h"
#include "DemoSeed.h"
#include "Problems.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTextStream>

namespace kalvento::demo {
namespace {
constexpr int deliveryBatch = 50;
} // namespace

// m_options is declared before the throttles and limiters, so it is initialised first; they read
// m_options because the parameter has been moved from. The two throttles have equal limits but
// count apart, and the two limiters share a window length but not a limit.
DemoService::DemoService(DemoOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)),
      m_loginThrottle(m_options.loginMaxFailures, m_options.loginWindowSeconds),
      m_codeThrottle(m_options.loginMaxFailures, m_options.loginWindowSeconds),
      m_generalLimiter(m_options.rateLimit, m_options.rateWindowSeconds),
      m_sendLimiter(m_options.sendRateLimit, m_options.rateWindowSeconds)
{
    // The store and sessions do not exist yet. The route functions may keep the service reference
    // for their handlers, but calling store() or sessions() during registration would dereference
    // a null pointer.
    addAuthRoutes(m_router, *this);
    addSmsRoutes(m_router, *this);
    addBalanceRoutes(m_router, *this);
    addHistoryRoutes(m_router, *this);
    addScheduledRoutes(m_router, *this);
    addTemplateRoutes(m_router, *this);
    addWebRoutes(m_router, *this);
    addControlRoutes(m_router, *this);
    addChannelRoutes(m_router, *this);
    addContactRoutes(m_router, *this);
    addBulkRoutes(m_router, *this);
    addAutomationRoutes(m_router, *this);
    addPaymentRoutes(m_router, *this);
    addResellerRoutes(m_router, *this);
    addSettingsRoutes(m_router, *this);
    addReportRoutes(m_router, *this);
    addAuditRoutes(m_router, *this);
}

// Members are destroyed in reverse order of declaration, so the sessions and the due work go
// before the commit group and the store they were built from. Reordering the members in the class
// changes this.
DemoService::~DemoService() = default;

// Stops at the first step that fails, with the reason in `error`, which must not be null. The port
// is opened last, when the objects a request needs are all in place.
bool DemoService::start(QString* error)
{
    QString storeError;
    m_store = DemoStore::open(m_options.stateFile,
                              m_options.durableCommits ? Database::Sync::Full : Database::Sync::Normal,
                              &storeError);
    // An empty stateFile selects the in-memory database, so that message has no file name to give.
    if (!m_store) {
        *error = m_options.stateFile.isEmpty()
                     ? QStringLiteral("cannot open the in-memory database: %1").arg(storeError)
                     : QStringLiteral("cannot open %1: %2").arg(m_options.stateFile, storeError);
        return false;
    }
    try {
        // No tenants means a new database. Seeding is one transaction, so a failed attempt leaves
        // the table empty and the next start seeds again.
        if (m_store->tenants().isEmpty())
            seedDemoData(*m_store, {m_options.demoPassword, m_options.recoveryCodes}, now());
        // Outside the test above because a store kept from an earlier run needs it too: its
        // birthdays no longer lie around today.
        anchorDemoBirthdays(*m_store, now());
    } catch (const DatabaseError& e) {
        *error = QStringLiteral("cannot seed the demo data: %1").arg(QString::fromStdString(e.what()));
        return false;
    }
    m_sessions = std::make_unique<Sessions>(m_store->tokens(), m_options.tokenTtlSeconds);
    m_commits = std::make_unique<CommitGroup>(m_store->database());
    // Takes the commit group by reference, so the group has to be created first and outlive it.
    m_dueWork = std::make_unique<DueWork>(m_clock, *m_commits);
    m_dueWork->add([this](const QDateTime& now) { m_store->tokens().removeExpired(now); });
    addBulkCampaignWork(*m_dueWork, *this);
    // In batches: a second's worth of sends moves on without holding up the requests meanwhile.
    m_dueWork->addBatched(
        [this](const QDateTime& now) { return Delivery(*m_store).run(now, deliveryBatch); });

    XlsReader reader = XlsReader::installed();
    // The option replaces the program alone; the reader's other settings stay as installed() gave
    // them.
    if (!m_options.workbookReader.isEmpty())
        reader.program = m_options.workbookReader;
    // The callback lets the upload code ask for a live session before route makes its own access
    // check. It reads the clock at each call, so a token that expires later is refused from then
    // on.
    m_workbooks = new WorkbookUploads(
        reader, [this](const HttpRequest& r) { return m_sessions->find(r.bearerToken(), now()).has_value(); },
        this);
    m_server = new DemoHttpServer(
        [this](const HttpRequest& r, const DemoHttpServer::Respond& respond) { dispatch(r, respond); }, this);
    auto* tcp = new GuardedTcpServer(maxRequestBodyBytes, m_server);
    // Port 0 lets the system choose a free port, which is why m_port is read back from the socket
    // below and not copied from the options.
    if (!tcp->listen(QHostAddress::LocalHost, m_options.port)) {
        *error =
            QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(m_options.port).arg(tcp->errorString());
        return false;
    }
    m_server->bind(tcp);
    m_port = tcp->serverPort();
    return true;
}

// The clock moves first so that the work run next sees the new time. Advancing by 3600000 ms makes
// everything planned for the coming hour due in this call.
void DemoService::advanceClock(qint64 ms)
{
    m_clock.advance(ms);
    m_dueWork->runNow();
}

void DemoService::printLine(const QString& line) const
{
    QTextStream out(stdout);
    // Qt::endl flushes, so the line shows at once even when standard output is a pipe.
    out << line << Qt::endl;
}

namespace {

// The control calls change the whole service (clock, faults), so a page in a browser on this machine
// must not reach them: a browser names the page in `Origin`, and it cannot send `application/json`
// to another origin without a preflight that this service never answers.
bool controlRequestAllowed(const HttpRequest& request)
{
    // Any Origin value is refused, including the `null` that browsers send for some pages; its
    // mere presence decides.
    if (!request.peer.isLoopback() || request.headers.contains("origin"))
        return false;
    // Drops parameters before comparing: `Application/JSON; charset=utf-8` becomes
    // `application/json` and passes.
    const QByteArray type = request.header("content-type").split(';').first().trimmed().toLower();
    return type == "application/json";
}

} // namespace

void DemoService::dispatch(const HttpRequest& request, const DemoHttpServer::Respond& respond)
{
    // True means the upload code has taken the request over. It later hands a prepared one to the
    // callback, which enters dispatch again, so prepare must let that one through.
    if (m_workbooks->prepare(request,
                             [this, respond](const HttpRequest& ready) { dispatch(ready, respond); }))
        return;
    // Every answer waits for the commit, also those that changed nothing: answers on one connection
    // then keep the order of its requests.
    const Outgoing out = answer(request);
    // Copied, like the reply and `respond`, because the callbacks can run after this function has
    // returned and the request reference is no longer valid.
    const Lang lang = request.language();
    m_commits->afterCommit([respond, out] { respond(out); },
                           [respond, out, lang] {
                               // The success reply would report changes that were not stored. Only
                               // the reply is replaced: the delay and drop settings stay, while
                               // headers set on the old reply are lost.
                               Outgoing failed = out;
                               failed.reply = problemReply(lang, Problem::ServerError);
                               respond(failed);
                           });
}

// Chooses the reply by the first case that applies: forced 429, random failure, general limit,
// then the route itself.
Outgoing DemoService::answer(const HttpRequest& request)
{
    const Lang lang = request.language();
    // The control endpoints stay reachable whatever the switches say.
    const bool control = request.path.startsWith(QLatin1String("/__demo/"));
    // A reference, so a switch changed through faults() takes effect from the next request.
    const FaultSwitches& f = m_options.faults;

    Outgoing out;
    // Only a valid token names a user: an invented one counts against the peer, so a new header
    // per request gains no new bucket. All tokens of one user share theirs.
    const auto record = m_sessions->find(request.bearerToken(), now());
    const QByteArray limitKey =
        record ? "user:" + QByteArray::number(record->userId) : "peer:" + request.peer.toString().toUtf8();
    // Counted before the faults are looked at, so a request answered with a forced error still
    // uses up allowance. Control paths skip the faults but not this limit.
    RateLimiter::Decision limits = m_generalLimiter.hit(limitKey, m_clock.nowMs());
    // generateDouble lies in [0, 1), so a failRate of 0.25 fails about one request in four and 1.0
    // fails each one.
    if (!control && f.force429)
        out.reply = tooManyReply(lang, Problem::TooManyRequests, f.retryAfterSeconds);
    else if (!control && f.failRate > 0 && QRandomGenerator::global()->generateDouble() < f.failRate)
        out.reply =
            problemReply(lang, f.failStatus == 503 ? Problem::ServiceUnavailable : Problem::ServerError);
    else if (!limits.allowed)
        out.reply = tooManyReply(lang, Problem::TooManyRequests, limits.resetSeconds);
    else
        out.reply = routeAtomically(request, lang, &limits);

    // route may have replaced `limits` with the send limiter's decision, so a sending request
    // reports its send allowance here and other requests the general one.
    out.reply.setHeader("x-ratelimit-limit", QByteArray::number(limits.limit));
    out.reply.setHeader("x-ratelimit-remaining", QByteArray::number(limits.remaining));
    out.reply.setHeader("x-ratelimit-reset", QByteArray::number(limits.resetSeconds));
    if (!control) {
        out.delayMs = f.latencyMs;
        out.dropMidway = f.dropConnection;
    }
    return out;
}

// A request that fails half-way is rolled back whole and answered with a server error.
HttpReply DemoService::routeAtomically(const HttpRequest& request, Lang lang, RateLimiter::Decision* limits)
{
    // The rollback covers the database; hits already counted by the limiters stay counted.
    // Exceptions other than DatabaseError pass through.
    try {
        return m_commits->atomically([&] { return route(request, lang, limits); });
    } catch (const DatabaseError& e) {
        // The database's message goes to standard error, while the client gets a general problem
        // reply without it.
        QTextStream(stderr) << request.method << ' ' << request.path
                            << " failed and was rolled back: " << e.what() << Qt::endl;
        return problemReply(lang, Problem::ServerError);
    }
}

// Checks run from match through access, body, sign-in, tenant and role to the send limit, and the
// first failure ends the request. A request refused earlier therefore uses no send allowance.
HttpReply DemoService::route(const HttpRequest& request, Lang lang, RateLimiter::Decision* limits)
{
    const Router::Match match = m_router.match(request.method, request.path);
    if (!match.route)
        return problemReply(lang, match.pathKnown ? Problem::MethodNotAllowed : Problem::NotFound);
    const Route& route = *match.route;
    if (route.access == Access::Loopback && !controlRequestAllowed(request))
        return problemReply(lang, Problem::Forbidden);

    // User and tenant start empty and are filled for SignedIn and Panel routes alone; handlers of
    // other routes must not expect them.
    RouteContext ctx{request, lang, match.captures, {}, std::nullopt, std::nullopt, {}};
    // Uploads are read by their route; every other body is a JSON object.
    const bool multipart =
        request.header("content-type").trimmed().toLower().startsWith("multipart/form-data");
    // An empty body leaves ctx.json an empty object. Malformed JSON and a top-level array such as
    // `[1]` both fail isObject and give BadRequest.
    if (!multipart && !request.body.trimmed().isEmpty() && request.method != "GET") {
        const QJsonDocument doc = QJsonDocument::fromJson(request.body);
        if (!doc.isObject())
            return problemReply(lang, Problem::BadRequest);
        ctx.json = doc.object();
    }

    if (route.access == Access::SignedIn || route.access == Access::Panel) {
        ctx.token = request.bearerToken();
        const auto record = m_sessions->find(ctx.token, now());
        // A valid token whose user no longer exists leaves ctx.user empty and is answered like a
        // missing token.
        if (record)
            ctx.user = m_store->users().find(record->userId);
        if (!ctx.user)
            return problemReply(lang, Problem::Unauthenticated);
        // A user with tenantId 0 has no tenant. That is accepted on a SignedIn route, but a Panel
        // route refuses it below.
        if (ctx.user->tenantId > 0)
            ctx.tenant = m_store->tenants().find(ctx.user->tenantId);
    }
    if (route.access == Access::Panel) {
        if (!ctx.tenant)
            return problemReply(lang, Problem::Forbidden);
        // A super admin passes even when the tenant is blocked, but still needs to have one.
        if (!ctx.user->isSuperAdmin() && ctx.tenant->isBlocked())
            return problemReply(lang, ctx.tenant->status == QLatin1String("pending_approval")
                                          ? Problem::PendingApproval
                                          : Problem::AccountSuspended);
    }
    // The one place where roles are checked: a route without a row in the table serves nobody.
    if (!route.rule ||
        (ctx.user && !permits(route.rule->rule, *ctx.user, ctx.tenant ? &*ctx.tenant : nullptr)))
        return problemReply(lang, Problem::Forbidden);
    // Sending requests count against both limiters, first the general one in answer and then this
    // one.
    if (route.sending) {
        const QByteArray sender = ctx.user ? "user:" + QByteArray::number(ctx.user->id)
                                           : "peer:" + request.peer.toString().toUtf8();
        *limits = m_sendLimiter.hit(sender, m_clock.nowMs());
        if (!limits->allowed)
            return tooManyReply(lang, Problem::TooManyRequests, limits->resetSeconds);
    }
    // Runs inside the transaction opened by routeAtomically, so a DatabaseError thrown here undoes
    // all the handler's database writes.
    return route.handler(ctx);
}

} // namespace kalvento::demo
