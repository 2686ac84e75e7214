# Run with cmake -P by the player_runtime target (cmake/PlayerRuntime.cmake).
# Lays out in OUT what a save puts into a base folder so that the player runs
# on a desktop that has no Qt, by the path each file has on the disc:
#   autorun.sh                   the start script
#   quillmere-media.so           the media plugin, beside the started path
#   quillmere-web.so             the web plugin, beside it
#   RUNTIME/autorun              the player
#   RUNTIME/lib/                 the libraries they need, found from the files
#   RUNTIME/plugins/<kind>/      the Qt plugins the player loads by name
# and OUT/manifest, one line per file: size, SHA-256, path. Every library
# path is relative to the file's own place ($ORIGIN), so the disc works
# wherever it is mounted.
#
# Inputs: PLAYER, MEDIA_PLUGIN, WEB_PLUGIN, QT_PLUGIN_DIR, PATCHELF, STRIP, OUT,
# RUNTIME.

foreach(input PLAYER MEDIA_PLUGIN WEB_PLUGIN QT_PLUGIN_DIR PATCHELF STRIP OUT RUNTIME)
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

# What every desktop has and must come from the desktop itself: the C and C++
# runtime with the loader, X11/xcb and Wayland client libraries, OpenGL/EGL
# and the graphics drivers' libraries, fontconfig/freetype, GStreamer, and
# GLib and D-Bus, which GStreamer and the session bring in their own versions
# (two copies of GLib in one process do not work), and the client of the
# desktop's sound server with the codecs it brings. A library matched here is
# not looked into either.
set(system_libraries
  "^ld-linux" "^libc\\.so" "^libm\\.so" "^libdl\\.so" "^libpthread\\.so" "^librt\\.so"
  "^libresolv\\.so" "^libutil\\.so" "^libstdc\\+\\+\\.so" "^libgcc_s\\.so"
  "^libX" "^libxcb" "^libxkbcommon" "^libICE\\.so" "^libSM\\.so" "^libwayland-"
  "^libGL" "^libEGL\\.so" "^libOpenGL\\.so" "^libgbm\\.so" "^libdrm" "^libvulkan"
  "^libfontconfig\\.so" "^libfreetype\\.so" "^libz\\.so"
  "^libgst" "^libglib-2" "^libgobject-2" "^libgio-2" "^libgmodule-2" "^libgthread-2"
  "^libdbus-1\\.so" "^libsystemd\\.so" "^libudev\\.so" "^libpulse")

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
  PRE_EXCLUDE_REGEXES ${system_libraries})
if(unresolved)
  message(FATAL_ERROR "collect_player_runtime: not found: ${unresolved}")
endif()

# Built anew each time, so that nothing of an older Qt lingers.
file(REMOVE_RECURSE "${OUT}")
set(runtime_folder "${OUT}/${RUNTIME}")
file(MAKE_DIRECTORY "${runtime_folder}/lib")

function(place source target rpath)
  # The file itself under the name the loader asks for, not the link.
  file(REAL_PATH "${source}" real)
  file(COPY_FILE "${real}" "${target}")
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
place("${PLAYER}" "${runtime_folder}/autorun" "$ORIGIN/lib")
set(own_files "${runtime_folder}/autorun")
foreach(program_plugin "${MEDIA_PLUGIN}" "${WEB_PLUGIN}")
  get_filename_component(plugin_name "${program_plugin}" NAME)
  place("${program_plugin}" "${OUT}/${plugin_name}" "$ORIGIN/${RUNTIME}/lib")
  list(APPEND own_files "${OUT}/${plugin_name}")
endforeach()
# The build's debugging information is most of their size and of no use on
# a disc.
foreach(own IN LISTS own_files)
  execute_process(COMMAND "${STRIP}" --strip-debug "${own}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "collect_player_runtime: strip failed on ${own}")
  endif()
endforeach()

# Desktops offer to run autorun.sh from the root of an inserted medium, through
# /bin/sh, so it needs no exec bit; the player beside it may have none either
# (a FAT stick), so it is started through the system's loader, which also
# lets it be started under the name of the root folder: the player reads the
# project from the folder of the path it was started as. The loader comes
# from the desktop, like the C library it must match.
execute_process(COMMAND "${PATCHELF}" --print-interpreter "${PLAYER}"
                OUTPUT_VARIABLE loader OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT loader)
  message(FATAL_ERROR "collect_player_runtime: the player names no loader")
endif()
file(WRITE "${OUT}/autorun.sh" "#!/bin/sh
# Starts the menu on this disc with the libraries it carries in ${RUNTIME}.
root=$(cd \"$(dirname \"$0\")\" && pwd) || exit 1
runtime=\"$root/${RUNTIME}\"
QT_PLUGIN_PATH=\"$runtime/plugins\${QT_PLUGIN_PATH:+:$QT_PLUGIN_PATH}\"
export QT_PLUGIN_PATH
exec ${loader} --library-path \"$runtime/lib\" --argv0 \"$root/autorun\" \"$runtime/autorun\" \"$@\"
")
# Executable as well, for a test run from the designer and for discs that
# keep exec bits.
file(CHMOD "${OUT}/autorun.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
