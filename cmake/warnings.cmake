# Compiler warnings for every target of the project, in one place.
# DRAVIK_WERROR turns them into errors (CI does).
add_library(dravik_warnings INTERFACE)
target_compile_options(dravik_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wold-style-cast -Wcast-qual -Wnon-virtual-dtor -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(DRAVIK_WERROR)
    target_compile_options(dravik_warnings INTERFACE -Werror)
endif()
