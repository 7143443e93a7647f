# AddressSanitizer and UndefinedBehaviorSanitizer for every target, with any
# finding fatal.
if(DRAVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# ThreadSanitizer for every target: the helper threads' turns, and the
# interruption of a read from another thread, are checked for data races
# (the tsan test preset makes any report fatal). It cannot be combined with
# AddressSanitizer. -O1 after the build type's flags: unoptimised code runs
# several times slower under ThreadSanitizer, and a debug build keeps its
# asserts.
if(DRAVIK_TSAN)
    if(DRAVIK_SANITIZE)
        message(FATAL_ERROR "DRAVIK_TSAN and DRAVIK_SANITIZE cannot be combined")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1)
    add_link_options(-fsanitize=thread)
endif()
