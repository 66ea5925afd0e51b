#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <exception>
#include <optional>
#include <utility>

namespace kalvento {

using QueryItems = QList<std::pair<QString, QString>>;
// Header names as set; lookups ignore letter case.
using HeaderMap = QMap<QByteArray, QByteArray>;

class TransferWatch;

// A multipart/form-data body: text parts in order, then one file part streamed from disk (none when
// `filePath` is empty).
struct MultipartUpload {
    QList<std::pair<QString, QString>> fields;
    QString fileField;
    QString filePath;
    // The file name sent with the file; the path's last component when empty.
    QString fileName;
};

// The mark that keeps the stored token off a request; it is never sent.
inline constexpr const char* kSkipAuthExtra = "kalvento_skip_auth";

struct ApiRequest {
    QByteArray method = "GET";
    // Absolute below the API root, for example "/v1/panel/contacts"; text segments already encoded.
    QString path;
    QueryItems query;
    // A map body, sent as JSON.
    std::optional<QJsonObject> json;
    std::optional<MultipartUpload> upload;
    HeaderMap headers;
    QVariantMap extras;
    // Members of the JSON body that go out first, in this order (QJsonObject keeps its keys sorted);
    // any others follow sorted.
    QStringList jsonKeyOrder;
    // Sends a message or moves money or credit. When its connection breaks after it went out, the
    // user is told that it may have been carried out, not that the service was out of reach.
    bool sendLike = false;
    // Reports upload progress and can cancel the request; optional.
    QPointer<TransferWatch> watch;

    // The JSON body as sent.
    QByteArray jsonBytes() const;

    static ApiRequest get(QString path, QueryItems query = {});
    static ApiRequest post(QString path, std::optional<QJsonObject> body = std::nullopt);
    static ApiRequest put(QString path, std::optional<QJsonObject> body = std::nullopt);
    static ApiRequest patch(QString path, std::optional<QJsonObject> body = std::nullopt);
    static ApiRequest del(QString path, std::optional<QJsonObject> body = std::nullopt);

    // Header names compare without regard to letter case; setting replaces an earlier value.
    std::optional<QByteArray> header(QByteArrayView name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
    bool skipsAuth() const;
};

struct ApiResponse {
    int status = 0;
    // Lower-case names; repeated headers joined with ", ".
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    // The decoded body when the service marked it as JSON and it decoded.
    QJsonValue json;
    bool isJson = false;

    std::optional<QByteArray> header(QByteArrayView name) const;
    // Decodes a body whose content type is JSON; leaves other bodies as raw text.
    static ApiResponse make(int status, QHash<QByteArray, QByteArray> headers, QByteArray body);
};

// A failure of the HTTP exchange itself, or an answer with an error status.
struct TransportError : std::exception {
    enum class Kind {
        connectTimeout,
        sendTimeout,
        receiveTimeout,
        badCertificate,
        connectionError,
        cancelled,
        badResponse,
        // The connection broke after a send-like request went out; it may have been carried out.
        interruptedSend,
        unknown,
    };

    TransportError(Kind kind, std::optional<ApiResponse> response, QString message);

    static QString kindName(Kind kind);
    const char* what() const noexcept override { return _what.constData(); }

    Kind kind = Kind::unknown;
    std::optional<ApiResponse> response;
    QString message;

private:
    QByteArray _what;
};

// A step that every request, answer and error passes. The references stay valid while the returned
// task runs, because the client awaits each step before going on.
class Interceptor {
public:
    virtual ~Interceptor() = default;
    virtual QCoro::Task<void> onRequest(ApiRequest& request);
    virtual QCoro::Task<void> onResponse(const ApiRequest& request, const ApiResponse& response);
    virtual QCoro::Task<void> onError(const ApiRequest& request, const TransportError& error);
};

} // namespace kalvento
