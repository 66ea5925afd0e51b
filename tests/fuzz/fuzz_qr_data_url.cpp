// The QR image decoder of the WhatsApp pairing screen: any data URL gives nothing or a data URL that
// decodes, through the same function, to itself.

#include "FuzzSupport.h"
#include "QrDataUrl.h"

using namespace kalvento;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::application();
    const QByteArray input = fuzz::bytesOf(data, size);
    // Raw image bytes wrapped as the service would send them, and the text as it came.
    for (const QString& url :
         {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(input.toBase64()),
          QString::fromUtf8(input)}) {
        const QString shown = displayableImageDataUrl(url);
        if (shown.isEmpty())
            continue;
        FUZZ_CHECK(shown.startsWith(QStringLiteral("data:image/")));
        FUZZ_CHECK(displayableImageDataUrl(shown) == shown);
    }
    return 0;
}
