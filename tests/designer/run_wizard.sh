#!/usr/bin/env bash
# The new project wizard on a real X display (Xvfb when there is none), as an
# author meets it on a fresh installation whose start folder is empty: the
# wizard opens at start and makes a project in that folder, its splash page
# from the first "Splash Screen" template picked in the "Page Template"
# dialog; the splash is set to stay until a click, and the first object
# template of the strip's Texts group is dragged onto the main page. Save and
# Run: the player shows the template's splash, and after a click on it the
# main page with the dropped object, both where the designer shows them.
# Screenshots of the wizard, the Page Template dialog, the strip and the
# player's two pages go to OUTPUT_DIR.
#
#   run_wizard.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

# shellcheck source=designer_session.sh
source "$(dirname "$0")/designer_session.sh"

# The settings name an empty folder as the project to open at start.
base="$designer_folder/Disc"
mkdir "$base"
printf '[Start]\r\nDefaultPath=%s\r\n' "$base" >"$designer_folder/Quillmere.ini"

# In the windows' own coordinates: the Splash Screen row's "Blank Page"
# and "Select Template...", the Screen Background row's page box and "OK";
# the first template and "OK" of the Page Template dialog.
splash_blank=(177 167)
splash_select=(326 167)
screen_page=(30 200)
wizard_ok=(482 377)
first_template=(91 104)
template_ok=(716 21)
# On the 1280 x 1024 display of these runs: the page tabs, the strip's
# "Texts" tab and its first item (the "Welcome" label).
main_tab=(311 108)
splash_tab=(425 108)
texts_tab=(495 863)
first_item=(330 900)
staytime_row=6
# In page coordinates: the template's "Loading..." label and the dropped
# label, each with the colour of its text.
loading_inside=(40 100 359 147)
gold="255 208 64"
welcome_inside=(240 240 439 279)
steel="30 90 168"
white="255 255 255"
dark="16 16 16"

# Takes a screenshot into $1 and tells whether the design area shows a page
# with the colour $2 along its top (the main page is white there, the
# splash page dark); notes the page's corner.
shows_page() {
  locate_page "$output_dir/$1" || return 1
  [ "$(pixels near "$output_dir/$1" $((page_x + 20)) $((page_y + 1)) \
    $((page_x + 60)) $((page_y + 4)) $2)" != none ]
}

visible_windows() { xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ','; }

start_designer
wait_for shows_window "New Project" || fail "no New Project wizard at start on an empty folder"
focus_window "New Project"
# The folder line already holds the start folder: OK takes it as it is.
click_in "New Project" "${splash_blank[@]}"
click_until_window "${splash_select[@]}" "Page Template" "New Project" ||
  fail "\"Select Template...\" of the Splash Screen row opened no Page Template dialog"
click_in "Page Template" "${first_template[@]}"
import -window root "$output_dir/25-page-template.png"
pass "the Page Template dialog shows the Splash Screen group (25-page-template.png)"
click_in "Page Template" "${template_ok[@]}"
wait_for eval '! shows_window "Page Template"' || fail "OK did not close the Page Template dialog"

focus_window "New Project"
click_in "New Project" "${screen_page[@]}"
import -window root "$output_dir/26-wizard.png"
click_in "New Project" "${wizard_ok[@]}"
wait_for eval '! shows_window "New Project"' ||
  fail "OK did not close the wizard; the windows shown: $(visible_windows)"
wait_for shows_page 27-wizard-project.png "$white" ||
  fail "the designer shows no white main page after the wizard (27-wizard-project.png)"
pass "the wizard made the project in the empty folder (26-wizard.png, 27-wizard-project.png)"

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool mousemove "${splash_tab[@]}" click 1
wait_for shows_page 28-wizard-splash.png "$dark" ||
  fail "the Splash Screen Page tab shows no dark splash page (28-wizard-splash.png)"
type_into_row "$staytime_row" 0
designer_splash=$(text_box "$output_dir/28-wizard-splash.png" "$page_x" "$page_y" "$gold" "${loading_inside[@]}")
[ "$designer_splash" != none ] || fail "the designer shows no \"Loading...\" on the splash page (28-wizard-splash.png)"
pass "the splash page of the template shows its text at $designer_splash, and is set to stay (28-wizard-splash.png)"

