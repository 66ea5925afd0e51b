// Answer shapes and records on any JSON body: each reader either gives its shape or refuses with the
// client's own error, never another failure, and the readers agree with one another.

#include "ApiException.h"
#include "ApiShapes.h"
#include "ApiUser.h"
#include "FuzzSupport.h"
#include "RecordReadError.h"

#include <QJsonArray>

#include <algorithm>
#include <optional>

using namespace kalvento;

namespace {

// The reader's result, or none when it refused the answer in the expected way.
template <typename Read> auto attempt(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const ApiException&) {
    } catch (const RecordReadError&) {
    } catch (...) {
        FUZZ_CHECK(!"a reader failed with a foreign exception");
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ApiResponse response =
        ApiResponse::make(200, {{"content-type", "application/json"}}, fuzz::bytesOf(data, size));
    const QJsonValue dataMember = response.json.toObject().value(QLatin1String("data"));

    const auto list = attempt([&] { return recordList(response); });
    const auto lenient = attempt([&] { return lenientRecordList(response); });
    FUZZ_CHECK(list.has_value() == (response.json.isObject() && dataMember.isArray() &&
                                    std::all_of(dataMember.toArray().begin(), dataMember.toArray().end(),
                                                [](const QJsonValue& v) { return v.isObject(); })));
    if (list)
        FUZZ_CHECK(lenient && *lenient == *list);

    const auto one = attempt([&] { return record(response); });
    FUZZ_CHECK(one.has_value() == (response.json.isObject() && dataMember.isObject()));
    attempt([&] { return nestedRecord(response, QStringLiteral("tenant")); });
    attempt([&] { return wholeBody(response); });
    const QJsonObject tolerant = tolerantRecord(response);
    if (one)
        FUZZ_CHECK(tolerant == *one);

    const auto optionalRows = attempt([&] { return listPage(response, ListPage::Rows::optional); });
    const auto requiredRows = attempt([&] { return listPage(response, ListPage::Rows::required); });
    if (requiredRows)
        FUZZ_CHECK(optionalRows && optionalRows->rows == requiredRows->rows);
    if (optionalRows) {
        if (list)
            FUZZ_CHECK(optionalRows->rows == *list);
        // An empty cursor would start the list again.
        FUZZ_CHECK(!optionalRows->nextCursor || !optionalRows->nextCursor->isEmpty());
        FUZZ_CHECK(!optionalRows->hasNext() || optionalRows->nextCursor);
    }
    const auto paged = attempt([&] { return page(response); });
    if (paged && optionalRows)
        FUZZ_CHECK(paged->data == optionalRows->rows);

    if (response.json.isObject()) {
        attempt([&] { return ApiUser::fromMeResponse(response.json.toObject()); });
        attempt([&] { return ApiTenant::fromJson(response.json.toObject()); });
    }
    return 0;
}
