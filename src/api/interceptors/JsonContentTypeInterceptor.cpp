/*
 * Labels map bodies as JSON; uploads are skipped because multipart needs a content type with its
 * own boundary.
 */
#include "JsonContentTypeInterceptor.h"

namespace kalvento {

QCoro::Task<void> JsonContentTypeInterceptor::onRequest(ApiRequest& request)
{
    if (request.json && !request.upload && !request.header("Content-Type"))
        request.setHeader("Content-Type", "application/json");
    co_return;
}

} // namespace kalvento
