# The player's runtime: the player with the Qt libraries and plugins it needs
# and the script that starts it, gathered once per build into
# bin/${disc_player_folder} as they lie on a disc, so that a save only copies
# them (src/design_disc/player_files.h). Without patchelf the folder is not made
# and saves carry the plain player, as before.

set(disc_player_folder disc-player)
# The folder of the disc that holds the player and its libraries.
set(disc_runtime_folder AutoRunLib)
# The runtime's list of the files a start reads, in that order, from the
# disc's root: the disc image lays them out first.
set(disc_start_order start-order)
target_compile_definitions(quill_discbuild PRIVATE
  QUILL_DISC_RUNTIME_FOLDER="${disc_runtime_folder}"
  QUILL_START_ORDER_LIST="${disc_runtime_folder}/${disc_start_order}")
find_program(PATCHELF patchelf)
if(PATCHELF)
  target_compile_definitions(quill_design_disc PRIVATE
    QUILL_DISC_PLAYER_FOLDER="${disc_player_folder}"
    QUILL_DISC_RUNTIME_FOLDER="${disc_runtime_folder}")
else()
  message(WARNING "patchelf not found: saved discs will need Qt on the desktop that runs them")
  return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/LinuxQtCore.cmake")
get_target_property(qt_core_location Qt6::Core LOCATION)
set(qt_plugin_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(runtime_folder "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${disc_player_folder}")
set(collect_script "${CMAKE_CURRENT_LIST_DIR}/collect_player_runtime.cmake")
set(collect_inputs "${collect_script}"
  "${CMAKE_CURRENT_LIST_DIR}/player_runtime_libraries.cmake"
  "${CMAKE_CURRENT_LIST_DIR}/autorun.sh.in"
  "${CMAKE_CURRENT_LIST_DIR}/cannot-start.txt.in")
add_custom_command(OUTPUT "${runtime_folder}/manifest"
  COMMAND "${CMAKE_COMMAND}"
          "-DPLAYER=$<TARGET_FILE:quillmere-player>"
          "-DMEDIA_PLUGIN=$<TARGET_FILE:quillmere-media>"
          "-DWEB_PLUGIN=$<TARGET_FILE:quillmere-web>"
          "-DQT_PLUGIN_DIR=${qt_plugin_dir}"
          "-DQT_CORE=${qt_core_without_icu}"
          "-DPATCHELF=${PATCHELF}"
          "-DSTRIP=${CMAKE_STRIP}"
          "-DOBJDUMP=${CMAKE_OBJDUMP}"
          "-DWINDOWS_PLAYER=${windows_player_exe}"
          "-DOUT=${runtime_folder}"
          "-DRUNTIME=${disc_runtime_folder}"
          "-DSTART_ORDER=${disc_start_order}"
          -P "${collect_script}"
  DEPENDS quillmere-player quillmere-media quillmere-web ${collect_inputs} "${qt_core_location}"
          ${qt_core_without_icu}
          # The Windows player where this build makes one (cmake/WindowsPlayer.cmake).
          ${windows_player_exe} $<$<BOOL:${windows_player_exe}>:windows_player>
  COMMENT "Gathering the player's runtime into ${runtime_folder}"
  VERBATIM)
add_custom_target(player_runtime ALL DEPENDS "${runtime_folder}/manifest")
