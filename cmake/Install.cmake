# Installs the program like any Linux desktop program and packages it for Debian
# (`tools/package`).
include(GNUInstallDirs)

set(NUVOMART_APP_ID "org.nuvomart.Nuvomart")
set(_desktop "${PROJECT_SOURCE_DIR}/resources/desktop")

install(TARGETS nuvomart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds its modules at the same place beside its own folder.
install(TARGETS nuvomart_ftp nuvomart_zip nuvomart_camera nuvomart_position
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/nuvomart)
install(FILES "${_desktop}/${NUVOMART_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${_desktop}/${NUVOMART_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/nuvo.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${NUVOMART_APP_ID}.svg)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "nuvomart")
set(CPACK_PACKAGE_VENDOR "nuvomart")
set(CPACK_PACKAGE_CONTACT "nuvomart developers <dev@nuvomart.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Order from small stores and keep their records")
set(CPACK_PACKAGE_DESCRIPTION
    "Customers pick a store from a shared directory, fill a cart and send the order to the\n"
    "store's folder on the stores' FTP server; owners send records and open reports.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Run-time needs that no library link shows: Arabic glyphs, Qt's own Arabic texts,
# the window system plugins and the drawing of the SVG icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, qt6-translations-l10n, qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_COMPRESSION_TYPE "gzip")
include(CPack)
