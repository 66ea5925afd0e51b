/*
 * Turns the command line into checked DemoOptions, or into a message and no options. Defaults come
 * from the struct, and an option replaces one only when it is given. Help and the access table
 * leave early as plain output; after that the values are checked in a fixed order and the first
 * bad one ends the parse. The fault switches are gathered into one JSON object and handed to
 * FaultSwitches together. workbookReader has no option here and keeps its empty default.
 */
#include "DemoOptions.h"

#include "AccessTable.h"
#include "Totp.h"

#include <QCommandLineParser>

namespace kalvento::demo {
namespace {

// Reads one whole-number option from min to max, both allowed. A missing option succeeds and
// leaves *out alone, so the caller must put the default there first. Text that is no number, an
// empty value or one out of range fills *error: a port of 70000 gives "--port must be a whole
// number from 0 to 65535".
bool readInt(const QCommandLineParser& parser, const QString& name, qint64 min, qint64 max, qint64* out,
             QString* error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const qint64 value = parser.value(name).toLongLong(&ok);
    if (!ok || value < min || value > max) {
        *error = QStringLiteral("--%1 must be a whole number from %2 to %3").arg(name).arg(min).arg(max);
        return false;
    }
    *out = value;
    return true;
}

} // namespace

std::optional<DemoOptions> parseDemoOptions(const QStringList& arguments, QString* message, bool* isError)
{
    DemoOptions o;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kalvento demo service: a local stand-in for the SMS gateway service, with seeded demo data."));
    parser.addHelpOption();
    // The defaults named in these texts are written by hand, not taken from DemoOptions, so a
    // changed default has to be changed in both places.
    parser.addOptions({
        {"port", "Port on 127.0.0.1 (default 8787; 0 picks a free one and prints it).", "port"},
        {"state", "Keep the data in this SQLite database file (created with the demo data when missing).",
         "file"},
        {"sync",
         "How a commit reaches the state file: full (default; survives a power cut) or normal "
         "(survives a crash of the service, faster).",
         "mode"},
        {"token-ttl", "Lifetime of issued tokens in seconds (default 2592000 = 30 days).", "seconds"},
        {"manifest-build", "Build number in /downloads/version.json (default 42).", "n"},
        {"manifest-version", "Version text in /downloads/version.json (default 1.0.0).", "text"},
        {"rate-limit", "Requests per window and user, or peer without a valid token (default 300).", "n"},
        {"send-rate-limit", "Sending calls per window and user (default 30).", "n"},
        {"rate-window", "Rate-limit window in seconds (default 60).", "seconds"},
        {"login-max-failures", "Wrong passwords per e-mail, or codes per user, before a lockout (default 5).",
         "n"},
        {"login-window", "Window of counted sign-in failures in seconds (default 900).", "seconds"},
        {"demo-password", "Password of every seeded user (default Demo1234!secure).", "password"},
        {"totp-secret", "Base32 two-factor secret of the seeded users (default KALVENTODEMO2FA7).", "secret"},
        {"recovery-codes", "Comma-separated recovery codes of the two-factor user.", "codes"},
        {"quiet", "Do not print two-factor codes and fault changes."},
        {"latency", "Fault: milliseconds added before every answer (default 0).", "ms"},
        {"fail-rate", "Fault: share of answers that fail, 0 to 1 (default 0).", "share"},
        {"fail-status", "Fault: status of failing answers, 500 or 503 (default 500).", "status"},
        {"force-429", "Fault: answer every call with 429."},
        {"retry-after", "Fault: retry-after seconds of forced 429 answers (default 30).", "seconds"},
        {"drop-connection", "Fault: close the connection half-way through every answer."},
        {"print-access-table", "Print the table of which role may call which route (markdown) and exit."},
    });
    // parse() reports errors but does not act on --help as process() would, so --help is tested
    // below, and printing and exiting are left to the caller.
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        *isError = true;
        return std::nullopt;
    }
    if (parser.isSet("help")) {
        *message = parser.helpText();
        *isError = false;
        return std::nullopt;
    }
    if (parser.isSet("print-access-table")) {
        *message = accessTableMarkdown().trimmed();
        *isError = false;
        return std::nullopt;
    }
    *isError = true;
    // isError is already true here, so each failure below only has to set the message; it is
    // cleared again just before the options are returned. The locals are qint64 because readInt
    // writes through that type, and they start from the defaults that hold when an option is
    // missing.
    qint64 port = o.port, ttl = o.tokenTtlSeconds, build = o.manifestBuild, rate = o.rateLimit,
           sendRate = o.sendRateLimit, window = o.rateWindowSeconds, failures = o.loginMaxFailures,
           loginWindow = o.loginWindowSeconds, latency = 0, failStatus = 500, retryAfter = 30;
    // The chain stops at the first failure, so the message names one bad option: the first in this
    // order, not in the order typed.
    if (!readInt(parser, "port", 0, 65535, &port, message) ||
        !readInt(parser, "token-ttl", 1, 10LL * 365 * 86400, &ttl, message) ||
        !readInt(parser, "manifest-build", 0, 1000000000, &build, message) ||
        !readInt(parser, "rate-limit", 1, 1000000, &rate, message) ||
        !readInt(parser, "send-rate-limit", 1, 1000000, &sendRate, message) ||
        !readInt(parser, "rate-window", 1, 86400, &window, message) ||
        !readInt(parser, "login-max-failures", 1, 1000, &failures, message) ||
        !readInt(parser, "login-window", 1, 86400, &loginWindow, message) ||
        !readInt(parser, "latency", 0, 600000, &latency, message) ||
        !readInt(parser, "fail-status", 500, 503, &failStatus, message) ||
        !readInt(parser, "retry-after", 0, 3600, &retryAfter, message))
        return std::nullopt;
    // The ranges above let these narrowing casts keep the value: the port ends at 65535 and the
    // largest int, the build number, at 1000000000.
    o.port = quint16(port);
    o.tokenTtlSeconds = ttl;
    o.manifestBuild = int(build);
    o.rateLimit = int(rate);
    o.sendRateLimit = int(sendRate);
    o.rateWindowSeconds = int(window);
    o.loginMaxFailures = int(failures);
    o.loginWindowSeconds = int(loginWindow);
    o.stateFile = parser.value("state");
    if (parser.isSet("sync")) {
        const QString sync = parser.value("sync");
        if (sync != QLatin1String("full") && sync != QLatin1String("normal")) {
            *message = QStringLiteral("--sync must be full or normal");
            return std::nullopt;
        }
        o.durableCommits = sync == QLatin1String("full");
    }
    if (parser.isSet("manifest-version"))
        o.manifestVersion = parser.value("manifest-version");
    if (parser.isSet("demo-password"))
        o.demoPassword = parser.value("demo-password");
    if (parser.isSet("totp-secret"))
        o.totpSecret = parser.value("totp-secret");
    // Empty parts are dropped, so "A,,B" gives two codes and "," gives none, which is refused
    // below.
    if (parser.isSet("recovery-codes"))
        o.recoveryCodes = parser.value("recovery-codes").split(',', Qt::SkipEmptyParts);
    o.verbose = !parser.isSet("quiet");

