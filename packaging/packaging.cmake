# What an installation adds to the programs: the start command on PATH, the
# menu entry, the icons, the AppStream description and the manual page, and
# the Debian package made of it all (scripts/package.sh).
#
# Layout, relative to the prefix (/usr for the package):
#   lib/quillmere/               the designer folder: Quillmere, its plugins,
#                                templates, shipped projects, disc-player/, guide/
#   bin/quillmere                starts the designer by its own path
#   bin/quillmere-cli            the command-line tool
#   share/applications/, share/metainfo/, share/icons/hicolor/, share/man/man1/

include(GNUInstallDirs)
set(quill_app_id example.quillmere.Quillmere)


# The application icon at the sizes menus and launchers ask for, drawn from
# the one SVG.
add_executable(svg-to-png ${CMAKE_CURRENT_LIST_DIR}/svg_to_png.cpp)
target_link_libraries(svg-to-png PRIVATE Qt6::Gui Qt6::Svg)
set(app_icon_svg ${CMAKE_SOURCE_DIR}/assets/icons/quillmere.svg)
set(icon_sizes 16 24 32 48 64 128 256)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/quillmere.png)
  add_custom_command(OUTPUT ${png}
    COMMAND svg-to-png ${app_icon_svg} ${size} ${png}
    DEPENDS svg-to-png ${app_icon_svg}
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(app_icons DEPENDS ${icon_pngs})
install(FILES ${app_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/quillmere DESTINATION ${CMAKE_INSTALL_BINDIR})
# Tells the designer that its folder is not the user's (src/design_core/designer_folders.h).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/installed-system-wide DESTINATION ${QUILL_DESIGNER_INSTALL_DIR})
# The command-line tool loads its commands library from beside its own file
# (the link resolved), so both live in the designer's folder and PATH gets a
# link to it.
install(TARGETS quillmere-cli RUNTIME DESTINATION ${QUILL_DESIGNER_INSTALL_DIR})
install(TARGETS quillmere-cli-commands LIBRARY DESTINATION ${QUILL_DESIGNER_INSTALL_DIR})
set(cli_link ${CMAKE_BINARY_DIR}/packaging/quillmere-cli)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK ../${QUILL_DESIGNER_INSTALL_DIR}/quillmere-cli ${cli_link} SYMBOLIC)
install(FILES ${cli_link} DESTINATION ${CMAKE_INSTALL_BINDIR})
# The player's runtime as the build gathered it, exec bits kept.
if(TARGET player_runtime)
  install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${disc_player_folder}
          DESTINATION ${QUILL_DESIGNER_INSTALL_DIR} USE_SOURCE_PERMISSIONS)
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${quill_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${quill_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages are kept compressed, without a time stamp in the header.
set(man_page ${CMAKE_BINARY_DIR}/quillmere-cli.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/quillmere-cli.1 > ${man_page}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/quillmere-cli.1
  VERBATIM)
add_custom_target(man_page DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Everything an installation takes from the build, so that the package is
# made without building the tests and benchmarks.
add_custom_target(installable)
add_dependencies(installable Quillmere quillmere-cli quillmere-media quillmere-web shipped_content
                 app_icons man_page user_guide)
if(TARGET player_runtime)
  add_dependencies(installable player_runtime)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillmere developers")
set(CPACK_PACKAGE_CONTACT "Quillmere developers <support@quillmere.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer of start menus for discs and USB sticks")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillmere.example/)
# The libraries come from dpkg-shlibdeps over the designer's own files at
# packaging time (package_depends.cmake); these are what it loads by name:
# GStreamer's base plugins, without which making a media player crashes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "gstreamer1.0-plugins-good, gstreamer1.0-libav, qt6-wayland, xdg-utils")
set(QUILL_PACKAGE_RUNTIME_DEPENDS "gstreamer1.0-plugins-base")
set(QUILL_PACKAGE_ELF_FILES
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Quillmere ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quillmere-cli
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quillmere-media.so
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quillmere-web.so)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake.in
               ${CMAKE_BINARY_DIR}/package_depends.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/package_depends.cmake)
include(CPack)
