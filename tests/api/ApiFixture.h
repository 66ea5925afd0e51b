#pragma once

#include "ApiClient.h"
#include "MemorySecureStore.h"
#include "ScriptedServer.h"
#include "TestSupport.h"
#include "TokenStorage.h"

#include <QStringList>

#include <memory>

namespace kalvento::test {

// A client wired to a scripted server and an in-memory store, recording the two callbacks.
struct ApiFixture {
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();
    TokenStorage storage{store};
    ScriptedServer server;
    int unauthorizedCalls = 0;
    QStringList blockedCodes;
    std::unique_ptr<ApiClient> client;

    ApiFixture()
    {
        if (!server.listen())
            throw std::runtime_error("the scripted server cannot listen");
        client = std::make_unique<ApiClient>(
            &storage, server.url(), [this] { ++unauthorizedCalls; },
            [this](QString code) { blockedCodes.append(code); });
    }

    // Sends the request and returns the failure it ends with (none on success).
    std::optional<ApiException> failureOf(ApiRequest request)
    {
        return waitForFailure<ApiException>(client->send(std::move(request)));
    }
};

} // namespace kalvento::test
