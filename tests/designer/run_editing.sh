#!/usr/bin/env bash
# Editing commands on a real X display (Xvfb when there is none): two
# buttons taken by a rubber band and copied with Ctrl+C in one designer,
# pasted with Ctrl+V into a second designer process and saved there; the
# object list opened. Screenshots go to OUTPUT_DIR.
#
#   run_editing.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

# shellcheck source=designer_session.sh
source "$(dirname "$0")/designer_session.sh"

# On the 1280 x 1024 display of these runs: the object list at the top of
# the property pane and the object palette's buttons of every kind, in
# palette order.
object_list=(130 105)
palette_y=75
palette_x=(72 103 134 165 196 227 258 289 321 351 382 413 444 475 507 537 568 600 630)

buttons_saved() { # count
  "$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/editing.dump" 2>/dev/null &&
    [ "$(grep -c 'Caption: "Read Me"' "$output_dir/editing.dump")" -eq "$1" ] &&
    [ "$(grep -c 'Caption: "Web Site"' "$output_dir/editing.dump")" -eq "$1" ]
}

start_designer
first_pid=$designer_pid
first_window=$main_window
find_page "$output_dir/7-editing-start.png"
xdotool windowfocus --sync "$first_window" 2>/dev/null || true
# A band over the Read Me and Web Site buttons, then Copy.
xdotool mousemove $(at 20 90) mousedown 1
xdotool mousemove $(at 110 125)
xdotool mousemove $(at 200 160) mouseup 1
xdotool key ctrl+c
pass "two buttons copied in the first designer"

# The second designer: the first one keeps the clipboard while it runs, and
# the session's clean-up ends it.
player_pid=$first_pid
start_designer
find_page "$output_dir/8-second-designer.png"
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key ctrl+v
xdotool key ctrl+s
wait_for buttons_saved 2 || fail "the second designer saved no pasted buttons: $(grep -c 'TMButton' "$output_dir/editing.dump") buttons"
pass "Ctrl+V in the second designer pasted both buttons with their captions, and Ctrl+S saved them"
import -window root "$output_dir/9-pasted.png"

# Every object goes: a band over the whole page, then Delete (Ctrl+Del).
xdotool mousemove $(at 2 2) mousedown 1
xdotool mousemove $(at 300 200)
xdotool mousemove $(at 557 377) mouseup 1
xdotool key ctrl+Delete
# One object of every kind, from the bottom right corner up to the top left,
# so that no click lands on an object made before.
i=0
for x in "${palette_x[@]}"; do
  xdotool mousemove "$x" "$palette_y" click 1
  xdotool mousemove $(at $((540 - 28 * i)) $((360 - 19 * i))) click 1
  i=$((i + 1))
done
import -window root "$output_dir/10-every-kind.png"
pass "one object of every kind on the page (10-every-kind.png)"

xdotool mousemove "${object_list[@]}" click 1
sleep 1
import -window root "$output_dir/11-object-list.png"
pass "the object list opened (11-object-list.png)"
xdotool key Escape
