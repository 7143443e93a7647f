# Every test has a ctest TIMEOUT, so that a test that hangs (a lost wake-up
# of a helper thread, a read that never ends) fails in seconds instead of
# holding the run for ctest's 1500 s.
#
# Timeouts are written in the seconds of an optimised build, a few times
# what the test takes there, and multiplied by DRAVIK_TEST_TIME_FACTOR:
# 1 in an optimised build, 10 in a Debug build or under a sanitizer, which
# run the tests 10 to 17 times slower. Raise it on a slow machine
# (-DDRAVIK_TEST_TIME_FACTOR=20).
#
# What a test gets:
# - DRAVIK_TEST_TIMEOUT, 10 s (the normal tests take under a second), with
#   nothing to ask: dravik_discover_tests(TARGET) gives it to every
#   GoogleTest case of TARGET, and a directory that calls
#   dravik_test_directory() at its start gives it to every test its add_test
#   calls make. It is also ctest's default for any test that has none of its
#   own (DART_TESTING_TIMEOUT, read by ctest in the build's top directory).
# - A slow test gets more with dravik_test_timeout(SECONDS NAME...) in the
#   directory that makes it, NAME being its ctest name (Suite.Case for a
#   GoogleTest case), SECONDS those of an optimised build; for example
#   dravik_test_timeout(30 TicketGate.TurnsComeInTicketOrder).

if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR DRAVIK_SANITIZE OR DRAVIK_TSAN)
    set(dravik_time_factor 10)
else()
    set(dravik_time_factor 1)
endif()
set(DRAVIK_TEST_TIME_FACTOR ${dravik_time_factor} CACHE STRING
    "What the tests' timeouts are multiplied by (10 for Debug and sanitizer builds)")

set(DRAVIK_TEST_BASE_TIMEOUT 10)
math(EXPR DRAVIK_TEST_TIMEOUT "${DRAVIK_TEST_BASE_TIMEOUT} * ${DRAVIK_TEST_TIME_FACTOR}")
# ctest's default, written by include(CTest) into DartConfiguration.tcl.
set(DART_TESTING_TIMEOUT ${DRAVIK_TEST_TIMEOUT})

# The GoogleTest cases of `target`, each a ctest test with the normal
# timeout.
function(dravik_discover_tests target)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${DRAVIK_TEST_TIMEOUT})
endfunction()

# Called at the start of a directory that makes tests with add_test: at its
# end, every test made there without a TIMEOUT gets the normal one, and the
# longer ones of dravik_test_timeout are written for ctest.
function(dravik_test_directory)
    cmake_language(DEFER CALL dravik_finish_test_directory)
endfunction()

# Gives the tests `names` of this directory `seconds` (of an optimised
# build) each.
function(dravik_test_timeout seconds)
    math(EXPR timeout "${seconds} * ${DRAVIK_TEST_TIME_FACTOR}")
    foreach(name IN LISTS ARGN)
        set_property(DIRECTORY APPEND PROPERTY DRAVIK_LONGER_TIMEOUTS "${name}=${timeout}")
    endforeach()
endfunction()

# The end of a test directory (see dravik_test_directory). A GoogleTest
# case is known to ctest only once its program has listed it, so its longer
# timeout is set in a file that ctest reads after that list.
function(dravik_finish_test_directory)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT timeout)
        if(NOT timeout)
            set_tests_properties(${test} PROPERTIES TIMEOUT ${DRAVIK_TEST_TIMEOUT})
        endif()
    endforeach()
    get_property(longer DIRECTORY PROPERTY DRAVIK_LONGER_TIMEOUTS)
    set(settings "")
    foreach(entry IN LISTS longer)
        string(REPLACE "=" ";" entry "${entry}")
        list(GET entry 0 name)
        list(GET entry 1 timeout)
        if(TEST ${name})
            set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
        else()
            string(APPEND settings "set_tests_properties([=[${name}]=] PROPERTIES TIMEOUT ${timeout})\n")
        endif()
    endforeach()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/longer_test_timeouts.cmake)
    file(WRITE ${file} "${settings}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
