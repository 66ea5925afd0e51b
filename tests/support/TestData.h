#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalvento::test {

// An answer body kept as a JSON file under tests/data, for example "balance/history-page1.json".
inline QJsonObject testData(const QString& name)
{
    QFile file(QStringLiteral(KALVENTO_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no test data %s", qPrintable(name));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        qFatal("test data %s: %s", qPrintable(name), qPrintable(error.errorString()));
    return document.object();
}

} // namespace kalvento::test
