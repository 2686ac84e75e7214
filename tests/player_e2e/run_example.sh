#!/usr/bin/env bash
# Runs the player on the shipped Example1 on a real X display (Xvfb when there
# is none) the way a user would: splash page, main page, the "Product Tour"
# button to its sub page and back, then the main page's close button and the
# exit page, until the player has ended. Screenshots of each page go to
# OUTPUT_DIR.
#
#   run_example.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUTPUT_DIR" >&2
  exit 2
fi
build_dir=$(realpath "$1")
output_dir=$2
repo_dir=$(cd "$(dirname "$0")/../.." && pwd)

# Captions and object places as Example1's pages store them (client
# coordinates: Left + Width / 2, Top + Height / 2 of the object).
example=Example1
splash_caption='Our Product'
main_caption='Our Product 1.0'
sub_caption='Product Tour'
exit_caption='Goodbye'
tour_button_x=$((32 + 176 / 2))
tour_button_y=$((120 + 36 / 2))
# Bare background, clear of the pages' objects and rounded corners.
splash_background=(20 120)
exit_background=(180 20)

wait_seconds=20

source "$repo_dir/scripts/services.sh"
# The test suite runs Qt offscreen; this run needs the X display.
export QT_QPA_PLATFORM=xcb

disc=$(mktemp -d /tmp/quill-e2e.XXXXXX)
player_pid=
finish() {
  if [ -n "$player_pid" ]; then kill "$player_pid" 2>/dev/null || true; fi
  rm -rf "$disc"
  stop_services
}
trap finish EXIT

step=0
pass() { echo "ok $((++step)): $*"; }
fail() {
  local ended=
  [ -n "$player_pid" ] && ! player_running && ended=" (the player has ended)"
  echo "FAIL at step $((step + 1)): $*$ended" >&2
  if [ -s "$output_dir/player.log" ]; then
    echo "--- player output:" >&2
    cat "$output_dir/player.log" >&2
  fi
  exit 1
}

# A player that ended stays a zombie until waited for; that counts as ended.
player_running() {
  local state
  state=$(ps -o stat= -p "$player_pid" 2>/dev/null) && [ "${state:0:1}" != Z ]
}

# Prints the id of the player's visible window titled exactly $1, waiting for it.
wait_window() {
  local pattern
  pattern="^$(sed 's/[].[*^$\\]/\\&/g' <<<"$1")\$"
  timeout "$wait_seconds" xdotool search --sync --all --onlyvisible --pid "$player_pid" \
    --name "$pattern" 2>/dev/null | head -n 1
}

# Succeeds once the window with id $1 is no longer shown.
wait_window_gone() {
  local deadline=$((SECONDS + wait_seconds))
  while xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Succeeds once window $1 shows more than one colour: it has painted its first
# frame (an unpainted window shows the black screen behind it).
wait_painted() {
  local deadline=$((SECONDS + wait_seconds)) spread
  while true; do
    spread=$(import -window "$1" miff:- 2>/dev/null |
      convert miff:- -format '%[fx:standard_deviation > 0.01]' info: 2>/dev/null || echo 0)
    [ "$spread" = 1 ] && return 0
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

wait_player_end() {
  local deadline=$((SECONDS + wait_seconds))
  while player_running; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

screenshot() { import -window root "$output_dir/$1.png"; }

# Asks window $1 to close as a window manager's close button would: a
# WM_DELETE_WINDOW message (xdotool can only destroy windows).
close_window() {
  /usr/bin/python3 - "$1" <<'EOF'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

mkdir -p "$output_dir"
rm -f "$output_dir"/*.png "$output_dir/player.log"
cp -r "$build_dir/bin/$example/." "$disc/"
ln -sfn "$build_dir/bin/Quillmere" "$disc/autorun"
(cd "$disc" && exec ./autorun) >"$output_dir/player.log" 2>&1 &
player_pid=$!
pass "player started in a disc folder made from $example (pid $player_pid, DISPLAY=$DISPLAY)"

splash=$(wait_window "$splash_caption") || true
[ -n "$splash" ] || fail "no splash page \"$splash_caption\" within $wait_seconds s"
wait_painted "$splash" || fail "the splash page never painted"
screenshot 1-splash-page
pass "splash page \"$splash_caption\" shown (1-splash-page.png)"

# It has ClickContinue: a click on its background closes it (or its stay
# time has already run out, which ends it the same way).
click "$splash" "${splash_background[@]}" 2>/dev/null || true
wait_window_gone "$splash" || fail "the splash page did not close on a click or after its stay time"
pass "splash page closed"

main=$(wait_window "$main_caption") || true
[ -n "$main" ] || fail "no main page \"$main_caption\" after the splash page"
wait_painted "$main" || fail "the main page never painted"
screenshot 2-main-page
pass "main page \"$main_caption\" shown (2-main-page.png)"

click "$main" "$tour_button_x" "$tour_button_y"
sub=$(wait_window "$sub_caption") || true
[ -n "$sub" ] || fail "a click on the \"$sub_caption\" button opened no sub page \"$sub_caption\""
wait_painted "$sub" || fail "the sub page never painted"
screenshot 3-sub-page
pass "button \"$sub_caption\" opened the sub page (3-sub-page.png)"

close_window "$sub"
wait_window_gone "$sub" || fail "the sub page did not close when asked to"
player_running || fail "the player ended when the sub page closed"
back=$(wait_window "$main_caption") || true
[ "$back" = "$main" ] || fail "the main page did not come back after the sub page closed"
screenshot 4-main-page-again
pass "sub page closed, main page back (4-main-page-again.png)"

close_window "$main"
goodbye=$(wait_window "$exit_caption") || true
[ -n "$goodbye" ] || fail "closing the main page showed no exit page \"$exit_caption\""
wait_painted "$goodbye" || fail "the exit page never painted"
screenshot 5-exit-page
pass "closing the main page showed the exit page \"$exit_caption\" (5-exit-page.png)"

click "$goodbye" "${exit_background[@]}" 2>/dev/null || true
wait_player_end || fail "the player still runs $wait_seconds s after the exit page was confirmed"
status=0
wait "$player_pid" || status=$?
player_pid=
[ "$status" -eq 0 ] || fail "the player ended with exit code $status"
pass "exit page confirmed, the player ended"
