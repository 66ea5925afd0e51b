/*
 * Issues, checks and revokes sign-in tokens. The plain token goes back to the caller, while the
 * store and the step map get its hash, so a lookup hashes the given token first. A pending step
 * runs from beginStep() through stepUser() to endStep().
 */
#include "Sessions.h"

#include "Credentials.h"

namespace kalvento::demo {
namespace {

qint64 stepLifetimeSeconds(Sessions::Step step)
{
    return step == Sessions::Step::TwoFactor ? 5 * 60 : 10 * 60;
}

} // namespace

Sessions::Sessions(TokenStore& tokens, qint64 tokenTtlSeconds)
    : m_tokens(tokens), m_ttlSeconds(tokenTtlSeconds)
{}

Sessions::Issued Sessions::issue(const User& user, const QString& deviceName, const QDateTime& now)
{
    Issued issued{newSecretToken(), now.addSecs(m_ttlSeconds)};
    m_tokens.insert({secretHash(issued.token), user.id, deviceName.left(100), now, issued.expiresAt});
    return issued;
}

std::optional<TokenRecord> Sessions::find(const QString& token, const QDateTime& now)
{
    if (token.isEmpty())
        return std::nullopt;
    return m_tokens.findValid(secretHash(token), now);
}

bool Sessions::revoke(const QString& token)
{
    return m_tokens.remove(secretHash(token));
}

void Sessions::revokeOthers(qint64 userId, const QString& keptToken)
{
    m_tokens.removeOthersOf(userId, secretHash(keptToken));
    m_steps.removeIf([userId](const auto& it) { return it.value().userId == userId; });
}

QString Sessions::beginStep(Step step, qint64 userId, const QDateTime& now)
{
    // Expired steps are swept out here, so abandoned ones do not pile up in memory.
    m_steps.removeIf([&now](const auto& it) { return it.value().expiresAt <= now; });
    const QString token = newSecretToken();
    m_steps.insert(secretHash(token), {step, userId, now.addSecs(stepLifetimeSeconds(step))});
    return token;
}

std::optional<qint64> Sessions::stepUser(Step step, const QString& token, const QDateTime& now)
{
    const auto it = m_steps.constFind(secretHash(token));
    // The step must match too, so a two-factor token cannot pass for a consent token. At the exact
    // moment of expiresAt the token has already expired.
    if (it == m_steps.cend() || it->step != step || it->expiresAt <= now)
        return std::nullopt;
    return it->userId;
}

// stepUser() leaves the token usable, so a step lasts until this call, its expiry or
// revokeOthers().
void Sessions::endStep(Step, const QString& token)
{
    m_steps.remove(secretHash(token));
}

} // namespace kalvento::demo
