/*
 * Makes and checks the service's secrets: salted password hashes, random tokens and the stored
 * form of recovery codes. One random source feeds both salts and tokens, and hashes are lowercase
 * hex text, so they can be compared as strings. A recovery code has to be normalized before
 * secretHash, both when it is stored and when it is looked up.
 */
#include "Credentials.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace kalvento::demo {
namespace {

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; i += 4) {
        const quint32 word = QRandomGenerator::system()->generate();
        // A count that is no multiple of four uses only part of the last word: 6 bytes take four
        // from the first and two from the second.
        for (int j = 0; j < 4 && i + j < count; ++j)
            bytes[i + j] = char((word >> (8 * j)) & 0xFF);
    }
    return bytes;
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are collected instead of returned at once, so the time taken does not tell where
    // the first one is.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString newSalt()
{
    return QString::fromLatin1(randomBytes(16).toHex());
}

QString hashPassword(const QString& salt, const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(salt.toUtf8() + password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool passwordMatches(const QString& salt, const QString& hash, const QString& password)
{
    return equalInConstantTime(hashPassword(salt, password).toLatin1(), hash.toLatin1());
}

QString newSecretToken()
{
    return QString::fromLatin1(
        randomBytes(32).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString secretHash(const QString& secret)
{
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString normalizedRecoveryCode(const QString& code)
{
    QString out;
    for (QChar c : code)
        if (c.isLetterOrNumber())
            out.append(c.toUpper());
    return out;
}

} // namespace kalvento::demo
