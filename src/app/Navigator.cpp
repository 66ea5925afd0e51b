/*
 * Turns page changes asked for in C++ or QML into signals; whoever handles them alters the real
 * stack. Both replace methods record the page before they emit, so a handler already reads the new
 * currentPage. Callbacks that need a drawn page queue here until frameDrawn runs them.
 */
#include "Navigator.h"

namespace kalvento {

QString Navigator::splashPage()
{
    return QStringLiteral("qrc:/Kalvento/SignIn/SplashScreen.qml");
}
QString Navigator::loginPage()
{
    return QStringLiteral("qrc:/Kalvento/SignIn/LoginScreen.qml");
}
QString Navigator::twoFactorPage()
{
    return QStringLiteral("qrc:/Kalvento/SignIn/TwoFactorScreen.qml");
}
QString Navigator::kvkkConsentPage()
{
    return QStringLiteral("qrc:/Kalvento/SignIn/KvkkConsentScreen.qml");
}
QString Navigator::shellPage()
{
    return QStringLiteral("qrc:/Kalvento/App/AppShell.qml");
}

QString Navigator::pageForRoute(const QString& route)
{
    // Any other route gives an empty address, which replaceAllNamed drops without a signal.
    return route == QLatin1String("/login") ? loginPage() : QString();
}

void Navigator::replaceTop(const QString& page, const QVariantMap& properties)
{
    setCurrent(page);
    emit replaceTopRequested(page, properties);
}

void Navigator::replaceAll(const QString& page, const QVariantMap& properties)
{
    ++_replaceAllCount;
    setCurrent(page);
    emit replaceAllRequested(page, properties);
}

void Navigator::replaceAllNamed(const QString& route)
{
    const QString page = pageForRoute(route);
    if (!page.isEmpty())
        replaceAll(page);
}

void Navigator::afterPageShown(std::function<void()> callback)
{
    _afterShown.push_back(std::move(callback));
    if (_afterShown.size() == 1)
        emit waitingForFrameChanged();
}

void Navigator::frameDrawn()
{
    if (_afterShown.empty())
        return;
    // The queue is emptied before anything runs, so a callback that calls afterPageShown again
    // starts a new wait instead of growing the container this loop walks.
    auto callbacks = std::move(_afterShown);
    _afterShown.clear();
    emit waitingForFrameChanged();
    for (auto& callback : callbacks)
        callback();
}

void Navigator::setCurrent(const QString& page)
{
    if (_currentPage == page)
        return;
    _currentPage = page;
    emit currentPageChanged();
}

} // namespace kalvento
