#include "AppServices.h"
#include "BuildConfig.h"
#include "EmbeddedFonts.h"
#include "LocaleState.h"
#include "LogRedaction.h"
#include "QmlModules.h"
#include "RootWindow.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <cstdio>

namespace {

// The build's addresses, or all of them at one root given with --service-url or KALVENTO_SERVICE_URL.
std::optional<kalvento::ServiceEndpoints> endpointsFromArguments(const QGuiApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kalvento SMS gateway client"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption serviceUrl(QStringLiteral("service-url"),
                                  QStringLiteral("Talk to the service (and its web pages) at this root, "
                                                 "for example the local demo service."),
                                  QStringLiteral("url"));
    parser.addOption(serviceUrl);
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

} // namespace

int main(int argc, char* argv[])
{
    // Before anything can log: no token or password ever reaches the terminal or the journal.
    kalvento::installLogRedaction();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kalvento"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kalvento"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(kalvento::build::version));
    const auto endpoints = endpointsFromArguments(app);
    if (!endpoints)
        return 2;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    kalvento::loadEmbeddedFonts();

    kalvento::AppServices services(kalvento::AppConfig{*endpoints, {}});

    QQmlApplicationEngine engine;
    kalvento::loadRootWindow(engine, services);
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
