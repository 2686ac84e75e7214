# quill_add_library(NAME [PUBLIC libs...] [PRIVATE libs...]) makes the static
# library of the calling folder from every source in it, so that a file added
# to the folder needs no edit here. Its headers are included as "folder/name.h".
function(quill_add_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  # Headers are listed too, so that moc sees classes declared only in a header.
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
