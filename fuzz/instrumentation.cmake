# Included before any library when QUILL_FUZZ is on: everything is compiled
# with libFuzzer's coverage hooks and the address and undefined-behaviour
# sanitizers, so that the readers under test report what they reach and
# stop at the first fault.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUILL_FUZZ needs clang (configure with the fuzz preset)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
