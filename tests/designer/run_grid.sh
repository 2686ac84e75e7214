#!/usr/bin/env bash
# The property grid on a real X display (Xvfb when there is none), as an
# author uses it: the title Label's caption typed, its font picked in the font
# dialog and its normal text colour ("FontBackColor") in the colour editor;
# Save and Run show the caption in that font where the designer did, and in
# that colour once the mouse has passed over it. Screenshots of the grid for
# the page, a Label and a SlideShow, and of both programs, go to OUTPUT_DIR.
#
#   run_grid.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

# shellcheck source=designer_session.sh
source "$(dirname "$0")/designer_session.sh"

# The title Label of the shipped project, in page coordinates (its grab
# handles are red and tell no text colour), and its rows in the sheet.
label_inside=(32 24 511 63)
caption_row=1
font_row=2
back_colour_row=3
# The SlideShow button of the object palette.
palette_slide_show=(537 75)
navy="0 0 128"
red="255 0 0"

grid_shot() { # file
  import -window root -crop 270x900+0+90 "$output_dir/$1"
}

# The box of the Label's text in colour $4 in the screenshot $1 with the
# page at $2 $3, relative to the page; "none" when there is no such text.
label_text_box() { text_box "$1" "$2" "$3" "$4" "${label_inside[@]}"; }

label_saved() {
  "$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/grid.dump" 2>/dev/null || return 1
  sed -n '/object TitleLabel:/,/CommentName:/p' "$output_dir/grid.dump" >"$output_dir/title-label.dump"
  local wanted
  for wanted in 'Caption: "Grid Caption"' 'Font.Name: "DejaVu Serif"' 'Font.Style: \[fsItalic\]' \
    'Font.Height: -19' 'FontOut.Name: "DejaVu Serif"' 'FontOut.Height: -19' 'FontOutColor: clRed'; do
    grep -q "^ *$wanted\$" "$output_dir/title-label.dump" || return 1
  done
}

start_designer
find_page "$output_dir/12-grid-start.png"
wait_for grid_shows page || fail "the grid does not show the page's sheet at the start"
grid_shot 13-grid-page.png
pass "the grid shows the page's sheet (13-grid-page.png)"

xdotool mousemove $(at 300 45) click 1
wait_for grid_shows object || fail "a click on the title Label did not show its sheet"
type_into_row "$caption_row" "Grid Caption"

open_row_picker "$font_row" Font
# The family line has the focus; style and size are reached by their keys.
xdotool type --delay 20 "DejaVu Serif"
xdotool key alt+y
xdotool type --delay 20 Italic
xdotool key alt+s ctrl+a
xdotool type --delay 20 14
xdotool key Return
wait_for eval '! shows_window Font' || fail "the font dialog did not close on Return"

open_row_picker "$back_colour_row" "Color Editor"
# The palette's top left swatch, pure red, and the default button.
xdotool mousemove --window "$(window_titled "Color Editor")" 15 15 click 1
xdotool key Return
wait_for eval '! shows_window "Color Editor"' || fail "the colour editor did not close on Return"
grid_shot 14-grid-label.png
pass "caption, font and colour entered through the grid (14-grid-label.png)"

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key ctrl+s
wait_for label_saved ||
  fail "the saved title Label lacks the grid's changes: $(tr '\n' ' ' <"$output_dir/title-label.dump")"
pass "Ctrl+S saved the caption, the italic 14 point DejaVu Serif and the red text colour"

# The design surface shows the normal look, the page's font colour.
designer_box=none
designer_shows_label() {
  import -window root "$output_dir/15-grid-designer.png"
  designer_box=$(label_text_box "$output_dir/15-grid-designer.png" "$page_x" "$page_y" "$navy")
  [ "$designer_box" != none ] || return 1
  read -r _ top _ bottom <<<"$designer_box"
  [ $((bottom - top)) -ge 8 ] && [ $((bottom - top)) -le 22 ]
}
wait_for designer_shows_label ||
  fail "the design surface shows no Label text of 14 points (text at \"$designer_box\", 15-grid-designer.png)"
pass "the design surface shows the new caption in the new font: text at $designer_box (15-grid-designer.png)"

start_test_run
player_box=none
player_shows_label() { # colour, screenshot
  import -window root "$output_dir/$2"
  player_box=$(label_text_box "$output_dir/$2" "$client_x" "$client_y" "$1")
  [ "$player_box" = "$designer_box" ]
}
wait_for player_shows_label "$navy" 16-grid-player.png ||
  fail "the player shows the Label's text at \"$player_box\", the designer at \"$designer_box\" (16-grid-player.png)"
pass "the player shows the new caption in the new font where the designer did (16-grid-player.png)"
# The normal look's colour shows once the mouse has been over the Label.
xdotool mousemove $((client_x + 100)) $((client_y + 40))
xdotool mousemove $((client_x + 300)) $((client_y + 300))
wait_for player_shows_label "$red" 17-grid-player-red.png ||
  fail "after the mouse left, the Label's red text is at \"$player_box\", not at \"$designer_box\" (17-grid-player-red.png)"
pass "after the mouse left it, the player shows the Label's text in the new colour (17-grid-player-red.png)"
kill "$player_pid"
player_pid=

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool mousemove "${palette_slide_show[@]}" click 1
xdotool mousemove $(at 250 250) click 1
slide_show_saved() {
  xdotool key ctrl+s
  "$build_dir/bin/quillmere-cli" dump "$base" 2>/dev/null | grep -q 'object SlideShow1: '
}
wait_for slide_show_saved || fail "no SlideShow was made and saved"
grid_shot 18-grid-slide-show.png
pass "the grid shows the new SlideShow's sheet (18-grid-slide-show.png)"

exit_designer
pass "Exit ended the designer"
