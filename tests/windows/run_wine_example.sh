#!/usr/bin/env bash
# Runs AUTORUN.EXE, the Windows player, under Wine on a real X display (Xvfb
# when there is none) on a disc made of the shipped Example1 and the runtime
# the build gathered: written into an image by quillmere-cli iso and read back
# from its Joliet tree, as Windows reads a CD, mounted read-only where this
# runs as root:
# splash page, main page, the "Product Tour" button to its sub page and back,
# then the main page's close button and the exit page, until the player has
# ended. Screenshots of each page go to OUTPUT_DIR.
#
#   run_wine_example.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

if [ -z "${QUILL_OWN_MOUNTS:-}" ] && [ "$(id -u)" -eq 0 ]; then
  # The read-only mount lives in a mount namespace of its own and vanishes
  # with this run however it ends.
  QUILL_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

# shellcheck source=../player_e2e/example1_walk.sh
source "$(dirname "$0")/../player_e2e/example1_walk.sh"
# shellcheck source=../player_e2e/e2e_lib.sh
source "$(dirname "$0")/../player_e2e/e2e_lib.sh" "$@"
# Wine starts its first program much slower than Linux starts the player.
wait_seconds=60
# Wine's X windows hold the whole Windows window, its frame too (4 pixels,
# and 22 above for the caption in Wine's own theme, measured): client places
# move by that much.
frame_left=4
frame_top=22
click() { xdotool mousemove --window "$1" $(($2 + frame_left)) $(($3 + frame_top)) click 1; }

prepared="$build_dir/bin/disc-player"
[ -f "$prepared/AUTORUN.EXE" ] || fail "the build gathered no AUTORUN.EXE into $prepared"
grep -q ' AUTORUN.EXE$' "$prepared/manifest" || fail "the runtime's manifest does not name AUTORUN.EXE"

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# One Wine folder for every run of this build: making it costs seconds.
export WINEPREFIX="$build_dir/tests/wine-prefix" WINEDEBUG=-all
# No offer to install Wine's .NET and HTML engines.
export WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
  "$wineserver" -k 2>/dev/null || true
  if [ -n "${QUILL_OWN_MOUNTS:-}" ]; then umount "$disc" 2>/dev/null || true; fi
  finish
}
trap stop_wine EXIT

# Started as a visitor's Windows starts it from a medium: by its full path,
# in a folder nobody can write.
start_player() {
  mkdir -p "$output_dir"
  rm -f "$output_dir"/*.png "$output_dir/player.log"
  local folder=$disc.folder image=$disc.iso
  mkdir -p "$folder"
  cp -r "$build_dir/bin/$1/." "$prepared/." "$folder/"
  "$build_dir/bin/quillmere-cli" iso "$folder" "$image" 2>/dev/null ||
    fail "quillmere-cli iso could not write the image"
  xorriso -osirrox on -read_fs norock -indev "$image" -extract / "$disc" >/dev/null 2>&1 ||
    fail "the image's Joliet tree could not be read"
  rm -rf "$folder" "$image"
  [ -f "$disc/AUTORUN.EXE" ] || fail "the image's Joliet tree holds no AUTORUN.EXE"
  if [ -n "${QUILL_OWN_MOUNTS:-}" ]; then
    mount --bind "$disc" "$disc"
    mount -o remount,bind,ro "$disc"
    touch "$disc/written" 2>/dev/null && fail "the disc folder is writable"
  fi
  [ -d "$WINEPREFIX" ] || timeout 120 "$wine" wineboot --init >/dev/null 2>&1 ||
    fail "Wine could not make its folder $WINEPREFIX"
  (cd / && exec "$wine" "$disc/AUTORUN.EXE") >"$output_dir/player.log" 2>&1 &
  player_pid=$!
  pass "AUTORUN.EXE started under Wine from the Joliet tree of an image made from $1 (pid $player_pid, DISPLAY=$DISPLAY)"
}

start_player "$example"

walk_example1
