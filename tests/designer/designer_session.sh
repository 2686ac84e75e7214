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

# The places these runs click and read are measured on a 1280 x 1024 screen:
# they bring their own, whatever display the caller has.
export QUILL_OWN_DISPLAY=1280x1024
# shellcheck source=../../scripts/services.sh
source "$repo_dir/scripts/services.sh"
# The test suite runs Qt offscreen; this run needs the X display.
export QT_QPA_PLATFORM=xcb

designer_folder=$(mktemp -d /tmp/quill-designer.XXXXXX)
designer_pid=
player_pid=
session_bus_pid=
finish() {
  for pid in "$designer_pid" "$player_pid" "$session_bus_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$designer_folder"
  stop_services
}
trap finish EXIT

# shellcheck source=../support/accessibility.sh
source "$repo_dir/tests/support/accessibility.sh"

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

pixels() { python3 "$repo_dir/tests/designer/screen_pixels.py" "$@"; }

# On the 1280 x 1024 display of these runs: the design area between the
# property pane, the tool bars, its scroll bars and the template strip; the
# page is what is not workspace colour in it.
design_area=(275 128 1255 825)

# Takes a screenshot into $1 and finds the page's top left corner in it;
# false when the design area shows no page.
locate_page() {
  import -window root "$1"
  local workspace
  workspace=$(pixels pixel "$1" "${design_area[0]}" "${design_area[1]}")
  read -r page_x page_y _ _ <<<"$(pixels other "$1" "${design_area[@]}" $workspace)"
  [ -n "$page_y" ]
}
find_page() { locate_page "$1" || fail "no page in the design area"; }
# A point in page coordinates on the screen, once find_page found the page.
at() { echo "$((page_x + $1)) $((page_y + $2))"; }

# The box of the text in colour $4 ("R G B") inside the rectangle $5 $6 $7 $8
# of a page or window whose top left corner is at $2 $3 in the screenshot $1,
# in that page's coordinates; "none" when there is no such text.
text_box() {
  local box x0 y0 x1 y1
  box=$(pixels near "$1" $(($2 + $5)) $(($3 + $6)) $(($2 + $7)) $(($3 + $8)) $4)
  [ "$box" = none ] && echo none && return
  read -r x0 y0 x1 y1 <<<"$box"
  echo "$((x0 - $2)) $((y0 - $3)) $((x1 - $2)) $((y1 - $3))"
}

# The designer's visible windows titled "Quillmere": the main window (which
# names its project after that), and the splash window while it shows.
designer_windows() {
  xdotool search --all --onlyvisible --pid "$designer_pid" --name '^Quillmere( - .*)?$' 2>/dev/null || true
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

# The property grid at the left of the display: the y of a row (numbered
# from 0), the x of its value cell and of the "..." button that a dialog
# cell's editor shows. The first row's icon tells the sheets apart: green
# for the page's, blue for an object's.
grid_row_y() { echo $((148 + 20 * $1)); }
grid_value_x=200
grid_button_x=250
grid_shows() { # page | object
  import -window root "$output_dir/grid-check.png"
  local icon="21 101 192"
  [ "$1" = page ] && icon="46 125 50"
  [ "$(pixels pixel "$output_dir/grid-check.png" 9 "$(grid_row_y 0)")" = "$icon" ]
}
# Types $2 over the value of grid row $1 and leaves the cell with Return.
type_into_row() {
  xdotool windowfocus --sync "$main_window" 2>/dev/null || true
  xdotool mousemove "$grid_value_x" "$(grid_row_y "$1")" click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}
# Opens the picker of grid row $1, which is the window titled $2.
open_row_picker() {
  xdotool mousemove "$grid_value_x" "$(grid_row_y "$1")" click 1
  click_until_window "$grid_button_x" "$(grid_row_y "$1")" "$2" || fail "the \"...\" button of grid row $1 opened no \"$2\""
}

# The title of the player's main page in a test run (a regular expression):
# the shipped project's.
player_title='My CD \[Running\]'
find_player() {
  player_window=$(xdotool search --onlyvisible --name "^$player_title\$" 2>/dev/null | head -n 1)
  [ -n "$player_window" ]
}
# Save and Run (Ctrl+T), then note_player.
start_test_run() {
  xdotool windowfocus --sync "$main_window" 2>/dev/null || true
  xdotool key ctrl+t
  note_player
}
# Waits for the player's main page and notes its window, its process and
# the top left corner of its client area.
note_player() {
  wait_for find_player || fail "Save and Run showed no player window titled /$player_title/"
  player_pid=$(xdotool getwindowpid "$player_window")
  client_x=$(xwininfo -id "$player_window" | awk '/Absolute upper-left X/ {print $4}')
  client_y=$(xwininfo -id "$player_window" | awk '/Absolute upper-left Y/ {print $4}')
}

# The visible window titled exactly $1 (a regular expression), or nothing.
window_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shows_window() { [ -n "$(window_titled "$1")" ]; }

# Gives the window titled $1 the keyboard: keys typed into a window that is
# shown but not yet focused would go to the one below it.
focus_window() { xdotool windowfocus --sync "$(window_titled "$1")" 2>/dev/null || true; }

# A drag as a person makes it: pressed at ($1, $2), moved there in four
# steps to ($3, $4) so that the drag starts on the way, released.
drag_from_to() {
  local part
  xdotool mousemove "$1" "$2" mousedown 1
  for part in 1 2 3 4; do
    xdotool mousemove $(($1 + ($3 - $1) * part / 4)) $(($2 + ($4 - $2) * part / 4))
    sleep 0.1
  done
  xdotool mouseup 1
}

# Clicks at $2 $3 in the window titled $1.
click_in() {
  xdotool mousemove --window "$(window_titled "$1")" "$2" "$3" click 1
}

# Clicks at $1 $2 (in the window titled $4 when given, else on the screen)
# until the window titled $3 opens, and gives it the keyboard: a click that
# comes before the button it aims at is shown does nothing.
click_until_window() {
  local attempt
  for attempt in 1 2 3; do
    if [ $# -ge 4 ]; then
      click_in "$4" "$1" "$2"
    else
      xdotool mousemove "$1" "$2" click 1
    fi
    if wait_for shows_window "$3"; then
      focus_window "$3"
      return 0
    fi
    echo "no window \"$3\" after click $attempt at $1,$2" >&2
  done
  return 1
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
# A fresh installation: the program with the player's runtime, the templates
# and the shipped project, no settings file. A link named like the designer
# makes the folder its own.
ln -s "$build_dir/bin/Quillmere" "$designer_folder/Quillmere"
ln -s "$build_dir/bin/disc-player" "$designer_folder/disc-player"
cp -r "$build_dir/bin/CDROM" "$build_dir/bin/Option" "$designer_folder/"
base="$designer_folder/CDROM"
