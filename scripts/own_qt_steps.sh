# Sourced by the scripts that build a Qt of their own into a cache
# (windows_qt.sh, linux_qt.sh): the steps they share.

# own_qt_cached PREFIX [--check]: when the build in PREFIX is complete,
# prints PREFIX and ends the script; with --check ends it with 1 otherwise.
# Else takes the lock of the cache folder that holds PREFIX, held until the
# script ends, and returns.
own_qt_cached() {
  local prefix=$1
  if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  [ "${2:-}" = --check ] && exit 1
  mkdir -p "${prefix%/*}"
  exec 9>"${prefix%/*}/.lock"
  flock 9
  # Another run may have finished it while this one waited.
  if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
}

# Debian's qt6-base source package of the installed Qt version, from the same
# archive and suite that the installed Qt came from, so that the host tools
# (moc, rcc, uic) and the system's other Qt libraries match it. Needs root: it
# adds a deb-src line in a file of its own and calls apt.

qt_source_list=/etc/apt/sources.list.d/quillmere-src.list

# qt_source CACHE VERSION: makes CACHE/SRC/qt6-base-VERSION with the patched
# source (once) and prints its path. The caller holds the cache's lock.
qt_source() {
  local cache=$1 version=$2
  local source_dir=$cache/SRC/qt6-base-$version
  if [ -e "$source_dir/.complete" ]; then
    echo "$source_dir"
    return 0
  fi
  mkdir -p "$cache/SRC"
  # This script owns the list file; an older one of its own is rewritten.
  rm -f "$qt_source_list"
  local archive suite_component signed_by
  read -r archive suite_component < <(apt-cache policy qt6-base-dev |
    awk '/\*\*\*/ { getline; print $2, $3; exit }')
  if [ -z "${suite_component:-}" ] || [ "${archive#http}" = "$archive" ]; then
    echo "qt_source: cannot tell which archive qt6-base-dev $version came from" >&2
    return 1
  fi
  # apt refuses a second line for the same archive whose signing key differs.
  signed_by=$(awk -v uri="${archive%/}" 'BEGIN { RS = ""; FS = "\n" }
    { match_uri = 0; key = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^URIs:/) { n = split($i, u, /[ \t]+/); for (j = 2; j <= n; j++) { sub(/\/$/, "", u[j]); if (u[j] == uri) match_uri = 1 } }
        if ($i ~ /^Signed-By:/) { key = $i; sub(/^Signed-By:[ \t]*/, "", key) }
      }
      if (match_uri && key != "") { print key; exit } }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  echo "deb-src ${signed_by:+[signed-by=$signed_by] }$archive ${suite_component%%/*} ${suite_component#*/}" \
    >"$qt_source_list"
  apt-get update -qq -o Dir::Etc::sourcelist="$qt_source_list" -o Dir::Etc::sourceparts=- \
    -o APT::Get::List-Cleanup=0 >&2
  rm -rf "$source_dir" "$source_dir.part"
  mkdir -p "$source_dir.part"
  (cd "$source_dir.part" && apt-get source -qq "qt6-base=$version") >&2
  mv "$source_dir.part"/qt6-base-*/ "$source_dir"
  rm -rf "$source_dir.part"
  touch "$source_dir/.complete"
  echo "$source_dir"
}
