#include "LogRedaction.h"

#include <QRegularExpression>

namespace kalvento {

namespace {

const QString redacted = QStringLiteral("[redacted]");

// "Authorization: <anything up to the end of the value>", as a header line or a JSON member.
const QRegularExpression& authorizationValue()
{
    static const QRegularExpression re(
        QStringLiteral(R"((["']?authorization["']?\s*[:=]\s*["']?)([^"'\r\n]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& bearerToken()
{
    static const QRegularExpression re(QStringLiteral(R"((\bbearer\s+)([A-Za-z0-9\-._~+/|=]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A secret-named field and its value: quoted (escapes honoured) or bare up to a separator; a value
// hidden already is taken whole, so that a second pass leaves it be.
const QRegularExpression& secretField()
{
    static const QRegularExpression re(
        QStringLiteral(
            R"((["']?[A-Za-z0-9_\-]*(?:password|passwd|token|secret)[A-Za-z0-9_\-]*["']?\s*[:=]\s*))"
            R"((\[redacted\]|"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|[^\s,;&}\]"']+))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A one-time code's field, named exactly so: "error_code" and "country_code" say nothing secret and
// stay readable, so the name must not run on from a longer one on either side.
const QRegularExpression& oneTimeCodeField()
{
    static const QRegularExpression re(
        QStringLiteral(R"(((?<![A-Za-z0-9_\-])["']?(?:code|recovery_code|otp|totp)["']?\s*[:=]\s*))"
                       R"((\[redacted\]|"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|[^\s,;&}\]"']+))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString replaceValues(const QString& text, const QRegularExpression& re)
{
    QString out;
    qsizetype last = 0;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart(2) - last);
        const QString value = m.captured(2);
        if (value == redacted) { // already hidden (a second pass)
            out += value;
            last = m.capturedEnd(2);
            continue;
        }
        const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'');
        out += quoted ? value.front() + redacted + value.front() : redacted;
        last = m.capturedEnd(2);
    }
    out += QStringView(text).mid(last);
    return out;
}

QtMessageHandler previousHandler = nullptr;

void redactingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString safe = redactSecrets(message);
    if (previousHandler)
        previousHandler(type, context, safe);
}

} // namespace

QString redactSecrets(const QString& line)
{
    // Cheap test first: most lines hold nothing to hide.
    static const QRegularExpression hint(
        QStringLiteral("authorization|bearer|password|passwd|token|secret|code|otp"),
        QRegularExpression::CaseInsensitiveOption);
    if (!hint.match(line).hasMatch())
        return line;
    QString text = replaceValues(line, authorizationValue());
    text = replaceValues(text, bearerToken());
    text = replaceValues(text, secretField());
    return replaceValues(text, oneTimeCodeField());
}

void installLogRedaction()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousHandler = qInstallMessageHandler(redactingHandler);
}

} // namespace kalvento
