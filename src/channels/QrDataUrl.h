#pragma once

#include <QString>

namespace kalvento {

// The image inside a data URL ("data:<type>;base64,<bytes>") as a data URL the view can show, with
// the media type the decoded bytes really have. Empty when there is no comma, the Base64 text is not
// valid, or the bytes are not an image the decoder knows: then nothing is shown.
QString displayableImageDataUrl(const QString& dataUrl);

} // namespace kalvento
