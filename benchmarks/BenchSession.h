#pragma once

// Pieces the window benchmarks share: a demo service program of their own, a signed-in session to start
// the client on, the resident memory, and whether the window still waits on a first answer.
#include "AppServices.h"
#include "BenchResident.h"
#include "InMemorySecureStore.h"
#include "SessionKeys.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace kalvento::bench {

inline const QString demoPassword = QStringLiteral("Demo1234!secure");

// The demo service program on a free port, with its data in a directory of its own.
class DemoProcess {
public:
    bool start(const QString& program)
    {
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start(program, {"--port", "0", "--state", _dir.filePath("bench.db"), "--quiet",
                                 "--demo-password", demoPassword});
        static const QRegularExpression listening(
            QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
        QByteArray printed;
        while (_port == 0 && _process.waitForReadyRead(30000)) {
            printed += _process.readAllStandardOutput();
            _port = quint16(listening.match(QString::fromUtf8(printed)).captured(1).toUInt());
        }
        return _port != 0;
    }
    ~DemoProcess()
    {
        _process.terminate();
        if (!_process.waitForFinished(5000))
            _process.kill();
    }
    quint16 port() const { return _port; }

private:
    QTemporaryDir _dir;
    QProcess _process;
    quint16 _port = 0;
};

inline QUrl serviceRoot(quint16 port)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

// The token of a fresh sign-in; empty when the service refused it.
inline QString signIn(quint16 port, const QString& email)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    const QByteArray body =
        QJsonDocument(QJsonObject{{"email", email}, {"password", demoPassword}, {"device_name", "bench"}})
            .toJson(QJsonDocument::Compact);
    socket.write("POST /v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                 "Content-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray answer;
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    const QByteArray json = answer.mid(answer.indexOf("\r\n\r\n") + 4);
    return QJsonDocument::fromJson(json).object().value("access_token").toString();
}

// The client's services for that service, with the session already stored, as after an earlier run.
inline std::unique_ptr<AppServices> servicesWithSession(const QUrl& root, const QString& token)
{
    const SessionKeys keys = SessionKeys::forService(root, root);
    auto store = std::make_shared<InMemorySecureStore>(QHash<QString, QString>{{keys.token, token}});
    return std::make_unique<AppServices>(
        AppConfig{ServiceEndpoints::withServiceRoot(root), [store] { return store; }, {}, root});
}

inline bool busyShown(QQuickItem* item)
{
    if (!item->isVisible())
        return false;
    if ((item->inherits("QQuickBusyIndicator") && item->property("running").toBool()) ||
        (item->inherits("QQuickProgressBar") && item->property("indeterminate").toBool()))
        return true;
    for (QQuickItem* child : item->childItems())
        if (busyShown(child))
            return true;
    return false;
}

// The current section's screen, once its loader has built it.
// Pages are items of a stack, not object children: the search walks the visual tree.
inline QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

inline QQuickItem* sectionScreen(QQuickWindow* window)
{
    QQuickItem* body = findItem(window->contentItem(), QStringLiteral("sectionBody"));
    if (!body)
        return nullptr;
    return body->property("item").value<QQuickItem*>();
}

// Built, shown, and no longer waiting on its first answer.
inline bool screenSettled(QQuickWindow* window)
{
    QQuickItem* screen = sectionScreen(window);
    return screen && screen->isVisible() && !busyShown(window->contentItem());
}

} // namespace kalvento::bench
