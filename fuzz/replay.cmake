# The fuzz targets without libFuzzer, as programs that replay the seed corpus:
# a regression test under any compiler. Included from tests/CMakeLists.txt.

set(DRAVIK_FUZZ_DIR ${PROJECT_SOURCE_DIR}/fuzz)
foreach(target extraction number xml)
    add_executable(${target}_fuzz_replay ${DRAVIK_FUZZ_DIR}/${target}_fuzz.cpp
                                         ${DRAVIK_FUZZ_DIR}/replay_main.cpp)
    target_link_libraries(${target}_fuzz_replay PRIVATE dravik_test_support dravik_core
                                                        dravik_warnings)
    add_test(NAME fuzz_corpus.${target}
             COMMAND ${target}_fuzz_replay ${DRAVIK_FUZZ_DIR}/corpus/${target})
endforeach()

# The image readers' corpus, through the stippler's library.
add_executable(image_fuzz_replay ${DRAVIK_FUZZ_DIR}/image_fuzz.cpp ${DRAVIK_FUZZ_DIR}/replay_main.cpp)
target_link_libraries(image_fuzz_replay PRIVATE dravik_stippler dravik_warnings)
add_test(NAME fuzz_corpus.image COMMAND image_fuzz_replay ${DRAVIK_FUZZ_DIR}/corpus/image)
set_tests_properties(fuzz_corpus.image PROPERTIES TIMEOUT 120)
