#!/usr/bin/env bash
# The action editor and Project Options on a real X display (Xvfb when there
# is none), as an author uses them: the Read Me button's click action set to
# "Show Message" with a text in the action editor, a hint given to it in the
# grid, and the custom hint switched on in Fuchsia in Project Options. Save
# and Run: the player shows the hint balloon in Fuchsia over the button and
# the message when it is clicked. Screenshots go to OUTPUT_DIR.
#
#   run_action_options.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

# shellcheck source=designer_session.sh
source "$(dirname "$0")/designer_session.sh"

# On the 1280 x 1024 display of these runs: the Edit and File menus; in page
# coordinates the Read Me button; the Button sheet's hint rows; in the
# windows' own coordinates the action list, the target line and "Ok" of the
# action editor, and "Use Custom Hint", the colour list, "Test Hint" and "OK"
# of Project Options.
edit_menu=(116 8)
file_menu=(20 8)
button_middle=(120 120)
hint_row=9
show_hint_row=10
action_list=(395 22)
action_target=(281 51)
action_ok=(353 110)
use_custom_hint=(30 119)
hint_colour_list=(180 174)
test_hint=(383 221)
options_ok=(399 312)
message="Hello from the action editor"
fuchsia="255 0 255"

# The box of the Fuchsia pixels in a new screenshot $1 of the region
# $2..$5; true when it is at least 30 x 12, the size of a balloon with a word
# in it. (A small screenshot is quick to take and look at: the balloon shows
# for a few seconds only.)
shows_fuchsia_balloon() {
  import -window root -crop $(($4 - $2 + 1))x$(($5 - $3 + 1))+$2+$3 +repage "$output_dir/$1"
  local box
  box=$(pixels near "$output_dir/$1" 0 0 $(($4 - $2)) $(($5 - $3)) $fuchsia)
  [ "$box" != none ] || return 1
  read -r x0 y0 x1 y1 <<<"$box"
  [ $((x1 - x0)) -ge 30 ] && [ $((y1 - y0)) -ge 12 ]
}

# Moves the mouse to $1 $2 on the screen and lets it rest there until a
# Fuchsia balloon shows in the region $4..$7 of the screenshot $3. A hint
# shows once for each time the mouse comes onto its control, for a few
# seconds: on a loaded machine the mouse leaves and comes again, until a
# screenshot catches it.
hover_until_balloon() {
  local deadline=$((SECONDS + 3 * wait_seconds)) rest
  while [ $SECONDS -lt $deadline ]; do
    xdotool mousemove $(($1 - 60)) $(($2 + 60))
    xdotool mousemove "$1" "$2"
    rest=$((SECONDS + 6))
    while [ $SECONDS -lt $rest ]; do
      shows_fuchsia_balloon "$3" "$4" "$5" "$6" "$7" && return 0
    done
  done
  return 1
}

start_designer
find_page "$output_dir/19-action-start.png"
xdotool mousemove $(at "${button_middle[@]}") click 1
wait_for grid_shows object || fail "a click on the Read Me button did not show its sheet"

xdotool mousemove "${edit_menu[@]}" click 1
xdotool key c
wait_for shows_window "Click Action" || fail "Edit > Click Action opened no action editor"
focus_window "Click Action"
click_in "Click Action" "${action_list[@]}"
# The open list takes the action from its name typed, and Return.
xdotool type --delay 20 "Show Message"
xdotool key Return
click_in "Click Action" "${action_target[@]}"
xdotool key ctrl+a
xdotool type --delay 20 "$message"
import -window root "$output_dir/20-action-editor.png"
click_in "Click Action" "${action_ok[@]}"
wait_for eval '! shows_window "Click Action"' || fail "Ok did not close the action editor"
pass "the action editor set Show Message with a text (20-action-editor.png)"

type_into_row "$hint_row" "Read the file"
xdotool mousemove "$grid_value_x" "$(grid_row_y "$show_hint_row")" click 1
xdotool key T Return
import -window root -crop 270x900+0+90 "$output_dir/21-action-grid.png"
pass "the grid shows the action and the hint (21-action-grid.png)"

