#include "QrDataUrl.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace kalvento {

namespace {
// A QR code is small; anything far larger is not one and is not decoded.
constexpr qsizetype maxEncodedLength = 2 * 1024 * 1024;
// A few bytes can announce a huge picture, and decoding it would hold the window for seconds.
constexpr int maxSide = 4096;
} // namespace

QString displayableImageDataUrl(const QString& dataUrl)
{
    const qsizetype comma = dataUrl.indexOf(QLatin1Char(','));
    if (comma < 0 || dataUrl.size() - comma > maxEncodedLength)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(dataUrl.mid(comma + 1).trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(decoded.decoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (format.isEmpty() || !size.isValid() || size.width() > maxSide || size.height() > maxSide ||
        reader.read().isNull())
        return {};
    return QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(format)) +
           QString::fromLatin1(decoded.decoded.toBase64());
}

} // namespace kalvento
