// Start-up to the login window, as a whole process: the program's window with every QML module, an
// empty credential store (so the splash page goes straight to the login page), and an exit as soon as
// the login page has been drawn. Time it from outside (scripts/bench); compare with bench_bare_window.
#include "AppServices.h"
#include "EmbeddedFonts.h"
#include "QmlModules.h"
#include "RootWindow.h"
#include "SecureStore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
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

    kalvento::AppServices services(kalvento::AppConfig{kalvento::ServiceEndpoints::fromBuild(),
                                                       [] { return std::make_shared<EmptyStore>(); }});
    QQmlApplicationEngine engine;
    kalvento::loadRootWindow(engine, services);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // The first frame drawn while the login page is the current page ends the run.
    QObject::connect(window, &QQuickWindow::afterAnimating, &app, [&] {
        if (services.navigator()->currentPage() == kalvento::Navigator::loginPage())
            QTimer::singleShot(0, &app, &QGuiApplication::quit);
    });
    QTimer::singleShot(30000, &app, [] { std::exit(2); });
    return app.exec();
}
