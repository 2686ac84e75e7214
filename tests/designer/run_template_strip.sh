#!/usr/bin/env bash
# The object template strip on a real X display (Xvfb when there is none):
# the shipped Texts group shows its items with their pictures, the first one
# dragged onto the main page becomes an object there, and Ctrl+S saves it.
# Screenshots of the strip and of the page after the drop go to OUTPUT_DIR.
#
#   run_template_strip.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

# shellcheck source=designer_session.sh
source "$(dirname "$0")/designer_session.sh"

pixels() { python3 "$(dirname "$0")/screen_pixels.py" "$@"; }

# On the 1280 x 1024 display of these runs: the design area (as in
# run_design_surface.sh), the strip's "Texts" tab and its first item.
design_area=(275 128 1255 825)
texts_tab=(495 863)
first_item=(330 900)

start_designer
import -window root "$output_dir/6-strip-start.png"
workspace=$(pixels pixel "$output_dir/6-strip-start.png" "${design_area[0]}" "${design_area[1]}")
read -r page_x page_y _ _ <<<"$(pixels other "$output_dir/6-strip-start.png" "${design_area[@]}" $workspace)"
[ -n "$page_y" ] || fail "no page in the design area"

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool mousemove "${texts_tab[@]}" click 1
sleep 0.5
import -window root "$output_dir/7-strip-texts.png"
pass "the Texts group of the strip (7-strip-texts.png)"

# Dropped at (245, 243) of the page: on the grid, (240, 240).
drag_from_to "${first_item[@]}" $((page_x + 245)) $((page_y + 243))
xdotool key ctrl+s
dropped_saved() {
  "$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/strip.dump" 2>/dev/null &&
    grep -A4 'ALabel1' "$output_dir/strip.dump" | tr -d ' ' | tr '\n' ' ' |
    grep -q 'Left:240 Top:240'
}
wait_for dropped_saved ||
  fail "no ALabel1 saved at 240,240 after the drop: $(grep -A4 ALabel1 "$output_dir/strip.dump" | tr '\n' ' ')"
import -window root "$output_dir/8-strip-dropped.png"
pass "the first item of Texts dropped onto the page is saved as ALabel1 at 240,240 (8-strip-dropped.png)"

exit_designer
pass "Exit ended the designer without a question"
