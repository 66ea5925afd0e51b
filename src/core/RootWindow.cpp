#include "RootWindow.h"

#include "AppServices.h"
#include "EnterPressesButtons.h"
#include "PasswordFieldAccessible.h"

#include <QQmlApplicationEngine>

namespace kalvento {

void loadRootWindow(QQmlApplicationEngine& engine, AppServices& services)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    EnterPressesButtons::installOnce();
    installPasswordFieldAccessible();
    // The root window hands the services on to every page it shows.
    engine.setInitialProperties({{QStringLiteral("services"), QVariant::fromValue(&services)}});
    // A language change relabels every visible text at once.
    services.localeState()->applyTo(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Kalvento/App/Main.qml")));
}

} // namespace kalvento
