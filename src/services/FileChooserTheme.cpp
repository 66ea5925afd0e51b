/*
 * Decides before the application object exists whether to select the portal's platform theme.
 * selectBeforeApplication passes the user's environment and arguments to choose, which asks the
 * bus through a callback only when neither names a theme. The probe uses a temporary private
 * connection, and a positive answer is put into the environment for Qt to read. restoreEnvironment
 * later takes it out again.
 */
#include "FileChooserTheme.h"

#include <QDBusMessage>

namespace kalvento {

namespace {
constexpr const char* themeVariable = "QT_QPA_PLATFORMTHEME";
const QString probeConnection = QStringLiteral("kalvento-file-chooser-probe");

bool answered(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs)
{
    return bus.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}
} // namespace

const QString FileChooserTheme::portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString FileChooserTheme::portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString FileChooserTheme::fileChooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");

QByteArray FileChooserTheme::choose(const QByteArray& userTheme, const QByteArrayList& arguments,
                                    const std::function<bool()>& fileChooserOnBus)
{
    if (!userTheme.isEmpty())
        return {};
    // Both spellings count, with the value attached by "=" or given as the next argument; in the
    // second case the option's name alone is enough to decide.
    for (const QByteArray& argument : arguments) {
        if (argument == "-platformtheme" || argument == "--platformtheme" ||
            argument.startsWith("-platformtheme=") || argument.startsWith("--platformtheme="))
            return {};
    }
    return fileChooserOnBus() ? QByteArray(portalTheme) : QByteArray();
}

bool FileChooserTheme::fileChooserOn(const QDBusConnection& bus, int timeoutMs)
{
    if (!bus.isConnected())
        return false;
    // Only a portal that already runs: starting one on demand would hold the window back.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << portalService;
    const QDBusMessage owner = bus.call(hasOwner, QDBus::Block, timeoutMs);
    // An answer without arguments yields an invalid value, which reads as false.
    if (owner.type() != QDBusMessage::ReplyMessage || !owner.arguments().value(0).toBool())
        return false;
    // A portal without a file chooser back end does not offer the interface, so its version fails.
    QDBusMessage version = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    version << fileChooserInterface << QStringLiteral("version");
    // The version number itself doesn't matter, only that a proper reply came. Together the two
    // calls wait at most twice timeoutMs, 500 ms with probeTimeoutMs.
    return answered(bus, version, timeoutMs);
}

bool FileChooserTheme::selectBeforeApplication(int argc, char* argv[])
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    // An unset variable and an empty one look the same here, and both leave the choice open.
    const QByteArray theme = choose(qgetenv(themeVariable), arguments, [] {
        // A connection of its own, closed again: the application's session bus is made later, by
        // the application, as usual.
        bool offered = false;
        {
            const QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, probeConnection);
            offered = fileChooserOn(bus, probeTimeoutMs);
        }
        // Called after the inner block has ended, so that no connection object still refers to the
        // name being removed.
        QDBusConnection::disconnectFromBus(probeConnection);
        return offered;
    });
    if (theme.isEmpty())
        return false;
    qputenv(themeVariable, theme);
    return true;
}

void FileChooserTheme::restoreEnvironment()
{
    // Removing the variable is enough, since it was unset or empty when the theme was selected.
    // Call it only if selectBeforeApplication returned true; otherwise it would remove a theme the
    // user set.
    qunsetenv(themeVariable);
}

} // namespace kalvento