    QJsonObject faults{{"latency_ms", latency},
                       {"fail_status", failStatus},
                       {"retry_after", retryAfter},
                       {"force_429", parser.isSet("force-429")},
                       {"drop_connection", parser.isSet("drop-connection")}};
    // Only the form of the number is tested here. Without the option the key is left out of the
    // object, while the other switches are passed whether given or not.
    if (parser.isSet("fail-rate")) {
        bool ok = false;
        faults.insert("fail_rate", parser.value("fail-rate").toDouble(&ok));
        if (!ok) {
            *message = QStringLiteral("--fail-rate must be a number from 0 to 1");
            return std::nullopt;
        }
    }
    QString faultError;
    if (!o.faults.apply(faults, &faultError)) {
        *message = faultError;
        return std::nullopt;
    }
    // The decoded bytes are not kept; decoding here makes a bad secret stop the start.
    if (!base32Decode(o.totpSecret)) {
        *message = QStringLiteral("--totp-secret must be base32");
        return std::nullopt;
    }
    // An option given with an empty value still passes isSet, so emptiness is checked on the final
    // values.
    if (o.demoPassword.isEmpty() || o.recoveryCodes.isEmpty()) {
        *message = QStringLiteral("--demo-password and --recovery-codes must not be empty");
        return std::nullopt;
    }
    *isError = false;
    return o;
}

} // namespace kalvento::demo
