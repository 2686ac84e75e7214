#!/usr/bin/env bash
# Builds, once, the Qt Core library that the disc's Linux runtime carries in
# place of Debian's: the same version from Debian's own qt6-base source
# package, configured as Debian configures it but without ICU, whose 37 MB a
# disc would otherwise carry and a start from a CD would read. Debian's other
# Qt libraries (Gui, Widgets, the plugins) run against it unchanged: same
# version, same features apart from ICU, same symbol versions. Only the Core
# library and the tools it needs are built. Prints the install folder on its
# output (what it does goes to the error output); the library is
# FOLDER/lib/libQt6Core.so.6.
#
# The result is kept outside any build tree, in
#   ${QUILL_QT_LINUX_CACHE:-/var/cache/quillmere-qt-linux}/qt-VERSION-HASH
# where HASH covers the source version, the compiler and every option below,
# so that a second run, or another build tree, costs nothing. The source stays
# in SRC/ of the same folder. "--check" only prints the folder when the build
# is there already and exits 1 otherwise.
#
# Run as root (it adds a deb-src line in a file of its own and calls apt).
set -euo pipefail

cache=${QUILL_QT_LINUX_CACHE:-/var/cache/quillmere-qt-linux}
jobs=${QUILL_QT_LINUX_JOBS:-2}
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=own_qt_steps.sh
. "$here/scripts/own_qt_steps.sh"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream%%-*}

# Debian's own choices for what Qt Core holds (debian/rules of qt6-base),
# since Debian's Gui and Widgets use its private interface; then ICU off.
# Text without ICU: Qt's own Unicode tables do case folding and
# normalisation, iconv the stored files' code pages, and QCollator compares
# by code point in the C locale.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINSTALL_LIBDIR=lib
  -DFEATURE_mimetype_database=OFF
  -DFEATURE_doubleconversion=ON -DFEATURE_system_doubleconversion=ON
  -DFEATURE_glib=ON
  -DFEATURE_pcre2=ON -DFEATURE_system_pcre2=ON
  -DFEATURE_system_zlib=ON
  -DFEATURE_zstd=ON
  -DFEATURE_system_libb2=ON
  -DFEATURE_rpath=OFF -DFEATURE_relocatable=OFF
  -DFEATURE_icu=OFF
  # Debian's +dfsg source has no SQLite of its own; Core needs no SQL.
  -DFEATURE_sql=OFF
)
target=Core

hash=$( { echo "$version"; g++ --version | head -1
          printf '%s\n' "${options[@]}" "$target" stripped; } | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-$hash

own_qt_cached "$prefix" "${1:-}"

source_dir=$(qt_source "$cache" "$version")

build_dir=$cache/build-$hash
rm -rf "$build_dir" "$prefix"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${options[@]}" >&2
# Every other feature must be Debian's: Debian's Gui and Widgets read Core's
# private data structures, which the features shape (the private ones are in
# qt6-base-private-dev). Left out of the comparison: ICU, and the switches
# of the modules not built here (SQL, and how Qt D-Bus finds libdbus).
features() {
  grep -h '#define QT_FEATURE_' "$@" | grep -Ev 'QT_FEATURE_(icu|sql|dbus_linked) ' | sort
}
installed=/usr/include/x86_64-linux-gnu/qt6/QtCore
built=$build_dir/src/corelib
if ! diff <(features "$installed"/{qconfig.h,qtcore-config.h} \
              "$installed/$upstream/QtCore/private/"{qconfig_p.h,qtcore-config_p.h}) \
          <(features "$built"/global/{qconfig.h,qconfig_p.h} "$built"/{qtcore-config.h,qtcore-config_p.h}) >&2
then
  echo "linux_qt.sh: Qt Core's features differ from Debian's (above: < Debian's, > this build's)" >&2
  exit 1
fi
start=$(date +%s)
nice -n 10 cmake --build "$build_dir" -j"$jobs" --target "$target" >&2
echo "linux_qt.sh: Qt Core built in $(($(date +%s) - start)) s on $jobs jobs" >&2
mkdir -p "$prefix/lib"
cp -a "$build_dir"/lib/libQt6Core.so.6* "$prefix/lib/"
# Its symbol table alone is a fifth of it, read from the disc at every start.
strip --strip-unneeded "$prefix/lib/libQt6Core.so.$upstream"
rm -rf "$build_dir"
touch "$prefix/.complete"
echo "$prefix"
