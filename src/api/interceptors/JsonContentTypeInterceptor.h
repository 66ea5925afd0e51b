#pragma once

#include "ApiTransport.h"

namespace kalvento {

// The client's own first step: a map body travels as JSON, so it gets the JSON content type unless the
// caller set one.
class JsonContentTypeInterceptor final : public Interceptor {
public:
    QCoro::Task<void> onRequest(ApiRequest& request) override;
};

} // namespace kalvento
