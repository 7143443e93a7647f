# AddressSanitizer and UndefinedBehaviorSanitizer for every target, with any
# finding fatal.
if(DRAVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# ThreadSanitizer, for the hand-over between the scanning and the writing
# thread. It cannot be combined with AddressSanitizer.
if(DRAVIK_TSAN)
    if(DRAVIK_SANITIZE)
        message(FATAL_ERROR "DRAVIK_TSAN and DRAVIK_SANITIZE cannot be combined")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
