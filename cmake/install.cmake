# Installation and packaging.
include(GNUInstallDirs)
install(TARGETS dravik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
