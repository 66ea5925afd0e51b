/*
 * Keeps a list of page addresses as the model of the window's stack and emits a request signal for
 * the view to carry out. The list changes first, then currentPageChanged, then the request, so
 * handlers read the new state. Callbacks waiting for a drawn frame are kept separately and run
 * from frameDrawn().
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
    // An unknown route gives an empty string, which replaceAllNamed() treats as nothing to do.
    return route == QLatin1String("/login") ? loginPage() : QString();
}

void Navigator::replaceTop(const QString& page, const QVariantMap& properties)
{
    // On an empty stack there is no top to replace, so the page becomes the first one.
    if (_pages.isEmpty())
        _pages.append(page);
    else
        _pages.last() = page;
    emit currentPageChanged();
    emit replaceTopRequested(page, properties);
}

void Navigator::replaceAll(const QString& page, const QVariantMap& properties)
{
    ++_replaceAllCount;
    _pages = {page};
    emit currentPageChanged();
    emit replaceAllRequested(page, properties);
}

void Navigator::push(const QString& page, const QVariantMap& properties)
{
    _pages.append(page);
    emit currentPageChanged();
    emit pushRequested(page, properties);
}

void Navigator::back()
{
    if (!canGoBack())
        return;
    _pages.removeLast();
    emit currentPageChanged();
    emit backRequested();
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
    // Only the step from none to one changes waitingForFrame; a second callback finds a size of 2
    // and stays silent.
    if (_afterShown.size() == 1)
        emit waitingForFrameChanged();
}

void Navigator::frameDrawn()
{
    if (_afterShown.empty())
        return;
    // The list is taken over and emptied before any callback runs, so a callback that registers
    // another one makes it wait for the next frame instead of altering the list being walked.
    auto callbacks = std::move(_afterShown);
    _afterShown.clear();
    emit waitingForFrameChanged();
    for (auto& callback : callbacks)
        callback();
}

} // namespace kalvento
