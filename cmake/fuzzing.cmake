# libFuzzer builds: every target gets coverage instrumentation for the fuzzer
# and AddressSanitizer and UndefinedBehaviorSanitizer, with any finding
# fatal; the fuzz targets themselves link libFuzzer (fuzz/CMakeLists.txt).
if(DRAVIK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "DRAVIK_FUZZ needs clang (configure with the fuzz preset)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
