#include "Sessions.h"

#include "Credentials.h"

namespace kalvento::demo {
namespace {

qint64 stepLifetimeSeconds(Sessions::Step step)
{
    return step == Sessions::Step::TwoFactor ? 5 * 60 : 10 * 60;
}

} // namespace

Sessions::Sessions(DemoState& state, qint64 tokenTtlSeconds) : m_state(state), m_ttlSeconds(tokenTtlSeconds)
{}

Sessions::Issued Sessions::issue(const User& user, const QString& deviceName, const QDateTime& now)
{
    // Expired tokens are of no use to anyone; drop them while we are here.
    m_state.tokens.removeIf([&now](const TokenRecord& t) { return t.expiresAt <= now; });
    Issued issued{newSecretToken(), now.addSecs(m_ttlSeconds)};
    m_state.tokens.append({secretHash(issued.token), user.id, deviceName.left(100), now, issued.expiresAt});
    return issued;
}

const TokenRecord* Sessions::find(const QString& token, const QDateTime& now) const
{
    if (token.isEmpty())
        return nullptr;
    const QString hash = secretHash(token);
    for (const TokenRecord& t : m_state.tokens)
        if (t.tokenHash == hash)
            return t.expiresAt > now ? &t : nullptr;
    return nullptr;
}

bool Sessions::revoke(const QString& token)
{
    const QString hash = secretHash(token);
    return m_state.tokens.removeIf([&hash](const TokenRecord& t) { return t.tokenHash == hash; }) > 0;
}

QString Sessions::beginStep(Step step, qint64 userId, const QDateTime& now)
{
    m_steps.removeIf([&now](const auto& it) { return it.value().expiresAt <= now; });
    const QString token = newSecretToken();
    m_steps.insert(secretHash(token), {step, userId, now.addSecs(stepLifetimeSeconds(step))});
    return token;
}

std::optional<qint64> Sessions::stepUser(Step step, const QString& token, const QDateTime& now)
{
    const auto it = m_steps.constFind(secretHash(token));
    if (it == m_steps.cend() || it->step != step || it->expiresAt <= now)
        return std::nullopt;
    return it->userId;
}

void Sessions::endStep(Step, const QString& token)
{
    m_steps.remove(secretHash(token));
}

} // namespace kalvento::demo
