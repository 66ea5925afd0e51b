#include "ApiClient.h"

#include "AuthInterceptor.h"
#include "BoundedReplyBody.h"
#include "JsonContentTypeInterceptor.h"
#include "OneShotBody.h"
#include "RateLimitInterceptor.h"
#include "ServiceEndpoints.h"
#include "TransferWatch.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <stdexcept>

namespace kalvento {

namespace {

// A name or file name inside a quoted Content-Disposition parameter; quotes and line breaks would end it.
QByteArray dispositionValue(const QString& text)
{
    QByteArray value = text.toUtf8();
    value.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return value;
}

QByteArray partHead(const QByteArray& boundary, const QByteArray& disposition,
                    const QByteArray& contentType = {})
{
    QByteArray head = "--" + boundary + "\r\nContent-Disposition: " + disposition + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    return head + "\r\n";
}

// The text parts in order, then the file streamed from disk; returns the Content-Type with its boundary.
QByteArray appendMultipart(OneShotBody& body, const MultipartUpload& upload)
{
    const QByteArray boundary = "kalvento-" +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray texts;
    for (const auto& [name, value] : upload.fields)
        texts += partHead(boundary, "form-data; name=\"" + dispositionValue(name) + "\"") + value.toUtf8() +
                 "\r\n";
    if (upload.filePath.isEmpty()) {
        body.appendBytes(texts + "--" + boundary + "--\r\n");
        return "multipart/form-data; boundary=" + boundary;
    }
    const QString fileName =
        upload.fileName.isEmpty() ? QFileInfo(upload.filePath).fileName() : upload.fileName;
    const QByteArray mime =
        QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name().toUtf8();
    texts += partHead(boundary,
                      "form-data; name=\"" + dispositionValue(upload.fileField) + "\"; filename=\"" +
                          dispositionValue(fileName) + "\"",
                      mime);
    body.appendBytes(texts);
    body.appendFile(upload.filePath);
    body.appendBytes("\r\n--" + boundary + "--\r\n");
    return "multipart/form-data; boundary=" + boundary;
}

QHash<QByteArray, QByteArray> lowerCaseHeaders(const QNetworkReply& reply)
{
    QHash<QByteArray, QByteArray> headers;
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        const QByteArray key = name.toLower();
        const auto it = headers.find(key);
        if (it == headers.end())
            headers.insert(key, value);
        else
            *it += ", " + value;
    }
    return headers;
}

TransportError::Kind failureKind(QNetworkReply::NetworkError error)
{
    using Kind = TransportError::Kind;
    switch (error) {
    case QNetworkReply::TimeoutError:
        return Kind::receiveTimeout;
    case QNetworkReply::OperationCanceledError:
        return Kind::cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return Kind::badCertificate;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ContentReSendError:
        return Kind::connectionError;
    default:
        break;
    }
    return Kind::unknown;
}

// Errors below 200 are failures of the connection itself; from 200 on, Qt derives them from a status,
// except the refused re-send, which means the connection broke after the request went out.
bool isConnectionLevel(QNetworkReply::NetworkError error)
{
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ContentReSendError;
}

// Failures that leave no doubt that nothing reached the service: no connection was ever made.
bool neverReachedService(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        break;
    }
    return false;
}

// What a connection that broke (or was stopped) before an answer means for this request, given whether
// any of it went out and whether all of it was handed over.
TransportError::Kind brokenExchangeKind(const ApiRequest& request, bool wentOut, bool handedOver,
                                        QNetworkReply::NetworkError error)
{
    const bool stoppedByUser = request.watch && request.watch->cancelled();
    bool mayHaveArrived = false;
    if (neverReachedService(error)) {
        mayHaveArrived = false;
    } else if (stoppedByUser) {
        // A stop before any of it went out keeps it from the service; once some of it did, nothing
        // here can tell whether the service got enough of it to act.
        mayHaveArrived = wentOut || handedOver;
    } else {
        // Qt asks to send the body again only after the connection broke under a request it had written.
        // Qt 6.4 has no sure sign that a bodyless request was written, nor of connecting on a reused
        // connection: such a request may have gone out unless no connection was ever made.
        const bool bodyless = !request.json && !request.upload;
        mayHaveArrived = wentOut || error == QNetworkReply::ContentReSendError || bodyless;
    }
    if (request.sendLike && mayHaveArrived)
        return TransportError::Kind::interruptedSend;
    return stoppedByUser ? TransportError::Kind::cancelled : failureKind(error);
}

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

} // namespace

