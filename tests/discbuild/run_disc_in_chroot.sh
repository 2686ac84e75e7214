#!/usr/bin/env bash
# Starts a disc laid out as a save lays it out (a shipped example with the
# prepared player runtime) inside a chroot of a minimal Debian that has the X
# client libraries, fonts and GStreamer of a desktop but no Qt, on an Xvfb
# display outside it. Checks that the main page appears, that every Qt
# library the player maps comes from the disc, that "Show SubPage" opens the
# sub page, and that a copy with every exec bit removed starts through
# "sh autorun.sh" as well. Needs root (chroot, mount); skipped (77) without
# a chroot.
#
#   run_disc_in_chroot.sh BUILD_DIR OUTPUT_DIR [CHROOT]
#
# CHROOT (default: $QUILL_DISC_CHROOT) is made once with debootstrap:
#   debootstrap --variant=minbase --include=libx11-6,libx11-xcb1,libxcb1,\
#     libxkbcommon0,libxkbcommon-x11-0,libxcb-icccm4,libxcb-image0,libxcb-keysyms1,\
#     libxcb-randr0,libxcb-render-util0,libxcb-shape0,libxcb-sync1,libxcb-xfixes0,\
#     libxcb-xinerama0,libxcb-xkb1,libxcb-cursor0,libxcb-render0,libxcb-shm0,\
#     libxcb-util1,libxcb-xinput0,libxcb-glx0,libgl1,libegl1,libopengl0,\
#     libwayland-cursor0,libwayland-egl1,libfontconfig1,libfreetype6,\
#     fonts-dejavu-core,libglib2.0-0,libdbus-1-3,libgudev-1.0-0,libpulse0,\
#     libgstreamer1.0-0,gstreamer1.0-plugins-base,libgstreamer-plugins-base1.0-0,\
#     libgstreamer-gl1.0-0 bookworm CHROOT http://deb.debian.org/debian
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_DIR OUTPUT_DIR [CHROOT]" >&2
  exit 2
fi
build_dir=$(realpath "$1")
output_dir=$(realpath -m "$2")
chroot_dir=${3:-${QUILL_DISC_CHROOT:-}}
[ -n "$chroot_dir" ] || { echo "no chroot given" >&2; exit 77; }
root=$(realpath "$chroot_dir")
wait_seconds=30
display=:87
prepared="$build_dir/bin/disc-player"

[ -f "$prepared/manifest" ] || { echo "no prepared runtime in $prepared" >&2; exit 77; }
[ -x "$root/bin/sh" ] || { echo "no chroot at $root" >&2; exit 77; }
if compgen -G "$root/usr/lib/*/libQt6*" >/dev/null; then
  echo "the chroot has Qt libraries of its own" >&2
  exit 1
fi
mkdir -p "$output_dir"

xvfb_pid=
player_pid=
mounted=()
finish() {
  for pid in "$player_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" 2>/dev/null || true; done
  rm -rf "$root/disc" "$root/disc-noexec"
}
trap finish EXIT

step=0
pass() { echo "ok $((++step)): $*"; }
fail() {
  echo "FAIL at step $((step + 1)): $*" >&2
  for log in "$output_dir"/player*.log; do
    [ -s "$log" ] && { echo "--- $log:" >&2; cat "$log" >&2; }
  done
  exit 1
}
wait_for() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# The disc: the example's project and files, then the player's files at the
# paths the manifest gives, as a save copies them.
disc="$root/disc"
rm -rf "$disc"
cp -r "$build_dir/bin/Example1" "$disc"
while read -r _ _ path; do
  mkdir -p "$(dirname "$disc/$path")"
  cp -p "$prepared/$path" "$disc/$path"
done <"$prepared/manifest"
runtime_size=$(du -sb "$prepared" | cut -f1)

for target in proc dev tmp; do
  mkdir -p "$root/$target"
  mount --bind "/$target" "$root/$target"
  mounted+=("$root/$target")
done

# Xvfb listens on an abstract socket too, which the chroot reaches.
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$output_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
wait_for xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# Runs the disc's start script in the chroot with a plain environment.
start_disc() {
  local folder=$1 log=$2
  env -i DISPLAY="$display" HOME=/tmp PATH=/usr/bin:/bin LANG=C.UTF-8 \
    /usr/sbin/chroot "$root" /bin/sh "/$folder/autorun.sh" >"$log" 2>&1 &
  player_pid=$!
}
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }

start_disc disc "$output_dir/player.log"
wait_for has_window "Our Product 1.0" || fail "the main page did not appear"
sleep 1
import -window root "$output_dir/1-main-page.png"
pass "the main page appeared from the chroot (1-main-page.png)"

maps=$(cat "/proc/$player_pid/maps")
qt_libraries=$(awk '{print $6}' <<<"$maps" | grep -E '/libQt6|/libicu' | sort -u)
[ -n "$qt_libraries" ] || fail "the player maps no Qt library"
foreign=$(grep -v "^$disc/AutoRunLib/" <<<"$qt_libraries" || true)
[ -z "$foreign" ] || fail "Qt libraries from outside the disc: $foreign"
echo "$qt_libraries" >"$output_dir/qt-libraries.txt"
pass "every Qt library comes from the disc: $(wc -l <<<"$qt_libraries") libraries"

main=$(window_named "Our Product 1.0")
# The "Product Tour" button shows the sub page of that name.
xdotool mousemove --window "$main" 120 138 click 1
wait_for has_window "Product Tour" || fail "Show SubPage did not show the sub page"
sleep 1
import -window root "$output_dir/2-sub-page.png"
pass "Show SubPage showed \"Product Tour\" (2-sub-page.png)"
kill "$player_pid"
wait "$player_pid" 2>/dev/null || true
player_pid=

# A copy that kept no exec bit, as a FAT stick mounted with showexec.
cp -r "$disc" "$root/disc-noexec"
find "$root/disc-noexec" -type f -exec chmod a-x {} +
start_disc disc-noexec "$output_dir/player-noexec.log"
wait_for has_window "Our Product 1.0" || fail "the copy without exec bits did not start"
import -window root "$output_dir/3-no-exec-bits.png"
pass "the copy without exec bits started through sh autorun.sh (3-no-exec-bits.png)"
echo "runtime size: $runtime_size bytes"
