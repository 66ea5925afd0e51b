// The message history with 10 000 rows: a local HTTP server answers GET /v1/sms with pages of 30
// generated messages, the real screen (MessagesScreen.qml with its controller and the real client)
// loads them page after page in a window, and the figures are printed: the process's resident memory
// growth per 1 000 rows, the time to append a page (request, reading, rows and delegates), and the
// time to draw a frame while the list scrolls through all rows. Figures only; nothing passes or fails.
#include "AppServices.h"
#include "EmbeddedFonts.h"
#include "LocaleState.h"
#include "MessagesController.h"
#include "QmlModules.h"
#include "SecureStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int totalRows = 10000;
constexpr int pageSize = 30;

class EmptyStore : public kalvento::SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    QCoro::Task<void> write(QString, QString) override { co_return; }
    QCoro::Task<void> remove(QString) override { co_return; }
};

// Resident set size of this process in kB.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// One page of generated messages below the cursor (an offset), newest first.
QJsonObject historyPage(int offset)
{
    QJsonArray rows;
    const int end = std::min(offset + pageSize, totalRows);
    for (int i = offset; i < end; ++i) {
        const int id = totalRows - i;
        rows.append(QJsonObject{
            {"id", id},
            {"originator", "KALVENTO"},
            {"body", QStringLiteral("Sayın müşterimiz, %1 numaralı siparişiniz kargoya verildi. Takip için "
                                    "web sitemizi ziyaret edebilirsiniz.")
                         .arg(id)},
            {"status", i % 7 == 0 ? "failed" : "delivered"},
            {"parts_count", 2},
            {"encoding", "UCS2"},
            {"recipients_count", 1 + i % 5},
            {"recipients_sample", QJsonArray{"905321112233"}},
            {"created_at", QDateTime::currentDateTimeUtc().addSecs(-60 * i).toString(Qt::ISODateWithMs)}});
    }
    const QJsonValue next = end < totalRows ? QJsonValue(QString::number(end)) : QJsonValue();
    return {{"data", rows}, {"meta", QJsonObject{{"next_cursor", next}}}};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    kalvento::loadEmbeddedFonts();

    QHttpServer server;
    server.route("/v1/sms", [](const QHttpServerRequest& request) {
        return QHttpServerResponse(historyPage(request.query().queryItemValue("cursor").toInt()));
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    if (port == 0)
        return 1;

    kalvento::AppServices services(kalvento::AppConfig{
        kalvento::ServiceEndpoints::withServiceRoot(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port))),
        [] { return std::make_shared<EmptyStore>(); }});
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("services"), QVariant::fromValue(&services)}});
    services.localeState()->applyTo(view.engine());
    view.resize(1200, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/Kalvento/Messaging/MessagesScreen.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;

    auto* controller =
        view.rootObject()->findChild<kalvento::MessagesController*>(QStringLiteral("messagesController"));
    auto* list = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("messagesList"));
    kalvento::PagedListModel* rows = controller->messages();
    if (!QTest::qWaitFor([&] { return rows->count() > 0 && !rows->loading(); }, 10000))
        return 1;

    const long startKb = residentKb();
    const int startRows = rows->count();
    QList<double> appendMs;
    while (rows->hasMore()) {
        const int before = rows->count();
        QElapsedTimer timer;
        timer.start();
        rows->loadMore();
        if (!QTest::qWaitFor([&] { return rows->count() > before && !rows->loadingMore(); }, 10000))
            return 1;
        appendMs.append(double(timer.nsecsElapsed()) / 1e6);
    }
    QTest::qWait(200);
    const long endKb = residentKb();

    // Scroll through every row in steps of one screen, one frame each.
    QList<double> frameMs;
    const qreal end = list->property("contentHeight").toReal() - list->height();
    for (qreal y = 0; y < end; y += list->height()) {
        QElapsedTimer timer;
        timer.start();
        list->setProperty("contentY", y);
        view.grabWindow(); // renders one frame with the delegates of the new position
        frameMs.append(double(timer.nsecsElapsed()) / 1e6);
    }

    const double perThousandKb = double(endKb - startKb) * 1000.0 / (rows->count() - startRows);
    std::printf("rows loaded:                  %d\n", rows->count());
    std::printf("resident memory growth:       %.0f kB per 1000 rows (%ld kB -> %ld kB)\n", perThousandKb,
                startKb, endKb);
    std::printf("append a page of %d:          median %.2f ms, max %.2f ms (%lld pages)\n", pageSize,
                median(appendMs), *std::max_element(appendMs.begin(), appendMs.end()),
                qlonglong(appendMs.size()));
    std::printf("frame while scrolling:        median %.2f ms, max %.2f ms (%lld screens)\n", median(frameMs),
                *std::max_element(frameMs.begin(), frameMs.end()), qlonglong(frameMs.size()));
    return 0;
}
