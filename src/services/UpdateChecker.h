#pragma once

#include <QCoroTask>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QJsonDocument;
class QNetworkAccessManager;

namespace kalvento {

// A newer release than the one running.
struct UpdateInfo {
    QString version;
    QUrl downloadUrl;
    QString releaseNotes;
};

// Asks the maker's web site whether a newer Linux build is ready, unless the reminder is snoozed.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds manifestTimeout{8000};
    // The manifest is a few hundred bytes; anything near this is not one.
    static constexpr qint64 manifestLimit = 256 * 1024;
    static constexpr std::chrono::seconds snoozePeriod{604800};
    static inline const QString snoozeKey = QStringLiteral("update_snoozed_until");

    struct Options {
        // This program's build number as text; the build's own number when empty.
        QString ownBuildNumber;
        // The preferences store; the program's own when null.
        std::unique_ptr<QSettings> settings;
        // Milliseconds since the Unix epoch; the system clock when empty.
        std::function<qint64()> nowMs;
    };

    explicit UpdateChecker(QUrl webBaseUrl, QObject* parent = nullptr);
    UpdateChecker(QUrl webBaseUrl, Options options, QObject* parent = nullptr);
    ~UpdateChecker() override;

    QUrl manifestUrl() const;
    QUrl downloadUrl() const;

    // Never throws: every failure gives no update.
    QCoro::Task<std::optional<UpdateInfo>> check();
    void snooze();

    // The offer a manifest makes to a program of the given build; none when it offers nothing newer.
    static std::optional<UpdateInfo> offerFrom(const QJsonDocument& manifest, qint64 ownBuild,
                                               const QUrl& downloadUrl);
    // A decimal whole number, or 0.
    static qint64 parseBuildNumber(const QString& text);

private:
    QCoro::Task<std::optional<UpdateInfo>> _check();
    QUrl _webAddress(const QString& path) const;
    qint64 _now() const;

    QUrl _webBaseUrl;
    QString _ownBuildNumber;
    std::unique_ptr<QSettings> _settings;
    std::function<qint64()> _nowMs;
    // Made at the first check, not at start-up.
    QNetworkAccessManager* _network = nullptr;
};

} // namespace kalvento
