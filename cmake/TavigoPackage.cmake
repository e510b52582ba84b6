# The Debian package made by `cpack -G DEB` from the install layout. The libraries it links are found
# by dpkg-shlibdeps; the desktop and icon caches are refreshed by the dpkg triggers of the packages
# that own them, so the package has no maintainer scripts.

set(TAVIGO_PACKAGE_MAINTAINER "Kelvane <tavigo@kelvane.invalid>" CACHE STRING "Maintainer of the .deb")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavigo)
set(CPACK_PACKAGE_VENDOR Kelvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tray utility that keeps the desktop awake")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavigo keeps a Linux desktop awake. A keep-awake session holds the system's
sleep inhibitors according to its power policy and ends after a duration, at a
clock time, when a watched application quits, when a watched file settles or
when the battery falls to a floor, or runs until stopped. Battery and thermal
guards end any session early; automation rules start and end sessions from
sampled system conditions. It runs from the tray, global shortcuts, tavigo:
links and the tavigo command, which also has a headless mode and a systemd
user unit.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVIGO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Closed-display mode installs its root guard through pkexec and runs it through sudo; the Qt
# platform plugins and the sound libraries (libcanberra for the session sounds, libpulse for reading
# whether sound plays) are opened at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "sudo, pkexec, qt6-qpa-plugins, libcanberra0 (>= 0.2), libpulse0 (>= 0.99.1)")
# The sounds the app plays at a session's start and end.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/TavigoPackageFiles.cmake.in TavigoPackageFiles.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/TavigoPackageFiles.cmake)

include(CPack)
