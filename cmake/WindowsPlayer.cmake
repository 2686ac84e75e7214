# AUTORUN.EXE, the player for Windows visitors of a disc: this source tree
# configured a second time, player only (QUILL_PLAYER_ONLY), with Debian's
# mingw-w64 against the static Qt that scripts/windows_qt.sh builds once into
# a cache outside the build tree (scripts/setup.sh has it built). Where that
# Qt is not there the build says so and discs carry no Windows player.
# Sets windows_player_exe to the executable, or to nothing.

set(windows_player_exe "")
option(QUILL_WINDOWS_PLAYER "Build AUTORUN.EXE where its static Qt is there" ON)
if(NOT QUILL_WINDOWS_PLAYER)
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/OwnQt.cmake")
own_qt_prefix(windows_qt.sh qt_mingw_prefix)
if(NOT qt_mingw_prefix)
  message(WARNING "No static Qt for mingw (scripts/windows_qt.sh makes it): "
                  "saved discs will hold no AUTORUN.EXE")
  return()
endif()

# Its own count: the inner build does not share the outer one's job slots.
set(QUILL_WINDOWS_PLAYER_JOBS 2 CACHE STRING "Parallel jobs of the AUTORUN.EXE build")
set(mingw_root /usr/x86_64-w64-mingw32)
set(windows_player_build "${CMAKE_BINARY_DIR}/windows-player")
set(windows_player_exe "${windows_player_build}/bin/AUTORUN.EXE")
# The Windows side of the code that calls the system, which the test suite
# runs under Wine.
set(windows_native_tests "${windows_player_build}/bin/windows_native_tests.exe")
include(ExternalProject)
ExternalProject_Add(windows_player
  SOURCE_DIR "${CMAKE_SOURCE_DIR}"
  BINARY_DIR "${windows_player_build}"
  CMAKE_ARGS
    "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake"
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DQUILL_PLAYER_ONLY=ON
    "-DQUILL_WARNINGS_AS_ERRORS=${QUILL_WARNINGS_AS_ERRORS}"
    "-DCMAKE_PREFIX_PATH=${qt_mingw_prefix}"
    "-DCMAKE_FIND_ROOT_PATH=${qt_mingw_prefix}"
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # The static zlib, not the import library of zlib1.dll.
    "-DZLIB_INCLUDE_DIR=${mingw_root}/include"
    "-DZLIB_LIBRARY=${mingw_root}/lib/libz.a"
    "-DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}"
    "-DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER}"
  BUILD_COMMAND "${CMAKE_COMMAND}" --build <BINARY_DIR>
                --target autorun windows_native_tests -j "${QUILL_WINDOWS_PLAYER_JOBS}"
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${windows_player_exe}" "${windows_native_tests}"
  INSTALL_COMMAND "")