xdotool mousemove "${main_tab[@]}" click 1
wait_for shows_page 29-wizard-strip.png "$white" || fail "the Main Page tab shows no white page"
xdotool mousemove "${texts_tab[@]}" click 1
# Its first item's picture shows the label's text in the label's colour.
strip_shows_texts() {
  import -window root "$output_dir/29-wizard-strip.png"
  [ "$(pixels near "$output_dir/29-wizard-strip.png" $((first_item[0] - 30)) $((first_item[1] - 20)) \
    $((first_item[0] + 30)) $((first_item[1] + 20)) $steel)" != none ]
}
wait_for strip_shows_texts || fail "the strip's Texts tab shows no \"Welcome\" item (29-wizard-strip.png)"
pass "the Texts group of the strip (29-wizard-strip.png)"
# Dropped at (245, 243) of the page: on the grid, (240, 240).
drag_from_to "${first_item[@]}" $((page_x + 245)) $((page_y + 243))
xdotool key ctrl+s

project_saved() {
  "$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/wizard.dump" 2>/dev/null || return 1
  [ "$(grep '^page ' "$output_dir/wizard.dump" | tr '\n' ' ')" = "page MainPage page SplashPage " ] ||
    return 1
  sed -n '/^page MainPage$/,/^page /p' "$output_dir/wizard.dump" >"$output_dir/main-page.dump"
  sed -n '/^page SplashPage$/,$p' "$output_dir/wizard.dump" >"$output_dir/splash-page.dump"
  grep -A2 '^  object ALabel1: TMALabel$' "$output_dir/main-page.dump" | tr -d ' \n' |
    grep -q 'Left:240Top:240$' || return 1
  local wanted
  for wanted in 'Caption = Loading' 'Staytime = 0' 'ClickContinue = True' 'BackColor = $00101010' \
    'GradualColor = $00503030' 'object LoadingALabel: TMALabel'; do
    grep -qxF "  $wanted" "$output_dir/splash-page.dump" || return 1
  done
}
wait_for project_saved ||
  fail "the saved project is not the main page with ALabel1 at 240,240 and the template's splash staying: $(tr '\n' ' ' <"$output_dir/wizard.dump")"
designer_welcome=none
designer_shows_welcome() {
  import -window root "$output_dir/30-wizard-dropped.png"
  designer_welcome=$(text_box "$output_dir/30-wizard-dropped.png" "$page_x" "$page_y" "$steel" "${welcome_inside[@]}")
  [ "$designer_welcome" != none ]
}
wait_for designer_shows_welcome || fail "the design surface shows no dropped label text (30-wizard-dropped.png)"
pass "Ctrl+S saved the two pages, the dropped ALabel1 and the template's splash (30-wizard-dropped.png)"

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key ctrl+t
splash_window=
find_splash() {
  splash_window=$(window_titled Loading)
  [ -n "$splash_window" ]
}
wait_for find_splash || fail "Save and Run showed no splash page titled \"Loading\""
player_pid=$(xdotool getwindowpid "$splash_window")
read -r splash_x splash_y <<<"$(xwininfo -id "$splash_window" |
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {print x, $4}')"
player_splash=none
player_shows_splash() {
  import -window root "$output_dir/31-player-splash.png"
  player_splash=$(text_box "$output_dir/31-player-splash.png" "$splash_x" "$splash_y" "$gold" "${loading_inside[@]}")
  [ "$player_splash" = "$designer_splash" ]
}
wait_for player_shows_splash ||
  fail "the player's splash shows \"Loading...\" at \"$player_splash\", the designer at \"$designer_splash\" (31-player-splash.png)"
! find_player || fail "the main page showed while the splash was up"
pass "the player shows the template's splash first, as the designer did (31-player-splash.png)"

xdotool mousemove $((splash_x + 200)) $((splash_y + 20)) click 1
player_title='Main Page \[Running\]'
note_player
player_welcome=none
player_shows_welcome() {
  import -window root "$output_dir/32-player-main.png"
  player_welcome=$(text_box "$output_dir/32-player-main.png" "$client_x" "$client_y" "$steel" "${welcome_inside[@]}")
  [ "$player_welcome" = "$designer_welcome" ]
}
wait_for player_shows_welcome ||
  fail "the player's main page shows the dropped label at \"$player_welcome\", the designer at \"$designer_welcome\" (32-player-main.png)"
shows_window Loading && fail "the splash stayed after the click"
pass "a click on the splash showed the main page with the dropped label (32-player-main.png)"
kill "$player_pid"
player_pid=

exit_designer
pass "Exit ended the designer without a question"
