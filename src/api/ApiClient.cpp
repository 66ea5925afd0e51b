#include "ApiClient.h"

#include "AuthInterceptor.h"
#include "JsonContentTypeInterceptor.h"
#include "RateLimitInterceptor.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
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

QHttpMultiPart* buildMultipart(const MultipartUpload& upload, QObject* owner)
{
    auto file = std::make_unique<QFile>(upload.filePath);
    if (!file->open(QIODevice::ReadOnly))
        throw std::runtime_error("the file to upload cannot be read");

    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType, owner);
    for (const auto& [name, value] : upload.fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + dispositionValue(name) + "\"");
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    const QString fileName =
        upload.fileName.isEmpty() ? QFileInfo(upload.filePath).fileName() : upload.fileName;
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + dispositionValue(upload.fileField) + "\"; filename=\"" +
                           dispositionValue(fileName) + "\"");
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name());
    filePart.setBodyDevice(file.get());
    file.release()->setParent(multipart);
    multipart->append(filePart);
    return multipart;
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
        return Kind::connectionError;
    default:
        break;
    }
    return Kind::unknown;
}

// Errors below 200 are failures of the connection itself; from 200 on, Qt derives them from a status.
bool isConnectionLevel(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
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
    for (const auto& interceptor : _interceptors)
        co_await interceptor->onRequest(request);

    const std::unique_ptr<QNetworkReply, ReplyDeleter> reply(_start(request));
    auto connectTimedOut = std::make_shared<bool>(false);
    QTimer* connectTimer = nullptr;
    // Qt 6.4 reports a sent request only over TLS or with a body; a bodiless plain request (loopback
    // only) gets no timer rather than one that would cut a slow answer short.
    if (reply->url().scheme() == u"https" || request.json || request.upload) {
        connectTimer = new QTimer(reply.get());
        connectTimer->setSingleShot(true);
        connectTimer->setInterval(_connectTimeout);
        // Aborting from inside the timer's own signal would let the awaiting coroutine finish under it.
        QObject::connect(connectTimer, &QTimer::timeout, reply.get(),
                         [replyPtr = reply.get(), connectTimedOut] {
                             *connectTimedOut = true;
                             QMetaObject::invokeMethod(replyPtr, &QNetworkReply::abort, Qt::QueuedConnection);
                         });
        // Any sign of a live connection ends the connect phase; the answer may then take as long as it takes.
        QObject::connect(reply.get(), &QNetworkReply::encrypted, connectTimer, &QTimer::stop);
        QObject::connect(reply.get(), &QNetworkReply::requestSent, connectTimer, &QTimer::stop);
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, connectTimer,
                         [connectTimer](qint64 sent, qint64) {
                             if (sent > 0)
                                 connectTimer->stop();
                         });
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, connectTimer, &QTimer::stop);
        connectTimer->start();
    }

    co_await reply.get();
    if (connectTimer)
        connectTimer->stop();

    std::optional<TransportError> failure;
    ApiResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*connectTimedOut) {
        failure.emplace(TransportError::Kind::connectTimeout, std::nullopt,
                        QStringLiteral("connection timed out"));
    } else if (status.isValid() && !isConnectionLevel(reply->error())) {
        response = ApiResponse::make(status.toInt(), lowerCaseHeaders(*reply), reply->readAll());
        if (response.status < 200 || response.status > 399)
            failure.emplace(TransportError::Kind::badResponse, response,
                            QStringLiteral("the service answered with status %1").arg(response.status));
    } else {
        failure.emplace(failureKind(reply->error()), std::nullopt, reply->errorString());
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
    QString path = _baseUrl.path(QUrl::FullyEncoded);
    while (path.endsWith('/'))
        path.chop(1);
    QUrl url = _baseUrl;
    url.setPath(path + request.path, QUrl::StrictMode);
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

    if (request.upload) {
        QHttpMultiPart* multipart = buildMultipart(*request.upload, nullptr);
        QNetworkReply* reply = _network->sendCustomRequest(networkRequest, request.method, multipart);
        multipart->setParent(reply);
        return reply;
    }
    if (request.json)
        return _network->sendCustomRequest(networkRequest, request.method, request.jsonBytes());
    // No body device at all: an empty one would hide the sent request from the connect timer.
    return _network->sendCustomRequest(networkRequest, request.method);
}

} // namespace kalvento