ApiClient::ApiClient(TokenStorage* storage, QUrl baseUrl, std::function<void()> onUnauthorized,
                     std::function<void(QString)> onAccountBlocked, QObject* parent)
    : QObject(parent), _storage(storage), _baseUrl(std::move(baseUrl)),
      _network(new QNetworkAccessManager(this))
{
    _network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    _interceptors.push_back(std::make_unique<JsonContentTypeInterceptor>());
    _interceptors.push_back(
        std::make_unique<AuthInterceptor>(storage, std::move(onUnauthorized), std::move(onAccountBlocked)));
    auto rateLimit = std::make_unique<RateLimitInterceptor>();
    _rateLimit = rateLimit.get();
    _interceptors.push_back(std::move(rateLimit));
}

ApiClient::~ApiClient() = default;

QCoro::Task<ApiResponse> ApiClient::send(ApiRequest request)
{
    try {
        co_return co_await sendRaw(std::move(request));
    } catch (const TransportError& error) {
        throw ApiException::fromTransportError(error);
    }
}

QCoro::Task<ApiResponse> ApiClient::sendRaw(ApiRequest request)
{
    // The client can go while a request still waits on the keyring (the end of a test, of a session's
    // services): nothing of it is touched afterwards and nothing goes out.
    const QPointer<ApiClient> self(this);
    for (const auto& interceptor : _interceptors) {
        co_await interceptor->onRequest(request);
        if (!self)
            throw TransportError(TransportError::Kind::cancelled, std::nullopt,
                                 QStringLiteral("the client has gone"));
    }

    std::optional<TransportError> failure;
    ApiResponse response;
    if (request.watch && request.watch->cancelled()) {
        // Stopped before it started: nothing went out.
        failure.emplace(TransportError::Kind::cancelled, std::nullopt,
                        QStringLiteral("cancelled before it was sent"));
    } else {
        const std::unique_ptr<QNetworkReply, ReplyDeleter> reply(_start(request));
        auto exchange = std::make_shared<ExchangeProgress>();
        _watchExchange(reply.get(), exchange, request);
        auto* body = new BoundedReplyBody(reply.get(), _answerLimit);

        co_await reply.get();

        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (exchange->connectTimedOut) {
            failure.emplace(TransportError::Kind::connectTimeout, std::nullopt,
                            QStringLiteral("connection timed out"));
        } else if (body->exceeded()) {
            // Refused like an answer of the wrong shape, whatever its status.
            failure.emplace(TransportError::Kind::badResponse, std::nullopt,
                            QStringLiteral("the answer is larger than %1 bytes").arg(body->limit()));
        } else if (status.isValid() && !isConnectionLevel(reply->error())) {
            response = ApiResponse::make(status.toInt(), lowerCaseHeaders(*reply), body->take());
            if (response.status < 200 || response.status > 399)
                failure.emplace(TransportError::Kind::badResponse, response,
                                QStringLiteral("the service answered with status %1").arg(response.status));
        } else {
            failure.emplace(
                brokenExchangeKind(request, exchange->requestWentOut, exchange->handedOver, reply->error()),
                std::nullopt, reply->errorString());
        }
    }

    if (failure) {
        for (const auto& interceptor : _interceptors)
            co_await interceptor->onError(request, *failure);
        throw *failure;
    }
    for (const auto& interceptor : _interceptors)
        co_await interceptor->onResponse(request, response);
    co_return response;
}

