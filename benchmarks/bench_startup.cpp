// Start-up to the login window, as a whole process: the program's window with every QML module, an
// empty credential store (so the splash page goes straight to the login page), and an exit as soon as
// the login page has been drawn. Time it from outside (scripts/bench); compare with bench_bare_window.
// With --dashboard PORT the program starts on a stored session (its token read from standard input)
// against the demo service on that port, and the run ends at the first frame after the dashboard has
// its first answer: the time a signed-in user waits. --rss prints the resident memory at that frame.
#include "AppServices.h"
#include "BenchSession.h"
#include "EmbeddedFonts.h"
#include "QmlModules.h"
#include "RootWindow.h"
#include "SecureStore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

namespace {
class EmptyStore : public kalvento::SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    QCoro::Task<void> write(QString, QString) override { co_return; }
    QCoro::Task<void> remove(QString) override { co_return; }
};
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    kalvento::loadEmbeddedFonts();

    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype dashboardAt = arguments.indexOf(QStringLiteral("--dashboard"));
    const bool printResident = arguments.contains(QStringLiteral("--rss"));
    std::unique_ptr<kalvento::AppServices> services;
    if (dashboardAt >= 0) {
        const quint16 port = quint16(arguments.value(dashboardAt + 1).toUInt());
        const QString token = QTextStream(stdin).readLine().trimmed();
        if (port == 0 || token.isEmpty())
            return 2;
        services = kalvento::bench::servicesWithSession(kalvento::bench::serviceRoot(port), token);
    } else {
        services = std::make_unique<kalvento::AppServices>(kalvento::AppConfig{
            kalvento::ServiceEndpoints::fromBuild(), [] { return std::make_shared<EmptyStore>(); }});
    }
    QQmlApplicationEngine engine;
    kalvento::loadRootWindow(engine, *services);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // The first frame drawn while the awaited page is shown ends the run.
    const auto reached = [&] {
        if (dashboardAt < 0)
            return services->navigator()->currentPage() == kalvento::Navigator::loginPage();
        return services->navigator()->currentPage() == kalvento::Navigator::shellPage() &&
               kalvento::bench::screenSettled(window);
    };
    bool done = false;
    QObject::connect(window, &QQuickWindow::afterAnimating, &app, [&] {
        if (done || !reached())
            return;
        done = true;
        if (!printResident) {
            QTimer::singleShot(0, &app, &QGuiApplication::quit);
            return;
        }
        // For memory, as bench_bare_window measures: once that frame is on screen and the window has settled.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [&] {
                QTimer::singleShot(500, &app, [&] {
                    QTextStream(stdout) << "resident-kb " << kalvento::bench::residentKb() << Qt::endl;
                    QGuiApplication::quit();
                });
            },
            Qt::SingleShotConnection);
    });
    QTimer::singleShot(30000, &app, [] { std::exit(2); });
    return app.exec();
}
