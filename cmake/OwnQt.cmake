# own_qt_prefix(SCRIPT RESULT): the install folder of the Qt that
# scripts/SCRIPT builds once into a cache outside the build tree, or nothing
# where it has not been built yet (the script's --check only looks).
include_guard(GLOBAL)
function(own_qt_prefix script result)
  execute_process(COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/${script}" --check
                  OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE missing)
  if(missing)
    set(prefix "")
  endif()
  set(${result} "${prefix}" PARENT_SCOPE)
endfunction()
