#include "DemoService.h"

#include "Credentials.h"
#include "DemoSeed.h"
#include "Problems.h"
#include "StateFile.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTextStream>

namespace kalvento::demo {

DemoService::DemoService(DemoOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)),
      m_loginThrottle(m_options.loginMaxFailures, m_options.loginWindowSeconds),
      m_generalLimiter(m_options.rateLimit, m_options.rateWindowSeconds),
      m_sendLimiter(m_options.sendRateLimit, m_options.rateWindowSeconds)
{
    addAuthRoutes(m_router, *this);
    addSmsRoutes(m_router, *this);
    addBalanceRoutes(m_router, *this);
    addWebRoutes(m_router, *this);
    addFaultRoutes(m_router, *this);
}

DemoService::~DemoService() = default;

bool DemoService::start(QString* error)
{
    const StateFile file(m_options.stateFile);
    if (!m_options.stateFile.isEmpty() && file.exists()) {
        QString loadError;
        auto loaded = file.load(&loadError);
        if (!loaded) {
            *error = QStringLiteral("cannot read %1: %2").arg(m_options.stateFile, loadError);
            return false;
        }
        m_state = std::move(*loaded);
    } else if (m_initialState) {
        m_state = std::move(*m_initialState);
        m_initialState.reset();
        m_changed = true;
    } else {
        m_state = seedState({m_options.demoPassword, m_options.totpSecret, m_options.recoveryCodes}, now());
        m_changed = true;
    }
    m_sessions = std::make_unique<Sessions>(m_state, m_options.tokenTtlSeconds);
    persist();

    m_server = new DemoHttpServer([this](const HttpRequest& r) { return dispatch(r); }, this);
    auto* tcp = new QTcpServer(m_server);
    if (!tcp->listen(QHostAddress::LocalHost, m_options.port)) {
        *error =
            QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(m_options.port).arg(tcp->errorString());
        return false;
    }
    m_server->bind(tcp);
    m_port = tcp->serverPort();
    return true;
}

QDateTime DemoService::now() const
{
    return QDateTime::currentDateTimeUtc();
}

void DemoService::printLine(const QString& line) const
{
    QTextStream out(stdout);
    out << line << Qt::endl;
}

Outgoing DemoService::dispatch(const HttpRequest& request)
{
    const Lang lang = request.language();
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    // The control endpoint stays reachable whatever the switches say.
    const bool control = request.path.startsWith(QLatin1String("/__demo/"));
    const FaultSwitches& f = m_options.faults;

    Outgoing out;
    const QString bearer = request.bearerToken();
    const QByteArray limitKey = bearer.isEmpty() ? "peer:" + request.peer.toString().toUtf8()
                                                 : "token:" + secretHash(bearer).toLatin1();
    RateLimiter::Decision limits = m_generalLimiter.hit(limitKey, nowMs);
    if (!control && f.force429)
        out.reply = tooManyReply(lang, Problem::TooManyRequests, f.retryAfterSeconds);
    else if (!control && f.failRate > 0 && QRandomGenerator::global()->generateDouble() < f.failRate)
        out.reply =
            problemReply(lang, f.failStatus == 503 ? Problem::ServiceUnavailable : Problem::ServerError);
    else if (!limits.allowed)
        out.reply = tooManyReply(lang, Problem::TooManyRequests, limits.resetSeconds);
    else
        out.reply = route(request, lang, nowMs, &limits);

    out.reply.setHeader("x-ratelimit-limit", QByteArray::number(limits.limit));
    out.reply.setHeader("x-ratelimit-remaining", QByteArray::number(limits.remaining));
    out.reply.setHeader("x-ratelimit-reset", QByteArray::number(limits.resetSeconds));
    if (!control) {
        out.delayMs = f.latencyMs;
        out.dropMidway = f.dropConnection;
    }
    persist();
    return out;
}

HttpReply DemoService::route(const HttpRequest& request, Lang lang, qint64 nowMs,
                             RateLimiter::Decision* limits)
{
    const Router::Match match = m_router.match(request.method, request.path);
    if (!match.route)
        return problemReply(lang, match.pathKnown ? Problem::MethodNotAllowed : Problem::NotFound);
    const Route& route = *match.route;

    RouteContext ctx{request, lang, match.captures, {}, nullptr, nullptr, {}};
    if (!request.body.trimmed().isEmpty() && request.method != "GET") {
        const QJsonDocument doc = QJsonDocument::fromJson(request.body);
        if (!doc.isObject())
            return problemReply(lang, Problem::BadRequest);
        ctx.json = doc.object();
    }

    if (route.access == Access::Loopback && !request.peer.isLoopback())
        return problemReply(lang, Problem::Forbidden);
    if (route.access == Access::SignedIn || route.access == Access::Panel) {
        ctx.token = request.bearerToken();
        const TokenRecord* record = m_sessions->find(ctx.token, now());
        ctx.user = record ? m_state.user(record->userId) : nullptr;
        if (!ctx.user)
            return problemReply(lang, Problem::Unauthenticated);
        ctx.tenant = m_state.tenant(ctx.user->tenantId);
    }
    if (route.access == Access::Panel) {
        if (!ctx.tenant)
            return problemReply(lang, Problem::Forbidden);
        if (!ctx.user->isSuperAdmin() && ctx.tenant->isBlocked())
            return problemReply(lang, ctx.tenant->status == QLatin1String("pending_approval")
                                          ? Problem::PendingApproval
                                          : Problem::AccountSuspended);
    }
    if (route.sending) {
        *limits = m_sendLimiter.hit("send:" + secretHash(ctx.token).toLatin1(), nowMs);
        if (!limits->allowed)
            return tooManyReply(lang, Problem::TooManyRequests, limits->resetSeconds);
    }
    return route.handler(ctx);
}

void DemoService::persist()
{
    if (!m_changed)
        return;
    m_changed = false;
    if (m_options.stateFile.isEmpty())
        return;
    QString error;
    if (!StateFile(m_options.stateFile).save(m_state, &error))
        QTextStream(stderr) << "could not save the state: " << error << Qt::endl;
}

} // namespace kalvento::demo
