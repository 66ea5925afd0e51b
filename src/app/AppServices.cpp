/*
 * Gives QML the one instance set from C++ and creates the navigator and snack bar host on first
 * use. setInstance() must run before the engine calls create().
 */
#include "AppServices.h"

#include <QQmlEngine>

namespace kalvento {

namespace {
AppServices* g_instance = nullptr;
}

AppServices::AppServices(QObject* parent) : QObject(parent) {}
AppServices::~AppServices() = default;

void AppServices::setInstance(AppServices* services) { g_instance = services; }

AppServices* AppServices::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT(g_instance);
    // Otherwise the engine would take ownership of the singleton and delete it.
    QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

Navigator* AppServices::navigator()
{
    if (!_navigator)
        _navigator = new Navigator(this);
    return _navigator;
}

SnackBarHost* AppServices::snackBarHost()
{
    if (!_snackBarHost)
        _snackBarHost = new SnackBarHost(this);
    return _snackBarHost;
}

void AppServices::start() { navigator()->replaceAll(Navigator::splashPage()); }

} // namespace kalvento
