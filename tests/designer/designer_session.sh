# What the designer's runs on a real X display share: arguments, the
# X display, a fresh designer folder with the shipped CDROM project, the
# step reports, waiting for a condition, and starting and ending the
# designer. Sourced by the run scripts.
# shellcheck shell=bash

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUTPUT_DIR" >&2
  exit 2
fi
build_dir=$(realpath "$1")
output_dir=$2
repo_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wait_seconds=20

# shellcheck source=../../scripts/services.sh
source "$repo_dir/scripts/services.sh"
# The test suite runs Qt offscreen; this run needs the X display.
export QT_QPA_PLATFORM=xcb

designer_folder=$(mktemp -d /tmp/quill-designer.XXXXXX)
designer_pid=
player_pid=
finish() {
  for pid in "$designer_pid" "$player_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$designer_folder"
  stop_services
}
trap finish EXIT

step=0
pass() { echo "ok $((++step)): $*"; }
fail() {
  echo "FAIL at step $((step + 1)): $*" >&2
  if [ -s "$output_dir/designer.log" ]; then
    echo "--- designer output:" >&2
    cat "$output_dir/designer.log" >&2
  fi
  exit 1
}

wait_for() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

running() { kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1" | cut -c1)" != Z ]; }

# The designer's visible windows titled "Quillmere": the main window, and the
# splash window while it shows.
designer_windows() {
  xdotool search --all --onlyvisible --pid "$designer_pid" --name '^Quillmere$' 2>/dev/null || true
}

is_splash() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH; }

splash_shown() {
  local id
  for id in $(designer_windows); do
    is_splash "$id" && return 0
  done
  return 1
}

# The main window alone: the splash window has faded out and the start
# project is open.
main_window_alone() {
  local ids
  ids=$(designer_windows)
  [ "$(wc -w <<<"$ids")" -eq 1 ] && ! is_splash "$ids" || return 1
  main_window=$ids
}

start_designer() {
  (cd "$designer_folder" && exec ./Quillmere) >"$output_dir/designer.log" 2>&1 &
  designer_pid=$!
  wait_for splash_shown || fail "no splash window within $wait_seconds s"
  wait_for main_window_alone || fail "no designer main window after the splash window"
  # The first paint follows the map.
  sleep 1
}

# Ends the designer with File > Exit (Ctrl+E); it must ask nothing.
exit_designer() {
  xdotool windowfocus --sync "$main_window" 2>/dev/null || true
  xdotool key ctrl+e
  wait_for eval '! running "$designer_pid"' || fail "Exit did not end the designer"
  local status=0
  wait "$designer_pid" || status=$?
  designer_pid=
  [ "$status" -eq 0 ] || fail "the designer ended with exit code $status"
}

mkdir -p "$output_dir"
rm -f "$output_dir"/*.png
# A fresh installation: the program, the templates and the shipped project,
# no settings file. A link named like the designer makes the folder its own.
ln -s "$build_dir/bin/Quillmere" "$designer_folder/Quillmere"
cp -r "$build_dir/bin/CDROM" "$build_dir/bin/Option" "$designer_folder/"
base="$designer_folder/CDROM"
