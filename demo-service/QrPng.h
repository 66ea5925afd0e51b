#pragma once

#include <QByteArray>
#include <QString>

namespace kalvento::demo {

// A QR code of `text` (libqrencode, error correction M) as a PNG with a quiet zone of four modules;
// empty when the text cannot be encoded.
QByteArray qrCodePng(const QString& text, int moduleSize = 8);

// The same as a data URL: "data:image/png;base64,...".
QString qrCodeDataUrl(const QString& text);

} // namespace kalvento::demo
