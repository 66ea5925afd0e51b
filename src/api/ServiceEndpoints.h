#pragma once

#include <QUrl>

namespace kalvento {

// Where the client talks to: the API root, the maker's web site and the service's web panel.
struct ServiceEndpoints {
    QUrl api;
    QUrl web;
    QUrl panel;

    // The build's constants.
    static ServiceEndpoints fromBuild();
    // All three at one root, for the local demo service.
    static ServiceEndpoints withServiceRoot(const QUrl& root);
    // https, or plain http only to this computer, so that a token never crosses a network unencrypted.
    static bool isAcceptable(const QUrl& url);
    bool isAcceptable() const { return isAcceptable(api) && isAcceptable(web) && isAcceptable(panel); }
};

} // namespace kalvento