QUrl ApiClient::_url(const ApiRequest& request) const
{
    QUrl url = ServiceEndpoints::join(_baseUrl, request.path);
    if (!request.query.isEmpty()) {
        QStringList pairs;
        // Every reserved character is escaped, so "+" in a phone number is not read as a blank.
        for (const auto& [key, value] : request.query)
            pairs.append(
                QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)));
        url.setQuery(pairs.join('&'), QUrl::StrictMode);
    }
    return url;
}

QNetworkReply* ApiClient::_start(const ApiRequest& request)
{
    QNetworkRequest networkRequest(_url(request));
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    // HTTP/1.1 only: that is where Qt 6.4 reliably reports the sent request that ends the connect phase.
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The bearer token is the only credential; a session cookie would be a second one that sign-out leaves.
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    networkRequest.setRawHeader("Accept", "application/json");
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
        // A multipart body brings its own content type with the boundary.
        if (request.upload && it.key().compare("Content-Type", Qt::CaseInsensitive) == 0)
            continue;
        networkRequest.setRawHeader(it.key(), it.value());
    }

    // Every request carries a body that can be read only once, an empty one included, so that Qt can
    // never send it a second time over a new connection.
    auto body = std::make_unique<OneShotBody>();
    if (request.upload)
        networkRequest.setRawHeader("Content-Type", appendMultipart(*body, *request.upload));
    else if (request.json)
        body->appendBytes(request.jsonBytes());
    body->start();
    networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body->totalSize());
    networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = _network->sendCustomRequest(networkRequest, request.method, body.get());
    body.release()->setParent(reply);
    return reply;
}

void ApiClient::_watchExchange(QNetworkReply* reply, const std::shared_ptr<ExchangeProgress>& exchange,
                               const ApiRequest& request) const
{
    auto* connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    connectTimer->setInterval(_connectTimeout);
    // Aborting from inside the timer's own signal would let the awaiting coroutine finish under it.
    QObject::connect(connectTimer, &QTimer::timeout, reply, [reply, exchange] {
        exchange->connectTimedOut = true;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    // The connect phase starts when a connection is opened for this request, not while the request
    // waits in Qt's queue behind other requests to the same host; a reused connection has none.
    // Qt 6.4 gives no sign of a live connection for an empty body over plain HTTP (loopback only), so
    // such a request gets no timer rather than one that would cut a slow answer short.
    const bool connectPhaseVisible = reply->url().scheme() == u"https" || request.json || request.upload;
    if (connectPhaseVisible)
        QObject::connect(reply, &QNetworkReply::socketStartedConnecting, connectTimer,
                         qOverload<>(&QTimer::start));
    // Any sign of a live connection ends the connect phase; the answer may then take as long as it takes.
    QObject::connect(reply, &QNetworkReply::encrypted, connectTimer, &QTimer::stop);
    const auto wentOut = [connectTimer, exchange] {
        exchange->requestWentOut = true;
        connectTimer->stop();
    };
    QObject::connect(reply, &QNetworkReply::requestSent, connectTimer, wentOut);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, connectTimer, wentOut);
    TransferWatch* watch = request.watch;
    const QPointer<TransferWatch> watchHandle(watch);
    const auto handedOver = [exchange, watchHandle] {
        exchange->handedOver = true;
        if (watchHandle)
            watchHandle->markHandedOver();
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, connectTimer,
                     [wentOut, handedOver](qint64 sent, qint64 total) {
                         if (sent > 0)
                             wentOut();
                         if (total > 0 && sent >= total)
                             handedOver();
                     });
    QObject::connect(reply, &QNetworkReply::finished, connectTimer, &QTimer::stop);
    // Without a body there is nothing left to hand over once Qt has the request.
    if (!request.json && !request.upload)
        handedOver();
    if (watch) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, watch, &TransferWatch::progressed);
        QObject::connect(watch, &TransferWatch::cancelRequested, reply, &QNetworkReply::abort,
                         Qt::QueuedConnection);
    }
}

} // namespace kalvento
