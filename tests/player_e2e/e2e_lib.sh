# Sourced by the scripts that drive the player on a shipped example on a real
# X display (Xvfb when there is none): starting the player in a disc folder,
# finding and waiting for its windows, input, screenshots and the step report.
#
# Sourced with the script's own arguments, BUILD_DIR OUTPUT_DIR [MEDIA]; the
# script sets `example` first. MEDIA takes media support away from the
# player, as some visitors' machines lack it:
#   no-gstreamer-plugins  GStreamer sees no plugin at all
#   core-elements-only    only GStreamer's core elements: no converters, no sink
#   no-sound-server       no sound server and no audio device to reach
# The player must then run as usual, play nothing and print nothing.
# shellcheck disable=SC2154

if [ $# -ne 2 ] && [ $# -ne 3 ]; then
  echo "usage: $0 BUILD_DIR OUTPUT_DIR [no-gstreamer-plugins|core-elements-only|no-sound-server]" >&2
  exit 2
fi
build_dir=$(realpath "$1")
output_dir=$2
media_condition=${3:-}
repo_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

wait_seconds=20

[ "$media_condition" = no-sound-server ] && export QUILL_SOUND_SERVER=none
# The places these runs click and read are measured on a 1280 x 1024 screen:
# they bring their own, whatever display the caller has.
export QUILL_OWN_DISPLAY=1280x1024
# shellcheck source=../../scripts/services.sh
source "$repo_dir/scripts/services.sh"
# The test suite runs Qt offscreen; these runs need the X display.
export QT_QPA_PLATFORM=xcb

disc=$(mktemp -d /tmp/quill-e2e.XXXXXX)
gst_plugins=$disc.gst
player_pid=
session_bus_pid=
finish() {
  if [ -n "$player_pid" ]; then kill "$player_pid" 2>/dev/null || true; fi
  # The accessibility bus and its registry leave with the session bus.
  if [ -n "$session_bus_pid" ]; then kill "$session_bus_pid" 2>/dev/null || true; fi
  rm -rf "$disc" "$gst_plugins"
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

# Sets up the environment of the player (and of the helpers that this
# script starts, none of which plays media) for $media_condition.
take_media_support_away() {
  case "$media_condition" in
  "") ;;
  no-gstreamer-plugins | core-elements-only)
    mkdir -p "$gst_plugins"
    if [ "$media_condition" = core-elements-only ]; then
      cp "$(pkg-config --variable=pluginsdir gstreamer-1.0)/libgstcoreelements.so" "$gst_plugins/" ||
        fail "GStreamer's core elements are not installed"
    fi
    export GST_PLUGIN_SYSTEM_PATH_1_0=$gst_plugins GST_PLUGIN_PATH_1_0=$gst_plugins
    export GST_REGISTRY_1_0=$gst_plugins/registry.bin
    ;;
  no-sound-server)
    # Whatever else runs on this machine: no server at this address, and
    # no sound card in an ALSA without configuration.
    export PULSE_SERVER=unix:$gst_plugins/no-server ALSA_CONFIG_PATH=$gst_plugins/no-alsa.conf
    ;;
  *) fail "unknown media condition \"$media_condition\"" ;;
  esac
  # The one thing it may say then, and only when asked to.
  [ -z "$media_condition" ] || export QT_LOGGING_RULES=quillmere.media.info=true
}

# With $media_condition set: the player found that media cannot play, and
# printed nothing but that.
expect_quiet_player() {
  [ -z "$media_condition" ] && return 0
  local said
  said=$(cat "$output_dir/player.log")
  [[ "$said" =~ ^"quillmere.media: No sound or video: "[^$'\n']*$ ]] ||
    fail "the player did not just find that it cannot play media ($media_condition)"
  pass "the player printed nothing but its reason for playing no media: ${said#*: }"
}

# Copies the shipped example $1 into the disc folder and starts the player
# there through a link named autorun, as a disc would.
start_player() {
  mkdir -p "$output_dir"
  rm -f "$output_dir"/*.png "$output_dir/player.log"
  cp -r "$build_dir/bin/$1/." "$disc/"
  ln -sfn "$build_dir/bin/Quillmere" "$disc/autorun"
  # A run may change the disc first, as a visitor's medium may differ.
  if declare -F prepare_disc >/dev/null; then prepare_disc; fi
  take_media_support_away
  (cd "$disc" && exec ./autorun) >"$output_dir/player.log" 2>&1 &
  player_pid=$!
  pass "player started in a disc folder made from $1 (pid $player_pid, DISPLAY=$DISPLAY${media_condition:+, $media_condition})"
}

# Waits for the player to end on its own and checks its exit code; $1 says
# after what it should have ended.
expect_player_exit() {
  wait_player_end || fail "the player still runs $wait_seconds s $1"
  local status=0
  wait "$player_pid" || status=$?
  player_pid=
  [ "$status" -eq 0 ] || fail "the player ended with exit code $status"
  expect_quiet_player
}

# The ids of the player's visible windows, one a line.
player_windows() {
  xdotool search --all --onlyvisible --pid "$player_pid" '' 2>/dev/null | sort
}

title_pattern() { echo "^$(sed 's/[].[*^$\\]/\\&/g' <<<"$1")\$"; }

# Prints the id of the player's visible window titled exactly $1, waiting for it.
wait_window() {
  timeout "$wait_seconds" xdotool search --sync --all --onlyvisible --pid "$player_pid" \
    --name "$(title_pattern "$1")" 2>/dev/null | head -n 1
}

# Like wait_window, for the window titled $1 whose client area is $2 x $3:
# pages of one project may share a caption.
wait_window_sized() {
  local deadline=$((SECONDS + wait_seconds)) id WIDTH HEIGHT
  while true; do
    for id in $(xdotool search --all --onlyvisible --pid "$player_pid" \
      --name "$(title_pattern "$1")" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
      if [ "${WIDTH:-}" = "$2" ] && [ "${HEIGHT:-}" = "$3" ]; then
        echo "$id"
        return 0
      fi
    done
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Prints the id of a visible player window that is not among the ids in $1
# (as player_windows printed them), waiting for it.
wait_new_window() {
  local deadline=$((SECONDS + wait_seconds)) id
  while true; do
    id=$(comm -13 <(echo "$1") <(player_windows) | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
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

# Saves to $6 what window $1 shows in the $4 x $5 area at client place $2, $3.
capture_area() {
  import -window "$1" -crop "${4}x${5}+${2}+${3}" +repage "$6" 2>/dev/null
}

# Succeeds when pictures $1 and $2 differ in more than 1 % of their pixels
# (small colour noise not counted).
pictures_differ() {
  local changed total
  changed=$(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1) || true
  total=$(identify -format '%[fx:w*h]' "$1")
  awk -v changed="${changed%% *}" -v total="$total" 'BEGIN { exit !(changed * 100 > total) }'
}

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

# Gives window $1 the keyboard focus and types the key $2 there.
press_key() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
}

# shellcheck source=../support/accessibility.sh
source "$repo_dir/tests/support/accessibility.sh"

# What the player's top-level windows of accessible role $1 show.
window_texts() { window_texts_of "$player_pid" "$1"; }
