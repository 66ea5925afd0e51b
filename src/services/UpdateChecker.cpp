/*
 * Downloads a JSON manifest from the web site and turns it into an offer when its Linux release is
 * ready and has a higher build number than this program. check() wraps _check(), which first looks
 * at the snooze time in the settings, then fetches the manifest under a time and a size limit and
 * passes the parsed document to offerFrom(). snooze() writes the time that the next check reads.
 * Whatever goes wrong on the way ends as no offer.
 */
#include "UpdateChecker.h"

#include "BoundedReplyBody.h"
#include "BuildConfig.h"
#include "ServiceEndpoints.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <cmath>

namespace kalvento {

namespace {

// Ends the request when the check returns, also after a timeout; the reply may already be gone
// with its network manager.
class ReplyGuard {
public:
    explicit ReplyGuard(QNetworkReply* reply) : _reply(reply) {}
    ~ReplyGuard()
    {
        if (!_reply)
            return;
        // abort() is for a request still under way, as after a timeout; a finished reply only
        // needs deleting. deleteLater() keeps the object alive until control is back in the event
        // loop, so signal handlers still on the stack can finish.
        if (_reply->isRunning())
            _reply->abort();
        _reply->deleteLater();
    }
    // A copy would abort and delete the same reply a second time.
    ReplyGuard(const ReplyGuard&) = delete;
    ReplyGuard& operator=(const ReplyGuard&) = delete;
    QNetworkReply* operator->() const { return _reply; }
    QNetworkReply& operator*() const { return *_reply; }

private:
    QPointer<QNetworkReply> _reply;
};

// A text member, or the fallback when it is missing or null; none when it has another type.
std::optional<QString> textOr(const QJsonObject& object, const QString& key, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A build given as a number counts only when it is written as a whole number.
qint64 buildNumberOf(const QJsonValue& value)
{
    if (value.isString())
        return UpdateChecker::parseBuildNumber(value.toString());
    // Qt holds a JSON number as a 64-bit integer or as a double, and the variant's type tells
    // which. 42 passes, while 42.5 falls through to 0.
    if (value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    // 0 can't win in offerFrom(), which wants a number above the program's own build.
    return 0;
}

} // namespace

UpdateChecker::UpdateChecker(QUrl webBaseUrl, QObject* parent)
    : UpdateChecker(std::move(webBaseUrl), {}, parent)
{}

UpdateChecker::UpdateChecker(QUrl webBaseUrl, Options options, QObject* parent)
    : QObject(parent), _webBaseUrl(std::move(webBaseUrl)), _ownBuildNumber(options.ownBuildNumber),
      _settings(std::move(options.settings)), _nowMs(std::move(options.nowMs))
{
    // Empty options get their defaults here, except the clock, which _now() picks at each call.
    if (_ownBuildNumber.isEmpty())
        _ownBuildNumber = QString::number(build::buildNumber);
    if (!_settings)
        _settings = std::make_unique<QSettings>();
}

UpdateChecker::~UpdateChecker() = default;

QUrl UpdateChecker::manifestUrl() const
{
    return _webAddress(QStringLiteral("/downloads/version.json"));
}
QUrl UpdateChecker::downloadUrl() const
{
    return _webAddress(QStringLiteral("/indir"));
}

QUrl UpdateChecker::_webAddress(const QString& path) const
{
    return ServiceEndpoints::join(_webBaseUrl, path);
}

qint64 UpdateChecker::_now() const
{
    return _nowMs ? _nowMs() : QDateTime::currentMSecsSinceEpoch();
}

qint64 UpdateChecker::parseBuildNumber(const QString& text)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    // Text such as "12a", empty text or a number beyond 64 bits gives 0.
    return ok ? number : 0;
}

std::optional<UpdateInfo> UpdateChecker::offerFrom(const QJsonDocument& manifest, qint64 ownBuild,
                                                   const QUrl& downloadUrl)
{
    if (!manifest.isObject())
        return std::nullopt;
    const QJsonObject root = manifest.object();
    // A missing or wrongly typed level gives an empty object, so the whole chain needs just the
    // one isEmpty() test below.
    const QJsonObject release =
        root.value(QLatin1String("platforms")).toObject().value(QLatin1String("linux")).toObject();
    if (release.isEmpty() || release.value(QLatin1String("status")).toString() != QLatin1String("ready"))
        return std::nullopt;
    // The version is read from the Linux release, the notes from the top of the manifest. Leaving
    // either out is fine, but one of the wrong type rejects the manifest.
    auto version = textOr(release, QStringLiteral("version"), QStringLiteral("0.0.0"));
    const auto notes = textOr(root, QStringLiteral("release_notes"), QString());
    if (!version || !notes)
        return std::nullopt;
    // The build decides; a blank version would leave the prompt naming no release.
    if (version->trimmed().isEmpty())
        version = QStringLiteral("0.0.0");
    // Equal builds give no offer: with own build 120, a manifest build of 120 is refused and 121
    // is offered.
    if (ownBuild >= buildNumberOf(release.value(QLatin1String("build"))))
        return std::nullopt;
    return UpdateInfo{*version, downloadUrl, *notes};
}

QCoro::Task<std::optional<UpdateInfo>> UpdateChecker::check()
{
    try {
        co_return co_await _check();
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<UpdateInfo>> UpdateChecker::_check()
{
    // Without a stored time the value is 0, so the check goes ahead.
    if (_now() < _settings->value(snoozeKey, 0).toLongLong())
        co_return std::nullopt;
    // Both values are taken from the members before the wait; after it only locals and the static
    // offerFrom() are used.
    const qint64 ownBuild = parseBuildNumber(_ownBuildNumber);
    const QUrl download = downloadUrl();

    QNetworkRequest request(manifestUrl());
    if (!_network)
        _network = new QNetworkAccessManager(this);
    ReplyGuard reply(_network->get(request));
    const QPointer<BoundedReplyBody> body(new BoundedReplyBody(&*reply, manifestLimit));
    QPointer<UpdateChecker> self(this);
    // The checker can be destroyed during this wait, and its network manager and the reply with
    // it. That is why the test below asks for self before it touches the reply.
    const bool finished = co_await qCoro(*reply).waitForFinished(manifestTimeout);
    // An aborted reply reports an error, so a manifest over the limit ends here too.
    if (!self || !finished || !body || body->exceeded() || reply->error() != QNetworkReply::NoError ||
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return std::nullopt;

    QJsonParseError parseError;
    const QJsonDocument manifest = QJsonDocument::fromJson(body->take(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        co_return std::nullopt;
    co_return offerFrom(manifest, ownBuild, download);
}

void UpdateChecker::snooze()
{
    // The settings hold the end of the pause in milliseconds: 604800 seconds add 604800000, which
    // is seven days.
    const qint64 until = _now() + std::chrono::duration_cast<std::chrono::milliseconds>(snoozePeriod).count();
    _settings->setValue(snoozeKey, until);
    // Written out at once, so the pause doesn't depend on an orderly exit.
    _settings->sync();
}

} // namespace kalvento
