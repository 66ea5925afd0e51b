#pragma once

#include <QUrl>

namespace kalvento {

// Which payment page addresses the client hands to the browser: the service chooses the address, so
// only an encrypted page (https) is opened, or a plain http page on this machine (the demo service).
// Anything else (other schemes, plain http to another host, an address without a host) is refused.
struct PaymentAddress {
    static bool isOpenable(const QUrl& url);
};

} // namespace kalvento
