# `cpack -G DEB` in the build folder makes linkmere_<version>_<arch>.deb from
# the install rules (LinkmereInstall.cmake).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linkmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Linkmere developers")
set(CPACK_PACKAGE_CONTACT "The Linkmere developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns your Internet Favorites into one HTML page of links")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Linkmere reads a favourites folder tree of Internet Shortcut files (*.url)"
  "and writes one HTML page of links: a section for each chosen folder, nested"
  "lists for its subfolders, filters by the type of link, and where the links"
  "open. Its choices are remembered between runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Linkmere developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The architecture is left to CPack, which asks dpkg --print-architecture.

# The dependencies come from the shared libraries the program links, through
# dpkg-shlibdeps, so they follow whatever Qt the package was built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Three more that no linked library reveals, added on purpose: the window is
# laid out in Arial's metrics, which Liberation Sans matches; Qt draws the
# window's SVG icon through a plugin it loads at run time, which Debian ships
# in the package of the Qt SVG library; and SQLite, for Firefox's bookmarks,
# is loaded only by the runs that read them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6, libsqlite3-0")

include(CPack)
