#!/usr/bin/env bash
# Works on the design surface with the mouse as an author would, on a real X
# display (Xvfb when there is none): a Label by a palette click, moved with
# snapping, resized by a grab, two buttons taken by a rubber band; then
# Ctrl+S, and Ctrl+T to see the player show the Label where the designer
# did. Screenshots of both go to OUTPUT_DIR.
#
#   run_design_surface.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

# shellcheck source=designer_session.sh
source "$(dirname "$0")/designer_session.sh"

# The "Add Label" button of the object palette, second in its row, on the
# 1280 x 1024 display of these runs.
palette_label_button=(72 75)

start_designer
find_page "$output_dir/4-surface-start.png"
pass "the main page shows at $page_x,$page_y (4-surface-start.png)"

press_drag_release() { # from x y, to x y, in page coordinates
  xdotool mousemove $(at "$1" "$2") mousedown 1
  xdotool mousemove $(at "$(( ($1 + $3) / 2 ))" "$(( ($2 + $4) / 2 ))")
  xdotool mousemove $(at "$3" "$4") mouseup 1
}

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool mousemove "${palette_label_button[@]}" click 1
# Made at (300, 300): on the grid, 105 x 33 at (304, 304).
xdotool mousemove $(at 300 300) click 1
# Moved by (21, 13): by whole grid steps, (16, 8).
press_drag_release 320 315 341 328
# Its bottom right grab, at (320 + 105 - 3, 312 + 33 - 3), by (19, 11): (16, 8) bigger.
press_drag_release 424 344 443 355
# A band over the Read Me and Web Site buttons.
press_drag_release 20 90 200 160
xdotool key ctrl+s
label_saved() {
  "$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/surface.dump" 2>/dev/null &&
    grep -A4 'object Label1: TMLabel' "$output_dir/surface.dump" | tr -d ' ' |
    tr '\n' ' ' | grep -q 'Left:320 Top:312 Width:121 Height:41'
}
wait_for label_saved || fail "the saved Label1 is not at 320,312 in 121 x 41: $(grep -A4 Label1 "$output_dir/surface.dump" | tr '\n' ' ')"
pass "the Label made, moved and resized with snapping is saved at 320,312 in 121 x 41"
import -window root "$output_dir/5-surface.png"
pass "the surface after the band (5-surface.png)"

# Where the Label's text lies, relative to the page's top left corner.
label_region() { # page left, page top
  echo "$(($1 + 312)) $(($2 + 304)) $(($1 + 449)) $(($2 + 361))"
}
read -r designer_left designer_top _ <<<"$(pixels dark "$output_dir/5-surface.png" $(label_region "$page_x" "$page_y"))"
[ -n "$designer_top" ] || fail "no Label text on the design surface"

start_test_run
same_place() {
  import -window root "$output_dir/6-player.png"
  local left top
  read -r left top _ <<<"$(pixels dark "$output_dir/6-player.png" $(label_region "$client_x" "$client_y"))"
  [ "$((left - client_x))" = "$((designer_left - page_x))" ] &&
    [ "$((top - client_y))" = "$((designer_top - page_y))" ]
}
wait_for same_place ||
  fail "the player shows the Label's text elsewhere than the designer (5-surface.png, 6-player.png)"
pass "the player shows the Label where the designer did (6-player.png)"
kill "$player_pid"
player_pid=

exit_designer
pass "Exit ended the designer"
