# The Debian package: `cpack -G DEB` in the build folder makes vardek_<version>_amd64.deb.
# The executable goes to lib/vardek and runs from the operator's working folder, where the
# command `vardek` on the PATH (packaging/vardek.sh) copies it beside the data; the sample data
# it lays out there comes from share/vardek/demo.
include(GNUInstallDirs)

set(VARDEK_BALICEK ${PROJECT_SOURCE_DIR}/packaging)
set(VARDEK_ID cz.vardek.Vardek)

configure_file(${VARDEK_BALICEK}/${VARDEK_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${VARDEK_ID}.metainfo.xml @ONLY)
configure_file(${VARDEK_BALICEK}/vardek.1.in ${CMAKE_BINARY_DIR}/packaging/vardek.1 @ONLY)
# Debian keeps man pages compressed, reproducibly (no name or time inside).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/vardek.1.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k ${CMAKE_BINARY_DIR}/packaging/vardek.1
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/vardek.1 ${VARDEK_BALICEK}/vardek.1.in
    COMMENT "Compressing the man page")
add_custom_target(vardek_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/vardek.1.gz)

install(TARGETS vardek DESTINATION ${CMAKE_INSTALL_LIBDIR}/vardek)
install(TARGETS vardek-barcode vardek-evidence DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${VARDEK_BALICEK}/vardek.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME vardek)
# Its empty folders (Uloziste/Kody) travel as folders, without the files that keep them in git.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vardek/demo
        PATTERN .keep EXCLUDE)
install(FILES ${VARDEK_BALICEK}/${VARDEK_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VARDEK_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VARDEK_BALICEK}/${VARDEK_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/packaging/vardek.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vardek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Vardek)
set(CPACK_PACKAGE_CONTACT "Vardek <${VARDEK_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "příprava a tisk logistických etiket GS1 (SSCC) a jejich evidence")
set(CPACK_PACKAGE_DESCRIPTION
    "Vardek prepares and prints GS1 logistic labels with SSCC and GS1-128 barcodes in the\n"
    "dispatch office of a food producer and keeps a sealed register of the printed units.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vardek)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VARDEK_WEB})
# The libraries the executables link (Qt 6 WebEngine and Widgets, libcups, ZXing) are found by
# dpkg-shlibdeps, and Qt WebEngine's own declaration adds Chromium's helper process; what the
# program loads at run time is named here: the platform plugins, and the fonts whose metrics the
# label templates were laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, xdg-utils")
include(CPack)
