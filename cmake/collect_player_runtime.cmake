# Run with cmake -P by the player_runtime target (cmake/PlayerRuntime.cmake).
# Lays out in OUT what a save puts into a base folder so that the player runs
# on a desktop that has no Qt, by the path each file has on the disc:
#   autorun.sh                   the start script
#   quillmere-media.so           the media plugin, beside the started path
#   quillmere-web.so             the web plugin, beside it
#   RUNTIME/autorun              the player
#   RUNTIME/lib/                 the libraries they need, found from the files
#   RUNTIME/plugins/<kind>/      the Qt plugins the player loads by name
#   RUNTIME/older-systems/       the C library with its loader, the C++
#                                runtime and what else needs them newer than
#                                older systems have: the start script uses
#                                them only there
# and OUT/manifest, one line per file: size, SHA-256, path. Every library
# path is relative to the file's own place ($ORIGIN), so the disc works
# wherever it is mounted.
#
#   RUNTIME/cannot-start.txt     what the start script tells a visitor whose
#                                system cannot run the player
#   RUNTIME/START_ORDER          the files a start reads, in the order it
#                                reads them (paths from the disc's root; one
#                                may end in "*"): the disc image lays them
#                                out in this order at its start, and the
#                                start script reads them in one pass
#   AUTORUN.EXE                  the Windows player, which autorun.inf names,
#                                where the build made one (WINDOWS_PLAYER)
# Inputs: PLAYER, MEDIA_PLUGIN, WEB_PLUGIN, QT_PLUGIN_DIR, PATCHELF, STRIP,
# OBJDUMP, OUT, RUNTIME, START_ORDER, WINDOWS_PLAYER (empty without one), and
# QT_CORE, the ICU-free Qt Core that replaces Debian's (empty without one).

foreach(input PLAYER MEDIA_PLUGIN WEB_PLUGIN QT_PLUGIN_DIR PATCHELF STRIP OBJDUMP OUT RUNTIME
              START_ORDER WINDOWS_PLAYER QT_CORE)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "collect_player_runtime: ${input} is not set")
  endif()
endforeach()

