#include "QrPng.h"

#include <qrencode.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace kalvento::demo {
namespace {

void appendBigEndian(QByteArray& out, quint32 value)
{
    out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

// One PNG chunk: length, type, data, and the CRC of type and data.
void appendChunk(QByteArray& png, const char (&type)[5], const QByteArray& data)
{
    appendBigEndian(png, quint32(data.size()));
    const qsizetype typeAt = png.size();
    png.append(type, 4).append(data);
    const auto* crcd = reinterpret_cast<const Bytef*>(png.constData() + typeAt);
    appendBigEndian(png, quint32(crc32(crc32(0L, Z_NULL, 0), crcd, uInt(png.size() - typeAt))));
}

// An 8-bit greyscale PNG of `side` x `side` pixels; `rows` holds each row behind its filter byte.
QByteArray greyPng(int side, const QByteArray& rows)
{
    uLongf packedSize = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.truncate(qsizetype(packedSize));

    QByteArray header;
    appendBigEndian(header, quint32(side));
    appendBigEndian(header, quint32(side));
    // Bit depth 8, colour type 0 (greyscale), deflate, adaptive filtering, no interlace.
    header.append(char(8)).append(char(0)).append(char(0)).append(char(0)).append(char(0));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace

// Written with zlib rather than an image library: the service is a server and links no GUI stack.
QByteArray qrCodePng(const QString& text, int moduleSize)
{
    constexpr int quietZone = 4;
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code || moduleSize < 1)
        return {};
    const int modules = code->width;
    const int side = (modules + 2 * quietZone) * moduleSize;
    const qsizetype stride = side + 1; // the filter byte (0, none) starts every row
    QByteArray rows(stride * side, char(0xff));
    for (int y = 0; y < side; ++y)
        rows[y * stride] = 0;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each byte says whether the module is dark.
            if ((code->data[y * modules + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < moduleSize; ++dy) {
                char* line = rows.data() + qsizetype((y + quietZone) * moduleSize + dy) * stride + 1;
                std::fill_n(line + (x + quietZone) * moduleSize, moduleSize, char(0));
            }
        }
    }
    return greyPng(side, rows);
}

QString qrCodeDataUrl(const QString& text)
{
    const QByteArray png = qrCodePng(text);
    return png.isEmpty() ? QString()
                         : QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace kalvento::demo
