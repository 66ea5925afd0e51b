#pragma once

#include "DemoService.h"
#include "Totp.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <memory>

// One answer of the demo service as a client sees it.
struct Answer {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QJsonObject json;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    qint64 elapsedMs = 0;

    QJsonObject data() const { return json.value("data").toObject(); }
    QByteArray header(const QByteArray& name) const { return headers.value(name); }
};

// The service started in-process on a free port, and a client that talks to it over HTTP.
class DemoFixture {
public:
    static kalvento::demo::DemoOptions testOptions()
    {
        kalvento::demo::DemoOptions o;
        o.port = 0;
        o.verbose = false;
        return o;
    }

    explicit DemoFixture(const kalvento::demo::DemoOptions& options = testOptions())
        : m_options(options), m_service(std::make_unique<kalvento::demo::DemoService>(options))
    {
        QString error;
        m_started = m_service->start(&error);
        if (!m_started)
            qWarning("demo service did not start: %s", qPrintable(error));
    }

    bool started() const { return m_started; }
    kalvento::demo::DemoService& service() { return *m_service; }
    const kalvento::demo::DemoOptions& options() const { return m_options; }

    Answer call(const QByteArray& method, const QString& path, const QJsonObject& body = {},
                const QString& token = {}, const QByteArray& language = "tr")
    {
        QByteArray payload;
        QByteArray contentType;
        if (method != "GET") {
            contentType = "application/json";
            payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
        } else if (path.startsWith(QLatin1String("/__demo/"))) {
            contentType = "application/json"; // the control calls take no other type, reads included
        }
        return callRaw(method, path, payload, contentType, token, language);
    }

    // A request with a body of any type (multipart uploads).
    Answer callRaw(const QByteArray& method, const QString& path, const QByteArray& payload,
                   const QByteArray& contentType, const QString& token = {},
                   const QByteArray& language = "tr",
                   const QList<QPair<QByteArray, QByteArray>>& extraHeaders = {})
    {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_service->port()).arg(path)));
        request.setRawHeader("Accept", "application/json");
        request.setRawHeader("Accept-Language", language);
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        if (!contentType.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        for (const auto& [name, value] : extraHeaders)
            request.setRawHeader(name, value);
        QElapsedTimer timer;
        timer.start();
        QNetworkReply* reply = m_nam.sendCustomRequest(request, method, payload);
        Answer answer;
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 15000)) {
            reply->abort();
            answer.error = QNetworkReply::TimeoutError;
        } else {
            answer.error = reply->error();
        }
        answer.elapsedMs = timer.elapsed();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.json = QJsonDocument::fromJson(answer.body).object();
        for (const auto& pair : reply->rawHeaderPairs())
            answer.headers.insert(pair.first.toLower(), pair.second);
        reply->deleteLater();
        return answer;
    }

    Answer login(const QString& email, const QString& password = {})
    {
        return call("POST", "/v1/auth/login",
                    {{"email", email},
                     {"password", password.isEmpty() ? m_options.demoPassword : password},
                     {"device_name", "Kalvento Linux"}});
    }

    // The bearer token of a user who needs no further sign-in step.
    QString signIn(const QString& email) { return login(email).json.value("access_token").toString(); }

    // The two-factor code of the seeded users at the service's time.
    QString currentCode() const
    {
        return kalvento::demo::totpCode(
            kalvento::demo::base32Decode(m_options.totpSecret).value_or(QByteArray()),
            kalvento::demo::totpStep(m_service->now().toSecsSinceEpoch()));
    }

    // Runs one statement on the service's own database connection and gives the first column of the
    // first row, for checks that look past the HTTP interface.
    QVariant scalar(const char* sql, std::initializer_list<QVariant> values = {})
    {
        kalvento::demo::Sql row(m_service->store().database(), sql, values);
        return row.next() ? row.value(0) : QVariant();
    }

private:
    kalvento::demo::DemoOptions m_options;
    std::unique_ptr<kalvento::demo::DemoService> m_service;
    QNetworkAccessManager m_nam;
    bool m_started = false;
};
