// The yardstick for start-up: a bare Qt Quick Controls window in the Material style with one label,
// ending once its first frame has been drawn. Time it from outside (scripts/bench). With --rss it prints
// its resident memory at that frame, the yardstick for memory (bench_sections, bench_startup --rss).
#include "BenchResident.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        import QtQuick.Controls.Material
        ApplicationWindow {
            width: 1200; height: 800; visible: true
            Material.theme: Material.Light
            Label { anchors.centerIn: parent; text: "Kalvento" }
        })");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // For memory, the figure once the first frame is on screen and the window has settled.
    if (QCoreApplication::arguments().contains(QStringLiteral("--rss"))) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [&] {
                QTimer::singleShot(500, &app, [&] {
                    QTextStream(stdout) << "resident-kb " << kalvento::bench::residentKb() << Qt::endl;
                    QGuiApplication::quit();
                });
            },
            Qt::SingleShotConnection);
    } else {
        QObject::connect(window, &QQuickWindow::afterAnimating, &app,
                         [&] { QTimer::singleShot(0, &app, &QGuiApplication::quit); });
    }
    QTimer::singleShot(30000, &app, [] { std::exit(2); });
    return app.exec();
}
