# A Debian package of the installed files: cpack -G DEB in a (release) build folder.
# Library dependencies come from dpkg-shlibdeps; the Qt platform plugins are loaded at
# run time, so they are named here.
set(CPACK_PACKAGE_NAME zerv-dialog-editor)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Debian keeps a package's licence as /usr/share/doc/<package>/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME} RENAME copyright)
set(CPACK_PACKAGE_VENDOR "Zerv Dialog Editor maintainers")
set(CPACK_PACKAGE_CONTACT "Zerv Dialog Editor maintainers <zerv-dialog-editor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the dialog tag files of the game")
set(CPACK_PACKAGE_DESCRIPTION "Opens the binary dialog tag files ('zerv' and 'zrv2') that \
describe the game's dialog boxes, draws their controls on a canvas and saves them back. Comes \
with zervtag, which converts them to JSON and back, checks, draws and compares them.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-gtk-platformtheme")

include(CPack)
