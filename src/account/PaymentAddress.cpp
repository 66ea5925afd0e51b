/*
 * Accepts a valid URL that has a host and no user name or password in it, if it is https, or http
 * to localhost or a loopback address such as 127.0.0.1.
 */
#include "PaymentAddress.h"

#include <QHostAddress>

namespace kalvento {

bool PaymentAddress::isOpenable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

} // namespace kalvento