xdotool mousemove "${file_menu[@]}" click 1
xdotool key Down Down Return
wait_for shows_window "Project Options" || fail "File > Project Options opened no window"
focus_window "Project Options"
click_in "Project Options" "${use_custom_hint[@]}"
click_in "Project Options" "${hint_colour_list[@]}"
xdotool type --delay 20 Fuchsia
xdotool key Return
# The designer's own hints preview the settings while the window is open.
# Hints show over the active window only: the colour list's closing may
# leave no window active for a while.
focus_window "Project Options"
options=$(window_titled "Project Options")
read -r options_x options_y <<<"$(xwininfo -id "$options" |
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {print x, $4}')"
hover_until_balloon $((options_x + test_hint[0])) $((options_y + test_hint[1])) \
  22-options-preview.png "$options_x" "$options_y" $((options_x + 599)) $((options_y + 399)) ||
  fail "Project Options shows no Fuchsia preview balloon over Test Hint (22-options-preview.png)"
pass "Project Options previews the Fuchsia hint (22-options-preview.png)"
click_in "Project Options" "${options_ok[@]}"
wait_for eval '! shows_window "Project Options"' || fail "OK did not close Project Options"

settings_saved() {
  "$build_dir/bin/quillmere-cli" dump "$base" >"$output_dir/action.dump" 2>/dev/null || return 1
  sed -n '/object ReadmeButton:/,/CommentName:/p' "$output_dir/action.dump" >"$output_dir/readme-button.dump"
  grep -q '^  HintColor: clFuchsia$' "$output_dir/action.dump" &&
    ! grep -q '^  Enabled: False$' "$output_dir/action.dump" &&
    grep -q '^ *ClickAction: "Show Message"$' "$output_dir/readme-button.dump" &&
    grep -qF "Files: \"$message\"" "$output_dir/readme-button.dump" &&
    grep -q '^ *Hint: "Read the file"$' "$output_dir/readme-button.dump" &&
    grep -q '^ *ShowHint: True$' "$output_dir/readme-button.dump"
}
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key ctrl+s
wait_for settings_saved ||
  fail "the saved project lacks the action, the hint or the hint colour: $(head -30 "$output_dir/action.dump" | tr '\n' ' ') $(tr '\n' ' ' <"$output_dir/readme-button.dump")"
pass "Ctrl+S saved the click action, the button's hint and the Fuchsia custom hint"

start_test_run
hover_until_balloon $((client_x + button_middle[0])) $((client_y + button_middle[1])) \
  23-player-hint.png "$client_x" "$client_y" $((client_x + 559)) $((client_y + 379)) ||
  fail "the player shows no Fuchsia hint balloon over the Read Me button (23-player-hint.png)"
pass "the player shows the button's hint in a Fuchsia balloon (23-player-hint.png)"

# The message's text is read from the accessibility bus. With it on from the
# start, hints were seen not to show on a loaded machine; so the test run is
# started again by the same command, this time on the bus, for the click.
mapfile -d '' -t test_run_command <"/proc/$player_pid/cmdline"
mapfile -d '' -t test_run_environment <"/proc/$player_pid/environ"
test_run_folder=$(readlink "/proc/$player_pid/cwd")
kill "$player_pid"
wait_for eval '! running "$player_pid"' || fail "the test run did not end"
player_pid=
start_accessibility_bus
# The designer starts it with the runtime's environment (its plugin folder
# among them), which the command line alone does not carry.
(cd "$test_run_folder" && exec env -i "${test_run_environment[@]}" \
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "${test_run_command[@]}") >"$output_dir/player.log" 2>&1 &
player_pid=$!
wait_for find_player || fail "the test run's command started again showed no player window"
xdotool mousemove $((client_x + button_middle[0])) $((client_y + button_middle[1])) click 1
texts=
says_message() {
  texts=$(window_texts_of "$player_pid" 'alert message' 2>&1) || true
  grep -qP "\tlabel\t\Q$message\E$" <<<"$texts"
}
wait_for says_message || fail "a click on the button showed no message \"$message\"; it shows: $texts"
import -window root "$output_dir/24-player-message.png"
pass "a click on the button showed \"$message\" (24-player-message.png)"
kill "$player_pid"
player_pid=

exit_designer
pass "Exit ended the designer"
