#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDBusConnection>

#include <functional>

namespace kalvento {

// Picks the platform theme the program starts with, so that opening or saving a file shows the
// desktop's own file chooser (through the XDG desktop portal) where the session offers one. A theme
// the user chose (QT_QPA_PLATFORMTHEME, -platformtheme) is kept; without a portal, Qt's own choice
// and its own dialog stay. Qt reads the theme once, while the application object is built, so this
// runs before there is one.
class FileChooserTheme {
public:
    static constexpr const char* portalTheme = "xdgdesktopportal";
    // How long the start waits for each answer of the bus: a running portal answers at once.
    static constexpr int probeTimeoutMs = 250;

    // The theme to select, or empty to leave Qt's choice. The bus is asked only when the user named
    // no theme of their own.
    static QByteArray choose(const QByteArray& userTheme, const QByteArrayList& arguments,
                             const std::function<bool()>& fileChooserOnBus);

    // Whether the portal's file chooser answers on the bus, each call waiting at most timeoutMs.
    static bool fileChooserOn(const QDBusConnection& bus, int timeoutMs);

    // Chooses for this process and selects the theme for the application about to be built. Returns
    // whether it did; then call restoreEnvironment() once the application exists.
    static bool selectBeforeApplication(int argc, char* argv[]);
    // Programs started later (a browser, a file manager) get the user's environment, not our choice.
    static void restoreEnvironment();

    static const QString portalService;
    static const QString portalPath;
    static const QString fileChooserInterface;
};

} // namespace kalvento
