# Installation and packaging.
#
#   cmake --install build/release --prefix ~/.local    the programs, their pages, the licence
#   cpack -G DEB (in the build directory)                a Debian package of the same
include(GNUInstallDirs)
find_program(DRAVIK_GZIP gzip REQUIRED)

# Compresses source (a path below the source directory) into the build
# directory's share/ as Debian wants it: gzip -9n, with neither the file's
# name nor its time in the header, so every build gives the same bytes.
# Sets the variable named by result to the path of the .gz file.
function(dravik_compressed_file source result)
    get_filename_component(name "${source}" NAME)
    set(copy "${PROJECT_BINARY_DIR}/share/${name}")
    add_custom_command(OUTPUT "${copy}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/${source}" "${copy}"
        COMMAND ${DRAVIK_GZIP} -9nf "${copy}"
        DEPENDS "${PROJECT_SOURCE_DIR}/${source}"
        COMMENT "Compressing ${source}"
        VERBATIM)
    set(${result} "${copy}.gz" PARENT_SCOPE)
endfunction()

dravik_compressed_file(docs/dravik.1 DRAVIK_PAGE)
dravik_compressed_file(docs/dravik-tour-svg.1 DRAVIK_TOUR_SVG_PAGE)
dravik_compressed_file(docs/dravik-stipple.1 DRAVIK_STIPPLE_PAGE)
# A native package's changelog is changelog.gz (a package with a Debian
# revision would call it changelog.Debian.gz).
dravik_compressed_file(debian/changelog DRAVIK_CHANGELOG)
add_custom_target(dravik_compressed_files ALL
    DEPENDS ${DRAVIK_PAGE} ${DRAVIK_TOUR_SVG_PAGE} ${DRAVIK_STIPPLE_PAGE} ${DRAVIK_CHANGELOG})

install(TARGETS dravik dravik-tour-svg dravik-stipple RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, or cmake --install --strip) also drops the
# compiler's .comment and .note sections, as Debian's own tools do.
set(DRAVIK_INSTALLED_BINARIES "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dravik"
    "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dravik-tour-svg"
    "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dravik-stipple")
foreach(binary IN LISTS DRAVIK_INSTALLED_BINARIES)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                    --remove-section=.note \"${binary}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()
install(FILES ${DRAVIK_PAGE} ${DRAVIK_TOUR_SVG_PAGE} ${DRAVIK_STIPPLE_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence and the changelog, in Debian's machine-readable form, where
# Debian keeps them: share/doc/dravik/copyright and changelog.gz.
install(FILES debian/copyright ${DRAVIK_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The lintian overrides belong to the package only: cpack installs this
# component as well (CPACK_INSTALL_CMAKE_PROJECTS below); cmake --install
# leaves it out.
install(FILES debian/dravik.lintian-overrides RENAME dravik
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        COMPONENT debian EXCLUDE_FROM_ALL)

# Debian package. The package installs under /usr; its library dependencies
# (libc6, libstdc++6, libgcc-s1, expat's and zlib's for dravik, libpng's
# and libjpeg-turbo's for dravik-stipple) are found by dpkg-shlibdeps from
# dpkg-dev: the three programs are compiled, nothing else is needed.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_PACKAGE_NAME dravik)
set(CPACK_PACKAGE_VENDOR "dravik developers")
set(CPACK_PACKAGE_CONTACT "dravik developers <dravik-developers@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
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
the one continuous line of a TSP art drawing, which dravik-tour-svg
draws as an SVG line, telling the tour's length and its crossings.
dravik-stipple makes the dots from a PNG or JPEG photograph: exactly as
many as asked, the same on every thread count, their density following
the picture's darkness so that the line's ink follows its tones.")
include(CPack)
