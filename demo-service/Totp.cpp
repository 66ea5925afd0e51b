/*
 * Decodes base32 keys and checks time-based one-time codes. matchTotp turns a Unix time into a
 * step number, has totpCode compute the code for that step and its neighbours, and returns the
 * step that matched. The functions share no state.
 */
#include "Totp.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace kalvento::demo {

std::optional<QByteArray> base32Decode(QStringView text)
{
    QByteArray out;
    quint32 buffer = 0;
    int bits = 0;
    for (QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        int value;
        if (u >= u'A' && u <= u'Z')
            value = u - u'A';
        else if (u >= u'2' && u <= u'7')
            value = u - u'2' + 26;
        else if (u == u'=' || u == u' ' || u == u'-')
            continue;
        else
            return std::nullopt;
        // Each character adds five bits and at most 12 are ever pending, so what shifts out of the
        // top is already used. "MY" gives 12 and 24, the bits 01100 11000: one byte 0x66, with the
        // two bits left over dropped.
        buffer = (buffer << 5) | quint32(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((buffer >> bits) & 0xFF));
        }
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

qint64 totpStep(qint64 unixSeconds)
{
    return unixSeconds / totpStepSeconds;
}

QString totpCode(const QByteArray& key, qint64 step, int digits)
{
    QByteArray counter(8, '\0');
    qToBigEndian<quint64>(quint64(step), counter.data());
    const QByteArray mac = QMessageAuthenticationCode::hash(counter, key, QCryptographicHash::Sha1);
    // The offset is 0 to 15, so the four bytes read end at index 18 at most, inside the 20-byte
    // SHA-1 result.
    const int offset = mac.at(mac.size() - 1) & 0x0F;
    const quint32 binary = (quint32(quint8(mac[offset]) & 0x7F) << 24) |
                           (quint32(quint8(mac[offset + 1])) << 16) |
                           (quint32(quint8(mac[offset + 2])) << 8) | quint32(quint8(mac[offset + 3]));
    quint32 modulus = 1;
    for (int i = 0; i < digits; ++i)
        modulus *= 10;
    // Padding keeps leading zeros: 5924 with six digits becomes "005924".
    return QStringLiteral("%1").arg(binary % modulus, digits, 10, QLatin1Char('0'));
}

std::optional<qint64> matchTotp(const QByteArray& key, QStringView code, qint64 unixSeconds)
{
    const qint64 now = totpStep(unixSeconds);
    // One step of clock drift either way.
    for (qint64 step : {now, now - 1, now + 1})
        if (totpCode(key, step) == code)
            return step;
    return std::nullopt;
}

} // namespace kalvento::demo
