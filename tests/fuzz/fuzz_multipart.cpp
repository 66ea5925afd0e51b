// The demo service's multipart reader. Input: the content type on the first line, then the body.
// A body read gives named parts whose contents are bytes of the body; a refused one says why.

#include "FuzzSupport.h"
#include "upload/MultipartForm.h"

using namespace kalvento;
using namespace kalvento::demo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList fields = fuzz::leadingLines(fuzz::bytesOf(data, size), 2);
    const QByteArray boundary = multipartBoundary(fields[0]);
    if (boundary.isEmpty())
        return 0;
    FUZZ_CHECK(!boundary.contains('\r') && !boundary.contains('\n'));
    const QByteArray& body = fields[1];

    QString error;
    const auto form = parseMultipart(body, boundary, &error);
    if (!form) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    qint64 total = 0;
    for (const FormPart& part : form->parts) {
        FUZZ_CHECK(!part.name.isEmpty());
        FUZZ_CHECK(form->part(part.name) != nullptr);
        QByteArray content = part.value;
        if (part.isFile()) {
            FUZZ_CHECK(part.value.isEmpty());
            part.file->seek(0);
            content = part.file->readAll();
            FUZZ_CHECK(content.size() == part.size);
        }
        FUZZ_CHECK(content.isEmpty() || body.contains(content));
        total += content.size();
    }
    FUZZ_CHECK(total <= body.size());
    return 0;
}
