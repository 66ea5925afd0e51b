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
# Debian's limit for the summary and each line of the long description is 80 columns.
string(CONCAT CPACK_COMPONENT_CLIENT_DESCRIPTION
    "Desktop client of the Kalvento SMS gateway service\n"
    "Send SMS and bulk campaigns, and follow the message history, contacts,\n"
    "WhatsApp and Telegram messages, reports, balance and credit purchases of\n"
    "a Kalvento account.")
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
    "Speaks the service's REST interface on loopback with seeded demo data, so\n"
    "that the Kalvento client can be tried end to end without an account.")
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS libqt6sql6-sqlite)

# What Debian wants beside the programs: a machine-readable copyright file (the client's also covers the
# fonts built into it), the packaging's changelog and a manual page for each program, both compressed
# with `gzip -n` so that the packages are reproducible.
set(debian_in ${CMAKE_CURRENT_SOURCE_DIR}/debian)
set(debian_out ${CMAKE_CURRENT_BINARY_DIR}/debian)
file(READ ${debian_in}/project.copyright project_copyright)
file(READ ${debian_in}/fonts.copyright fonts_copyright)
file(CONFIGURE OUTPUT ${debian_out}/client/copyright CONTENT "${project_copyright}${fonts_copyright}")
file(CONFIGURE OUTPUT ${debian_out}/demo/copyright CONTENT "${project_copyright}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${debian_in}/project.copyright ${debian_in}/fonts.copyright)

set(KALVENTO_DEBIAN_VERSION ${KALVENTO_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
execute_process(COMMAND env LC_ALL=C date -u -R -d "${KALVENTO_RELEASE_DATE} 12:00 UTC"
                OUTPUT_VARIABLE KALVENTO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${debian_in}/changelog.in ${debian_out}/changelog.Debian @ONLY)
configure_file(man/kalvento.1 ${CMAKE_CURRENT_BINARY_DIR}/man/kalvento.1 @ONLY)
configure_file(man/kalvento-demo-service.1 ${CMAKE_CURRENT_BINARY_DIR}/man/kalvento-demo-service.1 @ONLY)

find_program(GZIP gzip REQUIRED)
set(debian_docs)
foreach(file ${debian_out}/changelog.Debian ${CMAKE_CURRENT_BINARY_DIR}/man/kalvento.1
             ${CMAKE_CURRENT_BINARY_DIR}/man/kalvento-demo-service.1)
  cmake_path(GET file PARENT_PATH dir)
  cmake_path(GET file FILENAME name)
  add_custom_command(OUTPUT ${file}.gz COMMAND ${GZIP} -n -9 -f -k ${name} WORKING_DIRECTORY ${dir}
                     DEPENDS ${file} VERBATIM)
  list(APPEND debian_docs ${file}.gz)
endforeach()
add_custom_target(kalvento_debian_docs ALL DEPENDS ${debian_docs})

install(FILES ${debian_out}/client/copyright ${debian_out}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalvento COMPONENT client)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/kalvento.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT client)
install(FILES ${debian_out}/demo/copyright ${debian_out}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalvento-demo-service COMPONENT demo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/kalvento-demo-service.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT demo)
# Stripping keeps the compiler's .comment section; Debian's own packages drop it as well.
foreach(program client:${CMAKE_INSTALL_BINDIR}/kalvento demo:${CMAKE_INSTALL_BINDIR}/kalvento-demo-service
                demo:${KALVENTO_XLS_READER_DIR}/kalvento-xls-reader)
  string(REPLACE ":" ";" program ${program})
  list(GET program 0 component)
  list(GET program 1 path)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\" COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT ${component})
endforeach()
install(FILES ${debian_in}/kalvento.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME kalvento COMPONENT client)
install(FILES ${debian_in}/kalvento-demo-service.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kalvento-demo-service COMPONENT demo)

include(CPack)
