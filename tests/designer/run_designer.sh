#!/usr/bin/env bash
# Runs the designer on a real X display (Xvfb when there is none) as an author
# would on a fresh installation: a designer folder without a settings file,
# the shipped CDROM project opened at start, Ctrl+S and Ctrl+T, then Exit.
# Screenshots of the window at scale 1 and 2 and of the test run go to
# OUTPUT_DIR.
#
#   run_designer.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUTPUT_DIR" >&2
  exit 2
fi
build_dir=$(realpath "$1")
output_dir=$2
repo_dir=$(cd "$(dirname "$0")/../.." && pwd)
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
"$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/shipped.dump"

start_designer
import -window root "$output_dir/1-designer.png"
pass "the designer opened its main window (1-designer.png)"

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key ctrl+s
wait_for test -x "$base/autorun" || fail "Ctrl+S wrote no player copy into $base"
wait_for test -f "$designer_folder/Quillmere.ini" || fail "Ctrl+S wrote no settings file"
grep -qx "DefaultPath=$base"$'\r' "$designer_folder/Quillmere.ini" ||
  fail "the settings name another base folder than the shipped project"
[ "$(cat "$base/autorun.inf")" = $'[autorun]\r\nOPEN=AUTORUN.EXE\r\nICON=AUTORUN.ICO\r' ] ||
  fail "autorun.inf is not the three lines"
[ "$(identify -format '%m' "$base/autorun.ico" 2>/dev/null | head -c 3)" = ICO ] ||
  fail "autorun.ico is no icon file"
cmp -s "$base/autorun" "$build_dir/bin/Quillmere" || fail "the player copy differs from the program"
"$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/saved.dump"
cmp -s "$output_dir/shipped.dump" "$output_dir/saved.dump" ||
  fail "the saved project reads differently from the shipped one"
pass "Ctrl+S saved the shipped CDROM project with autorun.inf, autorun.ico and the player"

xdotool key ctrl+t
player_window=
find_player() {
  player_window=$(xdotool search --onlyvisible --name '^My CD \[Running\]$' 2>/dev/null | head -n 1)
  [ -n "$player_window" ]
}
wait_for find_player || fail "Save and Run showed no player window \"My CD [Running]\""
player_pid=$(xdotool getwindowpid "$player_window")
[ "$(readlink -f "/proc/$player_pid/exe")" = "$(readlink -f "$base/autorun")" ] ||
  [ "$(readlink -f "/proc/$player_pid/cwd")" = "$(readlink -f "$base")" ] ||
  fail "the test run is not the player copy in the base folder"
sleep 1
import -window root "$output_dir/2-test-run.png"
pass "Ctrl+T started the player copy: \"My CD [Running]\" (2-test-run.png)"
kill "$player_pid"
player_pid=

exit_designer
pass "Exit ended the designer without a question"

export QT_SCALE_FACTOR=2
start_designer
import -window root "$output_dir/3-designer-scale2.png"
pass "the designer at QT_SCALE_FACTOR=2 (3-designer-scale2.png)"
exit_designer
pass "Exit ended the scaled designer"
