find_package(GTest REQUIRED)
include(GoogleTest)

# quill_add_test(NAME SOURCES... LIBS...) builds one GoogleTest binary that runs
# with a QApplication on the offscreen platform.
function(quill_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE quill_test_main ${ARG_LIBS})
  # Tests that run the built programs find them here.
  target_compile_definitions(${name} PRIVATE QUILL_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
