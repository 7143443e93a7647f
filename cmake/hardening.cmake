# Hardening of the optimised builds that are released and packaged, as
# Debian builds its packages: C library calls whose buffer sizes are known
# checked at run time (_FORTIFY_SOURCE, which needs optimisation), stack
# protection, a relocation table that is bound at start-up and then made
# read-only (RELRO and BIND_NOW), and a position-independent executable.
#
# Only the Release build type is hardened: the development builds keep
# their plain flags, and the sanitizer and fuzzing builds bring checks of
# their own.
option(DRAVIK_HARDENING "Harden Release builds (fortify, stack protector, RELRO, BIND_NOW, PIE)" ON)

if(DRAVIK_HARDENING AND CMAKE_BUILD_TYPE STREQUAL "Release")
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # -U first: some compilers predefine _FORTIFY_SOURCE, and a second
    # definition with another value would be a warning.
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
