#include "ActivityCenter.h"
#include "AppServices.h"
#include "BuildConfig.h"
#include "EmbeddedFonts.h"
#include "FileChooserTheme.h"
#include "LocaleState.h"
#include "LogRedaction.h"
#include "QmlModules.h"
#include "QuitOnTermination.h"
#include "RootWindow.h"
#include "SingleInstance.h"
#include "WindowState.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>

#include <cstdio>

namespace {

// The client's options; --help and --version come with the parser.
QCommandLineOption addClientOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Kalvento SMS gateway client"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption serviceUrl(QStringLiteral("service-url"),
                                  QStringLiteral("Talk to the service (and its web pages) at this root, "
                                                 "for example the local demo service."),
                                  QStringLiteral("url"));
    parser.addOption(serviceUrl);
    return serviceUrl;
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kalvento"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kalvento"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kalvento::build::version));
}

// --help and --version are answered with Qt Core alone, so that they work without a display (a
// terminal over ssh, a packager's check); the window's application would abort there. Command lines
// the parser does not accept on its own (Qt's window options) go on to the window's application.
void answerHelpOrVersionWithoutDisplay(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    addClientOptions(parser);
    const bool wanted = parser.parse(arguments) &&
                        (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")));
    if (!wanted)
        return;
    QCoreApplication core(argc, argv);
    nameApplication();
    parser.process(core); // prints the answer and exits
}

// The build's addresses, or all of them at one root given with --service-url or KALVENTO_SERVICE_URL.
std::optional<kalvento::ServiceEndpoints> endpointsFromArguments(const QGuiApplication& app)
{
    QCommandLineParser parser;
    const QCommandLineOption serviceUrl = addClientOptions(parser);
    parser.process(app);

    QString root = parser.value(serviceUrl);
    if (root.isEmpty())
        root = qEnvironmentVariable("KALVENTO_SERVICE_URL");
    QString refusal;
    const auto endpoints =
        kalvento::ServiceEndpoints::choose(kalvento::ServiceEndpoints::fromBuild(), root, &refusal);
    if (!endpoints)
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
    return endpoints;
}

// Whether the command line places the window itself (-geometry, -qwindowgeometry): then the kept state
// stays unused.
bool geometryGiven(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-qwindowgeometry" || arg == "--qwindowgeometry" || arg == "-geometry")
            return true;
    }
    return false;
}

// Gives the window its kept state now and keeps it again when the program ends.
void keepWindowState(QQuickWindow& window, kalvento::WindowState& state, bool restore)
{
    if (restore)
        state.restore(window);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window,
                     [&window, &state] { state.save(window); });
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything can log: no token or password ever reaches the terminal or the journal.
    kalvento::installLogRedaction();
    answerHelpOrVersionWithoutDisplay(argc, argv);
    const bool placedByCommandLine = geometryGiven(argc, argv);
    // The desktop's own file chooser where the session offers one; Qt reads the theme while building app.
    const bool portalTheme = kalvento::FileChooserTheme::selectBeforeApplication(argc, argv);
    QGuiApplication app(argc, argv);
    if (portalTheme)
        kalvento::FileChooserTheme::restoreEnvironment();
    nameApplication();
    // Ties the window to the installed launcher and its icon (Wayland, task bars, notifications).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kalvento::build::appId));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kalvento::build::appId)));
    const auto endpoints = endpointsFromArguments(app);
    if (!endpoints)
        return 2;
    // A second start brings the running window forward instead of opening another.
    kalvento::SingleInstance instance;
    if (!instance.claim())
        return 0;
    kalvento::quitOnTerminationSignals();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    kalvento::loadEmbeddedFonts();

    kalvento::AppServices services(kalvento::AppConfig{*endpoints, {}});

    QSettings settings;
    kalvento::WindowState windowState(settings);
    QQmlApplicationEngine engine;
    kalvento::loadRootWindow(engine, services);
    if (engine.rootObjects().isEmpty())
        return 1;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        keepWindowState(*window, windowState, !placedByCommandLine);
        QObject::connect(&instance, &kalvento::SingleInstance::activationRequested, window, [window] {
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->requestActivate();
        });
    }
    // However the program ends, exports and uploads stop without leaving half a file.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &services,
                     [&services] { kalvento::ActivityCenter::of(&services)->stopAll(); });
    return app.exec();
}
