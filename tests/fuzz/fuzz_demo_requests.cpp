// The demo service's request handling, from the parsed request on: every request is answered exactly
// once, with a real status, a JSON body where the answer says JSON, and never a server error of its
// own (the fault switches are off). Input: "METHOD /path?query", header lines, a blank line, the body.
// An "authorization: demo" header stands for a signed-in administrator's token.

#include "DemoService.h"
#include "FuzzSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>
#include <optional>

using namespace kalvento;
using namespace kalvento::demo;

namespace {

DemoService& service()
{
    static DemoService* demo = [] {
        fuzz::application();
        DemoOptions options;
        options.port = 0;
        options.verbose = false;
        options.durableCommits = false;
        // Many runs a second from one peer: the limits would answer 429 to nearly all of them.
        options.rateLimit = std::numeric_limits<int>::max();
        options.sendRateLimit = std::numeric_limits<int>::max();
        options.loginMaxFailures = std::numeric_limits<int>::max();
        auto* s = new DemoService(options);
        QString error;
        if (!s->start(&error))
            fuzz::fail(qPrintable(error), __FILE__, __LINE__);
        return s;
    }();
    return *demo;
}

std::optional<Outgoing> answer(const HttpRequest& request)
{
    std::optional<Outgoing> out;
    int answers = 0;
    service().dispatch(request, [&](const Outgoing& o) {
        out = o;
        ++answers;
    });
    for (int round = 0; round < 100 && !out; ++round)
        QCoreApplication::processEvents();
    FUZZ_CHECK(answers <= 1);
    return out;
}

HttpRequest requestOf(const QByteArray& method, const QString& path, const QByteArray& body)
{
    HttpRequest request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.peer = QHostAddress::LocalHost;
    request.headers.insert("content-type", "application/json");
    return request;
}

// A token of the seeded administrator, signed in again when a request ended the session or moved
// the clock past it.
QString adminToken()
{
    static QString token;
    if (!token.isEmpty() && service().sessions().find(token, service().now()))
        return token;
    const QJsonObject login{{"email", "admin@kalvento.test"},
                            {"password", service().options().demoPassword},
                            {"device_name", "fuzz"}};
    const auto out = answer(requestOf("POST", "/v1/auth/login", QJsonDocument(login).toJson()));
    token =
        out ? QJsonDocument::fromJson(out->reply.body).object().value("access_token").toString() : QString();
    return token;
}

HttpRequest parse(const QByteArray& input)
{
    const qsizetype headEnd = input.indexOf("\n\n");
    const QByteArray head = headEnd < 0 ? input : input.left(headEnd);
    QByteArrayList lines = head.split('\n');
    const QByteArray requestLine = lines.takeFirst();
    const qsizetype blank = requestLine.indexOf(' ');
    const QString target = QString::fromUtf8(blank < 0 ? QByteArray("/") : requestLine.mid(blank + 1));
    const qsizetype question = target.indexOf(QLatin1Char('?'));

    HttpRequest request = requestOf(requestLine.left(blank < 0 ? requestLine.size() : blank).toUpper(),
                                    target.left(question < 0 ? target.size() : question),
                                    headEnd < 0 ? QByteArray() : input.mid(headEnd + 2));
    if (question >= 0)
        request.query = QUrlQuery(target.mid(question + 1));
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "authorization" && value == "demo")
            value = "Bearer " + adminToken().toLatin1();
        request.headers.insert(name, value);
    }
    return request;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const HttpRequest request = parse(fuzz::bytesOf(data, size));
    const auto out = answer(request);
    // A request that switched faults on must not decide the answers to the inputs after it.
    service().faults() = FaultSwitches{};

    FUZZ_CHECK(out.has_value());
    const HttpReply& reply = out->reply;
    FUZZ_CHECK(reply.status >= 200 && reply.status <= 599);
    FUZZ_CHECK(reply.status != 500);
    if (reply.contentType.startsWith("application/json") ||
        reply.contentType.startsWith("application/problem+json")) {
        QJsonParseError error;
        const QJsonDocument body = QJsonDocument::fromJson(reply.body, &error);
        FUZZ_CHECK(error.error == QJsonParseError::NoError);
        if (reply.status >= 400)
            FUZZ_CHECK(!body.object().value("detail").toString().isEmpty());
    }
    return 0;
}
