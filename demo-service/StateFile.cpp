/*
 * Reads and writes one DemoState as JSON at a fixed path. Failures come back as an empty optional
 * or false together with a text in the caller's error string, which must therefore be a valid
 * pointer.
 */
#include "StateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace kalvento::demo {

bool StateFile::exists() const
{
    return QFileInfo::exists(m_path);
}

std::optional<DemoState> StateFile::load(QString* error) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse failure leaves a null document, so this one test catches both broken JSON and valid
    // JSON with an array at the top; the parse error tells the two apart.
    if (!doc.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return DemoState::fromJson(doc.object(), error);
}

bool StateFile::save(const DemoState& state, QString* error) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The file holds password hashes and token hashes: readable by its owner only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(state.toJson()).toJson(QJsonDocument::Compact));
    // QSaveFile remembers a failed write, so commit() reports it here and the previous file stays
    // in place.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kalvento::demo
