// The update manifest: an offer is made only for a newer build, to every older program as well, with
// the download address it was given. Input: the program's own build on the first line, then the manifest.

#include "FuzzSupport.h"
#include "UpdateChecker.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

using namespace kalvento;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList fields = fuzz::leadingLines(fuzz::bytesOf(data, size), 2);
    const qint64 ownBuild = UpdateChecker::parseBuildNumber(QString::fromUtf8(fields[0]));
    const QJsonDocument manifest = QJsonDocument::fromJson(fields[1]);
    const QUrl download(QStringLiteral("https://kalvento.com/indir"));

    const auto offer = UpdateChecker::offerFrom(manifest, ownBuild, download);
    if (!offer)
        return 0;
    FUZZ_CHECK(offer->downloadUrl == download);
    FUZZ_CHECK(!offer->version.trimmed().isEmpty());
    const QJsonObject release = manifest.object()
                                    .value(QLatin1String("platforms"))
                                    .toObject()
                                    .value(QLatin1String("linux"))
                                    .toObject();
    FUZZ_CHECK(release.value(QLatin1String("status")) == QJsonValue(QStringLiteral("ready")));
    // Newer than this program, so also newer than any older one; never offered to itself.
    FUZZ_CHECK(ownBuild < std::numeric_limits<qint64>::max());
    if (ownBuild > std::numeric_limits<qint64>::min())
        FUZZ_CHECK(UpdateChecker::offerFrom(manifest, ownBuild - 1, download).has_value());
    FUZZ_CHECK(!UpdateChecker::offerFrom(manifest, std::numeric_limits<qint64>::max(), download));
    return 0;
}
