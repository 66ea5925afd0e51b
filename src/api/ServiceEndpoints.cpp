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
    if (scheme != u"http")
        return false;
    const QString host = url.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace kalvento
