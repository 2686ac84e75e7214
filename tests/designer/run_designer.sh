#!/usr/bin/env bash
# Runs the designer on a real X display (Xvfb when there is none) as an author
# would on a fresh installation: a designer folder without a settings file,
# the shipped CDROM project opened at start, Ctrl+S and Ctrl+T, then Exit.
# Screenshots of the window at scale 1 and 2 and of the test run go to
# OUTPUT_DIR.
#
#   run_designer.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

# shellcheck source=designer_session.sh
source "$(dirname "$0")/designer_session.sh"

"$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/shipped.dump"

start_designer
import -window root "$output_dir/1-designer.png"
pass "the designer opened its main window (1-designer.png)"

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key ctrl+s
wait_for test -f "$base/AutoRunLib/manifest" || fail "Ctrl+S wrote no player runtime into $base"
wait_for test -f "$designer_folder/Quillmere.ini" || fail "Ctrl+S wrote no settings file"
grep -qx "DefaultPath=$base"$'\r' "$designer_folder/Quillmere.ini" ||
  fail "the settings name another base folder than the shipped project"
[ "$(cat "$base/autorun.inf")" = $'[autorun]\r\nOPEN=AUTORUN.EXE\r\nICON=AUTORUN.ICO\r' ] ||
  fail "autorun.inf is not the three lines"
[ "$(identify -format '%m' "$base/autorun.ico" 2>/dev/null | head -c 3)" = ICO ] ||
  fail "autorun.ico is no icon file"
cmp -s "$base/AutoRunLib/manifest" "$build_dir/bin/disc-player/manifest" ||
  fail "the runtime on the disc is not the build's"
test -x "$base/autorun.sh" || fail "the start script is not executable"
test ! -e "$base/autorun" || fail "a player lies at the root beside the start script"
"$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/saved.dump"
cmp -s "$output_dir/shipped.dump" "$output_dir/saved.dump" ||
  fail "the saved project reads differently from the shipped one"
pass "Ctrl+S saved the shipped CDROM project with autorun.inf, autorun.ico and the player"

start_test_run
tr '\0' '\n' <"/proc/$player_pid/cmdline" | grep -qx "$base/AutoRunLib/autorun" ||
  fail "the test run is not the player of the runtime in the base folder"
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
