/*
 * Parses the options, starts the demo service and runs the Qt event loop until it is told to quit.
 * The exit status is 1 when the service fails to start, and otherwise that of the option parsing
 * or the event loop.
 */
#include "DemoService.h"
#include "QuitOnTermination.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace kalvento::demo;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalvento-demo-service"));

    QString message;
    bool isError = false;
    const auto options = parseDemoOptions(QCoreApplication::arguments(), &message, &isError);
    // Having no options is not always a failure: a message that is not an error goes to stdout
    // with status 0.
    if (!options) {
        QTextStream(isError ? stderr : stdout) << message << Qt::endl;
        return isError ? 2 : 0;
    }

    // `kill`, Ctrl+C and scripts/run's exit end the loop, and the service closes its database.
    kalvento::quitOnTerminationSignals();
    DemoService service(*options);
    QString error;
    if (!service.start(&error)) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }
    service.printLine(QStringLiteral("listening on http://127.0.0.1:%1").arg(service.port()));
    return app.exec();
}