# Plugins by folder: the window systems (X11 and Wayland with their helpers),
# picture formats, icons, keyboard input, and the media backend that uses the
# desktop's GStreamer. The FFmpeg backend is left out: it would carry a copy
# of FFmpeg, and Qt falls back to the one that is there.
set(plugin_patterns
  platforms/libqxcb.so
  platforms/libqwayland-*.so
  xcbglintegrations/*.so
  wayland-shell-integration/*.so
  wayland-decoration-client/*.so
  wayland-graphics-integration-client/*.so
  imageformats/*.so
  iconengines/*.so
  platforminputcontexts/*.so
  multimedia/libgstreamermediaplugin.so)

include("${CMAKE_CURRENT_LIST_DIR}/player_runtime_libraries.cmake")

set(plugins)
foreach(pattern IN LISTS plugin_patterns)
  file(GLOB found "${QT_PLUGIN_DIR}/${pattern}")
  list(APPEND plugins ${found})
endforeach()
if(NOT EXISTS "${QT_PLUGIN_DIR}/platforms/libqxcb.so")
  message(FATAL_ERROR "collect_player_runtime: no X11 platform plugin in ${QT_PLUGIN_DIR}")
endif()

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${PLAYER}"
  MODULES "${MEDIA_PLUGIN}" "${WEB_PLUGIN}" ${plugins}
  RESOLVED_DEPENDENCIES_VAR libraries
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  PRE_INCLUDE_REGEXES ${carried_libraries} ${older_system_libraries}
  PRE_EXCLUDE_REGEXES ${system_libraries})
if(unresolved)
  message(FATAL_ERROR "collect_player_runtime: not found: ${unresolved}")
endif()
# Debian's Qt Core is the only library here that links ICU; the ICU-free
# Core of the same version takes its place, and ICU stays off the disc.
if(QT_CORE)
  list(FILTER libraries EXCLUDE REGEX "/libicu(data|uc|i18n)\\.so[^/]*$")
  list(TRANSFORM libraries REPLACE ".*/libQt6Core\\.so\\.6$" "${QT_CORE}")
endif()

# Whether name matches one of the regexes in the list named by regex_list.
function(matches_any name regex_list result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(regex IN LISTS ${regex_list})
    if(name MATCHES "${regex}")
      set(${result} TRUE PARENT_SCOPE)
      break()
    endif()
  endforeach()
endfunction()

set(unlisted)
set(older_system_files)
foreach(library IN LISTS libraries)
  get_filename_component(name "${library}" NAME)
  matches_any("${name}" carried_libraries carried)
  matches_any("${name}" older_system_libraries older)
  if(older AND NOT carried)
    list(APPEND older_system_files "${library}")
  elseif(NOT carried)
    list(APPEND unlisted "${name}")
  endif()
endforeach()
if(older_system_files)
  list(REMOVE_ITEM libraries ${older_system_files})
endif()
if(unlisted)
  message(FATAL_ERROR "collect_player_runtime: ${unlisted}: neither carried nor left to the "
                      "system in player_runtime_libraries.cmake; add each with its reason")
endif()
# With the carried C library, the desktop's own libraries ask it for parts
# that nothing here links any more (libpthread, libdl, libresolv of older C
# libraries): every library beside it that an older-systems entry names
# comes along, by its soname.
set(c_library "${older_system_files}")
list(FILTER c_library INCLUDE REGEX "/libc\\.so\\.[0-9]+$")
if(NOT c_library)
  message(FATAL_ERROR "collect_player_runtime: the player's C library was not found")
endif()
get_filename_component(c_library_folder "${c_library}" DIRECTORY)
file(GLOB beside_c_library RELATIVE "${c_library_folder}" "${c_library_folder}/*.so.*")
set(older_system_files)
foreach(name IN LISTS beside_c_library)
  matches_any("${name}" older_system_libraries older)
  if(older AND name MATCHES "\\.so\\.[0-9]+$")
    list(APPEND older_system_files "${c_library_folder}/${name}")
  endif()
endforeach()

# The start script runs the player through the desktop's own loader, which
# must match the desktop's C library, or through the carried one beside the
# carried C library.
execute_process(COMMAND "${PATCHELF}" --print-interpreter "${PLAYER}"
                OUTPUT_VARIABLE LOADER OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT LOADER)
  message(FATAL_ERROR "collect_player_runtime: the player names no loader")
endif()
get_filename_component(loader_name "${LOADER}" NAME)
set(older_system_folder older-systems)
set(CARRIED_LOADER "${older_system_folder}/${loader_name}")

# Built anew each time, so that nothing of an older Qt lingers.
file(REMOVE_RECURSE "${OUT}")
set(runtime_folder "${OUT}/${RUNTIME}")
file(MAKE_DIRECTORY "${runtime_folder}/lib")

# With `strip` set, the build's debugging information goes first: it is most
# of the size of our own files and of no use on a disc. It must go before the
# library path is set: strip rewrites the file and misplaces the segment that
# patchelf added, which the loader then refuses ("ELF load command
# address/offset not page-aligned"), seen on the sanitizer build's player.
function(place source target rpath)
  cmake_parse_arguments(PLACE "STRIP" "" "" ${ARGN})
  # The file itself under the name the loader asks for, not the link.
  file(REAL_PATH "${source}" real)
  file(COPY_FILE "${real}" "${target}")
  if(PLACE_STRIP)
    execute_process(COMMAND "${STRIP}" --strip-debug "${target}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "collect_player_runtime: strip failed on ${target}")
    endif()
  endif()
  execute_process(COMMAND "${PATCHELF}" --set-rpath "${rpath}" "${target}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "collect_player_runtime: patchelf failed on ${target}")
  endif()
endfunction()

foreach(library IN LISTS libraries)
  get_filename_component(name "${library}" NAME)
  place("${library}" "${runtime_folder}/lib/${name}" "$ORIGIN")
endforeach()
foreach(plugin IN LISTS plugins)
  file(RELATIVE_PATH relative "${QT_PLUGIN_DIR}" "${plugin}")
  get_filename_component(kind "${relative}" DIRECTORY)
  file(MAKE_DIRECTORY "${runtime_folder}/plugins/${kind}")
  place("${plugin}" "${runtime_folder}/plugins/${relative}" "$ORIGIN/../../lib")
endforeach()
# As built: the loader and the C library must not be rewritten, and the
# carried loader's library path finds them all.
file(MAKE_DIRECTORY "${runtime_folder}/${older_system_folder}")
foreach(library IN LISTS older_system_files)
  get_filename_component(name "${library}" NAME)
  file(REAL_PATH "${library}" real)
  file(COPY_FILE "${real}" "${runtime_folder}/${older_system_folder}/${name}")
endforeach()
if(NOT EXISTS "${runtime_folder}/${CARRIED_LOADER}")
  message(FATAL_ERROR "collect_player_runtime: the loader ${loader_name} is not carried")
endif()
place("${PLAYER}" "${runtime_folder}/autorun" "$ORIGIN/lib" STRIP)
set(own_files "${runtime_folder}/autorun")
foreach(program_plugin "${MEDIA_PLUGIN}" "${WEB_PLUGIN}")
  get_filename_component(plugin_name "${program_plugin}" NAME)
  place("${program_plugin}" "${OUT}/${plugin_name}" "$ORIGIN/${RUNTIME}/lib" STRIP)
  list(APPEND own_files "${OUT}/${plugin_name}")
endforeach()

# The oldest C library and C++ runtime that can run what the disc carries
# with the system's own: the highest version of each that any of its files
# asks for. Below that the start script takes the carried ones, which need
# nothing but each other.
file(GLOB_RECURSE carried_files "${runtime_folder}/*")
list(FILTER carried_files EXCLUDE REGEX "/${older_system_folder}/")
set(symbol_tables "")
foreach(carried IN LISTS carried_files own_files)
  execute_process(COMMAND "${OBJDUMP}" -T "${carried}" OUTPUT_VARIABLE table
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "collect_player_runtime: objdump failed on ${carried}")
  endif()
  string(APPEND symbol_tables "${table}")
  # What a carried file links must be on the disc or the desktop's: the
  # ICU-free Core takes Debian's place after the dependencies were found.
  execute_process(COMMAND "${OBJDUMP}" -p "${carried}" OUTPUT_VARIABLE headers)
  string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
  list(TRANSFORM needed REPLACE "^NEEDED +" "")
  foreach(name IN LISTS needed)
    set(found FALSE)
    foreach(regex IN LISTS system_libraries older_system_libraries)
      if(name MATCHES "${regex}")
        set(found TRUE)
      endif()
    endforeach()
    if(NOT found AND NOT EXISTS "${runtime_folder}/lib/${name}")
      message(FATAL_ERROR "collect_player_runtime: ${carried} needs ${name}, "
                          "which is neither carried nor left to the system")
    endif()
  endforeach()
endforeach()
function(highest_version prefix tables result)
  string(REGEX MATCHALL "${prefix}_[0-9]+(\\.[0-9]+)+" versions "${tables}")
  list(REMOVE_DUPLICATES versions)
  set(highest 0)
  foreach(version IN LISTS versions)
    string(REPLACE "${prefix}_" "" number "${version}")
    if(number VERSION_GREATER highest)
      set(highest "${number}")
    endif()
  endforeach()
  set(${result} "${highest}" PARENT_SCOPE)
endfunction()
highest_version(GLIBC "${symbol_tables}" GLIBC)
highest_version(GLIBCXX "${symbol_tables}" glibcxx)
message(STATUS "The player's runtime needs glibc ${GLIBC} and libstdc++ GLIBCXX_${glibcxx}, "
               "or the C library it carries for older systems")

# The order a start reads the runtime in, as a start of Example1 traced it:
# the start script and this list; the player and its libraries in the
# loader's order; the plugins of the folders Qt looks in (it reads the
# metadata of each), the X11 and input ones followed by the libraries they
# add when loaded; the project; and the media plugin with its libraries,
# which a page with sounds loads at once.
# The project's pictures and media stay where they are: they may be large,
# and a start reads few of them.
set(start_loaded_plugins "/platforms/libqxcb\\.so$" "/platforminputcontexts/")
function(carried_libraries_of file result)
  execute_process(COMMAND "${LOADER}" --library-path "${runtime_folder}/lib" --list "${file}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "collect_player_runtime: the loader cannot list ${file}")
  endif()
  string(REGEX MATCHALL "=> ${runtime_folder}/lib/[^ ]+" found "${listing}")
  list(TRANSFORM found REPLACE "^=> ${OUT}/" "")
  set(${result} "${found}" PARENT_SCOPE)
endfunction()
# Adds path, and with WITH_LIBRARIES what it loads that is not listed yet.
function(append_start_file path)
  cmake_parse_arguments(START "WITH_LIBRARIES" "" "" ${ARGN})
  set(order ${start_order} "${path}")
  if(START_WITH_LIBRARIES)
    carried_libraries_of("${OUT}/${path}" libraries_of_file)
    list(APPEND order ${libraries_of_file})
  endif()
  list(REMOVE_DUPLICATES order)
  set(start_order "${order}" PARENT_SCOPE)
endfunction()
set(start_order autorun.sh "${RUNTIME}/${START_ORDER}")
append_start_file("${RUNTIME}/autorun" WITH_LIBRARIES)
foreach(group platforms platforminputcontexts project imageformats)
  if(group STREQUAL project)
    # The folder the player reads the project from (its page files).
    list(APPEND start_order "AutoRunSrc/*")
    continue()
  endif()
  file(GLOB group_plugins RELATIVE "${OUT}" "${runtime_folder}/plugins/${group}/*.so")
  list(SORT group_plugins)
  foreach(plugin IN LISTS group_plugins)
    set(loaded "")
    foreach(regex IN LISTS start_loaded_plugins)
      if(plugin MATCHES "${regex}")
        set(loaded WITH_LIBRARIES)
      endif()
    endforeach()
    append_start_file("${plugin}" ${loaded})
  endforeach()
endforeach()
get_filename_component(media_plugin_name "${MEDIA_PLUGIN}" NAME)
append_start_file("${media_plugin_name}" WITH_LIBRARIES)
list(JOIN start_order "\n" start_order_text)
file(WRITE "${runtime_folder}/${START_ORDER}" "${start_order_text}\n")
configure_file("${CMAKE_CURRENT_LIST_DIR}/cannot-start.txt.in"
               "${runtime_folder}/cannot-start.txt" @ONLY)

set(NOTICE cannot-start.txt)
set(TITLE "This menu cannot start")
configure_file("${CMAKE_CURRENT_LIST_DIR}/autorun.sh.in" "${OUT}/autorun.sh" @ONLY)
# Executable as well, for a test run from the designer and for discs that
# keep exec bits.
file(CHMOD "${OUT}/autorun.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Static and stripped already: it goes as it is.
if(WINDOWS_PLAYER)
  file(COPY_FILE "${WINDOWS_PLAYER}" "${OUT}/AUTORUN.EXE")
endif()

# The manifest lets a save see at once whether a disc already holds this
# runtime, and which files differ when it does not.
file(GLOB_RECURSE files RELATIVE "${OUT}" "${OUT}/*")
list(SORT files)
set(manifest "")
foreach(file IN LISTS files)
  file(SIZE "${OUT}/${file}" size)
  file(SHA256 "${OUT}/${file}" hash)
  string(APPEND manifest "${size} ${hash} ${file}\n")
endforeach()
file(WRITE "${OUT}/manifest" "${manifest}")
