# Installation and packaging.
#
#   cmake --install build/release --prefix ~/.local    the program and its manual page
#   cpack -G DEB (in the build directory)                a Debian package of the same
include(GNUInstallDirs)
install(TARGETS dravik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/dravik.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package. The package installs under /usr; its library dependencies
# (libc6, libstdc++6, libgcc-s1) are found by dpkg-shlibdeps from dpkg-dev.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravik)
set(CPACK_PACKAGE_VENDOR "dravik developers")
set(CPACK_PACKAGE_CONTACT "dravik developers <dravik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "dravik reads an SVG drawing of dots, one <circle> element a line as
stippling tools write them, and writes positions.tsp: a TSPLIB problem
whose nodes are the dots' centres. A TSP solver's tour through them is
the one continuous line of a TSP art drawing.")
include(CPack)
