#pragma once

#include "ScriptedServer.h"
#include "UpdateChecker.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace kalvento::test {

inline const QString manifestPath = QStringLiteral("/downloads/version.json");

// A ready Linux release of the given build, as the web site publishes it.
inline QByteArray readyManifest(const QByteArray& build, const QByteArray& version = "1.3.0")
{
    return R"({"platforms":{"linux":{"status":"ready","version":")" + version + R"(","build":)" + build +
           R"(}},"release_notes":"Faster sending."})";
}

// A checker of the given own build against a scripted web site, with preferences in a temporary file.
struct UpdateFixture {
    ScriptedServer web;
    QTemporaryDir dir;
    qint64 now = 1'700'000'000'000;

    QString settingsPath() const { return dir.filePath(QStringLiteral("prefs.ini")); }

    std::unique_ptr<UpdateChecker> checker(const QString& ownBuild = QStringLiteral("42"))
    {
        UpdateChecker::Options options;
        options.ownBuildNumber = ownBuild;
        options.settings = std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
        options.nowMs = [this] { return now; };
        return std::make_unique<UpdateChecker>(web.url(), std::move(options));
    }

    void offer(const QByteArray& manifest, int status = 200)
    {
        web.on("GET", manifestPath, ScriptedAnswer::raw(status, manifest, "application/json"));
    }

    int manifestRequests() const
    {
        int count = 0;
        for (const ReceivedRequest& request : web.requests())
            count += request.path == manifestPath ? 1 : 0;
        return count;
    }
};

} // namespace kalvento::test
