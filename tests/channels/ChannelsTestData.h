#pragma once

#include "ScriptedServer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>

namespace kalvento::test {

// A blank square PNG, standing in for a QR code.
inline QByteArray blankPng(int side = 21)
{
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QString pngDataUrl(int side = 21)
{
    return "data:image/png;base64," + QString::fromLatin1(blankPng(side).toBase64());
}

// A record answer: {"data": object}.
inline ScriptedAnswer recordAnswer(const QJsonObject& object)
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", object}});
}

} // namespace kalvento::test
