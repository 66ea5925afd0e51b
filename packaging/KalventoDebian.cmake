# Two Debian packages: the client, and the demo service on its own. dpkg-shlibdeps computes what the
# binaries link; the QML modules and the SQLite driver are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvento)
set(CPACK_PACKAGE_VENDOR Kalvento)
set(CPACK_PACKAGE_CONTACT "Kalvento <support@kalvento.com>")
set(CPACK_PACKAGE_VERSION ${KALVENTO_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${KALVENTO_WEB_BASE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL client demo)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The rules are in the install step; the packages carry the stripped programs.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_CLIENT_PACKAGE_NAME kalvento)
string(CONCAT CPACK_COMPONENT_CLIENT_DESCRIPTION
    "Desktop client of the Kalvento SMS gateway service\n"
    "Send SMS and bulk campaigns, follow the message history, contacts, WhatsApp and Telegram\n"
    "messages, reports, balance and credit purchases of a Kalvento account.")
string(JOIN ", " client_runtime_modules
  qml6-module-qtqml
  qml6-module-qtqml-workerscript
  qml6-module-qtquick
  qml6-module-qtquick-controls
  qml6-module-qtquick-templates
  qml6-module-qtquick-layouts
  qml6-module-qtquick-window
  qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel
  # The desktop's own file chooser through the XDG desktop portal, selected at start when it runs.
  qt6-xdgdesktopportal-platformtheme)
set(CPACK_DEBIAN_CLIENT_PACKAGE_DEPENDS ${client_runtime_modules})
# The session token lives in the desktop keyring; without a Secret Service the client keeps no session.
set(CPACK_DEBIAN_CLIENT_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager, qt6-translations-l10n")
set(CPACK_DEBIAN_CLIENT_PACKAGE_SUGGESTS kalvento-demo-service)

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME kalvento-demo-service)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION net)
string(CONCAT CPACK_COMPONENT_DEMO_DESCRIPTION
    "Local stand-in for the Kalvento SMS gateway service\n"
    "Speaks the service's REST interface on loopback with seeded demo data, so that the Kalvento\n"
    "client can be tried end to end without an account.")
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS libqt6sql6-sqlite)

include(CPack)
