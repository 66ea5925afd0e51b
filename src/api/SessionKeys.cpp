/*
 * Derives the keyring names for a service from its root URL. forService compares both roots in
 * normalised form, then picks either the plain prefix or one containing a hash of the root. The
 * same normalised text feeds the comparison and the hash, so changing its spelling would orphan
 * sessions stored under hashed names.
 */
#include "SessionKeys.h"

#include <QCryptographicHash>

namespace kalvento {

namespace {
SessionKeys withPrefix(const QString& prefix)
{
    return {prefix + QLatin1String("token"), prefix + QLatin1String("token_expires_at"),
            prefix + QLatin1String("pending_revokes"), prefix + QLatin1String("acting_as_tenant_id")};
}

int defaultPort(const QString& scheme)
{
    if (scheme == u"https")
        return 443;
    if (scheme == u"http")
        return 80;
    return -1;
}
} // namespace

SessionKeys SessionKeys::own()
{
    return withPrefix(QStringLiteral("kalvento_"));
}

SessionKeys SessionKeys::forService(const QUrl& serviceRoot, const QUrl& ownRoot)
{
    const QString root = normalisedRoot(serviceRoot);
    if (root == normalisedRoot(ownRoot))
        return own();
    // A hash keeps the name short, stable across runs and free of characters a keyring might mind.
    const QByteArray digest = QCryptographicHash::hash(root.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The first 16 hex digits carry 64 bits of the digest.
    return withPrefix(QStringLiteral("kalvento_%1_").arg(QString::fromLatin1(digest.left(16))));
}

QString SessionKeys::normalisedRoot(const QUrl& root)
{
    const QString scheme = root.scheme().toLower();
    QString path = root.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    return scheme + QLatin1String("://") + root.host(QUrl::FullyEncoded).toLower() + u':' +
           QString::number(root.port(defaultPort(scheme))) + path;
}

} // namespace kalvento
