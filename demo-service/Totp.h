#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace kalvento::demo {

// RFC 4648 base32 (upper or lower case, blanks and padding ignored); nothing on a bad character.
std::optional<QByteArray> base32Decode(QStringView text);

// RFC 6238 with HMAC-SHA-1.
constexpr int totpStepSeconds = 30;
qint64 totpStep(qint64 unixSeconds);
QString totpCode(const QByteArray& key, qint64 step, int digits = 6);

// The step whose code equals `code` among the current step and one either side, if any.
std::optional<qint64> matchTotp(const QByteArray& key, QStringView code, qint64 unixSeconds);

} // namespace kalvento::demo
