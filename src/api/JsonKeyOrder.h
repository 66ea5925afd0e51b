#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace kalvento {

// The member names of the object found under `member` of the root object of a JSON text, in the
// order in which they are written (each name once). QJsonObject sorts its keys, so anything that must
// keep the sender's order reads it here. Empty when the text is not an object or the member is not one.
QStringList objectMemberKeysInOrder(QByteArrayView json, QStringView member);

} // namespace kalvento
