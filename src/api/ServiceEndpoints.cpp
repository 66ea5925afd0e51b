/*
 * Decides which addresses the client may use and builds request URLs from them. choose takes
 * either the override root or the build's three addresses and puts each through isAcceptable,
 * which leans on isLoopback for plain http. join is separate and only composes paths, without
 * checking the address.
 */
#include "ServiceEndpoints.h"

#include "BuildConfig.h"

#include <QHostAddress>

namespace kalvento {

ServiceEndpoints ServiceEndpoints::fromBuild()
{
    return {QUrl(QString::fromUtf8(build::apiBaseUrl)), QUrl(QString::fromUtf8(build::webBaseUrl)),
            QUrl(QString::fromUtf8(build::panelBaseUrl))};
}

ServiceEndpoints ServiceEndpoints::withServiceRoot(const QUrl& root)
{
    return {root, root, root};
}

bool ServiceEndpoints::isAcceptable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    return scheme == u"http" && isLoopback(url);
}

bool ServiceEndpoints::isLoopback(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::optional<ServiceEndpoints> ServiceEndpoints::choose(const ServiceEndpoints& build,
                                                         const QString& overrideRoot, QString* refusal)
{
    // A non-empty override is final: when it is refused, the build's addresses are not tried
    // instead. The caller must pass a valid refusal pointer, which is written only on failure.
    if (!overrideRoot.isEmpty()) {
        const ServiceEndpoints endpoints = withServiceRoot(QUrl(overrideRoot));
        if (endpoints.isAcceptable())
            return endpoints;
        *refusal = QStringLiteral("Refusing service URL %1: use https, or http only to this computer.")
                       .arg(overrideRoot);
        return std::nullopt;
    }
    // Checked in the order api, web, panel; the first unusable address is the one reported.
    for (const QUrl& address : {build.api, build.web, build.panel}) {
        if (!isAcceptable(address)) {
            *refusal = QStringLiteral("This build's address %1 is not usable: it must be https, or http only "
                                      "to this computer. Rebuild with https addresses.")
                           .arg(address.toString());
            return std::nullopt;
        }
    }
    return build;
}

QUrl ServiceEndpoints::join(const QUrl& base, const QString& path)
{
    // Kept percent-encoded, so that an escaped character in the base is not decoded and read
    // differently when the path is set again.
    QString basePath = base.path(QUrl::FullyEncoded);
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    QString tail = path;
    while (tail.startsWith(u'/'))
        tail.remove(0, 1);
    QUrl url = base;
    // A base path of "/v1/" and a path of "/sms" give "/v1/sms"; an empty base path gives "/sms".
    url.setPath(basePath + u'/' + tail, QUrl::StrictMode);
    return url;
}

} // namespace kalvento
