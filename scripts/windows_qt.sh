#!/usr/bin/env bash
# Builds, once, the small static Qt (qtbase: Core, Gui, Widgets, the windows
# platform plugin, PNG/JPEG/GIF/ICO) that the Windows player links, from
# Debian's own qt6-base source package of the version installed on this
# machine, with Debian's mingw-w64 compilers, and prints its install folder on
# its output (what it does goes to the error output).
#
# The result is kept outside any build tree, in
#   ${QUILL_QT_MINGW_CACHE:-/var/cache/quillmere-qt-mingw}/qt-VERSION-HASH
# where HASH covers the source version, the compiler and every option below,
# so that a second run, or another build tree, costs nothing. The source stays
# in SRC/ of the same folder. "--check" only prints the folder when the build
# is there already and exits 1 otherwise.
#
# Run as root (it adds a deb-src line in a file of its own and calls apt).
set -euo pipefail

cache=${QUILL_QT_MINGW_CACHE:-/var/cache/quillmere-qt-mingw}
jobs=${QUILL_QT_MINGW_JOBS:-2}
here=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$here/cmake/mingw-w64-x86_64.cmake
mingw_root=/usr/x86_64-w64-mingw32
# shellcheck source=own_qt_steps.sh
. "$here/scripts/own_qt_steps.sh"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream%%-*}

# Everything not named here keeps Qt's default for a static Windows build.
options=(
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_optimize_size=ON
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON
  -DFEATURE_png=ON -DFEATURE_jpeg=ON -DFEATURE_gif=ON -DFEATURE_ico=ON
  # The mingw tree has no pkg-config of its own: the host's would name Linux
  # libraries.
  -DFEATURE_pkg_config=OFF
  # zlib is the one library the mingw tree has; the player links the same one.
  -DFEATURE_system_zlib=ON
  -DZLIB_INCLUDE_DIR=$mingw_root/include
  -DZLIB_LIBRARY=$mingw_root/lib/libz.a
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_icu=OFF -DFEATURE_dbus=OFF -DFEATURE_glib=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  # Debian's +dfsg source lacks the wintab headers that tablet events need.
  -DFEATURE_tabletevent=OFF
  # Without direct2d, directwrite3 must go too, or every program fails to link.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
)

hash=$( { echo "$version"; x86_64-w64-mingw32-g++-posix --version | head -1
          cat "$toolchain"; printf '%s\n' "${options[@]}"; } | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-$hash

own_qt_cached "$prefix" "${1:-}"

source_dir=$(qt_source "$cache" "$version")

build_dir=$cache/build-$hash
rm -rf "$build_dir" "$prefix"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
start=$(date +%s)
nice -n 10 cmake --build "$build_dir" -j"$jobs" >&2
echo "windows_qt.sh: Qt built in $(($(date +%s) - start)) s" >&2
cmake --install "$build_dir" >/dev/null
rm -rf "$build_dir"
touch "$prefix/.complete"
echo "$prefix"
