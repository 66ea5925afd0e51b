#pragma once

#include <QString>
#include <QUrl>

#include <optional>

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
    // Whether the address names this computer ("localhost" or a loopback address).
    static bool isLoopback(const QUrl& url);
    bool isAcceptable() const { return isAcceptable(api) && isAcceptable(web) && isAcceptable(panel); }

    // The build's addresses, or all three at `overrideRoot` when it is not empty. None, with the reason
    // in `refusal`, when an address would let a token or a page cross a network unencrypted.
    static std::optional<ServiceEndpoints> choose(const ServiceEndpoints& build, const QString& overrideRoot,
                                                  QString* refusal);

    // A path below a base address with exactly one slash between them, whether or not the base ends in one.
    static QUrl join(const QUrl& base, const QString& path);
};

} // namespace kalvento
