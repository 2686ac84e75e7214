#!/usr/bin/env bash
# Runs the player on the shipped Example2, the multimedia example, on a real
# X display (Xvfb when there is none) the way a user would: the main page over
# its screen background, the slide show turning on its own and by its buttons,
# the media player's Play button, the Flash placeholder, then the web page
# sub page, whose "Show a message" link shows a message, and closing both
# pages until the player has ended. Screenshots of each step go to OUTPUT_DIR.
# MEDIA takes media support away (see e2e_lib.sh).
#
#   run_example2.sh BUILD_DIR OUTPUT_DIR [MEDIA]
set -euo pipefail

# Captions, sizes and object places as Example2's pages store them (client
# coordinates; a button is clicked at Left + Width / 2, Top + Height / 2).
example=Example2
main_caption='Multimedia Showcase' # the screen background page has it too
main_size=(680 500)
sub_caption='A local web page' # the page "Web Page"
message_text='Hello from the web page!'
# The slide show's picture inside its one-pixel frame.
slide_area=($((280 + 1)) $((24 + 1)) $((240 - 2)) $((200 - 2)))
previous_button=($((280 + 116 / 2)) $((232 + 28 / 2)))
next_button=($((404 + 116 / 2)) $((232 + 28 / 2)))
play_button=($((24 + 96 / 2)) $((152 + 28 / 2)))
# The media player's button bar along its bottom edge.
media_bar_area=(24 $((24 + 120 - 22)) 200 22)
media_video_area=(24 24 200 $((120 - 22)))
clip_area=(160 196 96 72)
# The Flash object's text area, two pixels inside its edge.
flash_area=($((24 + 2)) $((312 + 2)) $((496 - 4)) $((64 - 4)))
web_page_button=($((24 + 160 / 2)) $((400 + 32 / 2)))
browser_area=(8 8 536 330)
close_button=($((432 + 112 / 2)) $((350 + 28 / 2)))

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh" "$@"

work=$disc/.e2e
slide_count=0
# Slides are told apart on small copies: quicker, and as sure.
match_size=$((slide_area[2] / 4))x$((slide_area[3] / 4))

# The slides as the show stretches them into its picture area, in the order
# it shows them.
make_slide_references() {
  local slide
  mkdir -p "$work"
  for slide in $(find "$disc/Slides" -maxdepth 1 -type f | LC_ALL=C sort); do
    convert "$slide" -resize "${slide_area[2]}x${slide_area[3]}!" -resize "$match_size!" -depth 8 \
      "$work/slide-$slide_count.png"
    slide_count=$((slide_count + 1))
  done
}

capture_slide() { capture_area "$main" "${slide_area[@]}" "$1"; }

# Prints the number (from 0) of the slide that picture $1 shows whole, or
# nothing while it shows none (between slides, during a transition).
shown_slide() {
  local number distance
  convert "$1" -resize "$match_size!" -depth 8 "$work/match.png"
  for ((number = 0; number < slide_count; number++)); do
    distance=$(compare -metric RMSE "$work/match.png" "$work/slide-$number.png" null: 2>&1 |
      sed -n 's/.*(\(.*\)).*/\1/p')
    if awk -v d="${distance:-1}" 'BEGIN { exit !(d < 0.05) }'; then
      echo "$number"
      return
    fi
  done
}

# Prints the number of the slide on show once two captures in a row show it
# unchanged.
wait_slide_settled() {
  local deadline=$((SECONDS + wait_seconds)) number last=
  while [ $SECONDS -lt $deadline ]; do
    capture_slide "$work/settling.png"
    number=$(shown_slide "$work/settling.png")
    if [ -n "$number" ] && [ "$number" = "$last" ] &&
      ! pictures_differ "$work/settling.png" "$work/settled.png"; then
      echo "$number"
      return 0
    fi
    last=$number
    cp "$work/settling.png" "$work/settled.png"
    sleep 0.1
  done
  return 1
}

wait_slide() {
  local deadline=$((SECONDS + wait_seconds))
  while [ $SECONDS -lt $deadline ]; do
    capture_slide "$work/waiting.png"
    [ "$(shown_slide "$work/waiting.png")" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits until the slide area no longer shows picture $1.
wait_slide_changed() {
  local deadline=$((SECONDS + wait_seconds))
  while [ $SECONDS -lt $deadline ]; do
    capture_slide "$work/now.png"
    pictures_differ "$1" "$work/now.png" && return 0
    sleep 0.1
  done
  return 1
}

# Prints the place (client coordinates of the browser's page) of the middle
# of the first link on picture $1: links are drawn pure blue and underlined,
# so the first row with a long blue run is the first link's underline.
first_link_place() {
  convert "$1" txt:- | awk -F'[,:]' '/#0000FF/ { count[$2]++; if (!($2 in left)) left[$2] = $1; right[$2] = $1 }
    END {
      for (row in count) if (count[row] >= 20 && (first == "" || row + 0 < first + 0)) first = row
      if (first != "") print int((left[first] + right[first]) / 2), first - 5
    }'
}

sub_page_shown() { xwininfo -id "$sub" 2>/dev/null | grep -q 'Map State: IsViewable'; }

start_accessibility_bus
start_player "$example"
make_slide_references
[ "$slide_count" -gt 2 ] || fail "the example has $slide_count slides, the checks need three or more"

main=$(wait_window_sized "$main_caption" "${main_size[@]}") || true
[ -n "$main" ] || fail "no main page \"$main_caption\" of ${main_size[0]} x ${main_size[1]}"
wait_painted "$main" || fail "the main page never painted"
background=$(xdotool search --all --onlyvisible --pid "$player_pid" \
  --name "$(title_pattern "$main_caption")" 2>/dev/null | grep -vx "$main" | head -n 1) || true
[ -n "$background" ] || fail "no screen background page \"$main_caption\" besides the main page"
screen_size=$(xdpyinfo | awk '/dimensions:/ { print $2 }')
background_size=$(xdotool getwindowgeometry "$background" | awk '/Geometry:/ { print $2 }')
[ "$background_size" = "$screen_size" ] ||
  fail "the screen background page is $background_size, the screen $screen_size"
screenshot 1-main-page
pass "main page \"$main_caption\" shown over its screen background page (1-main-page.png)"

capture_slide "$work/before.png"
wait_slide_changed "$work/before.png" || fail "the slide show kept its picture for $wait_seconds s"
screenshot 2-slide-turned
pass "the slide show turned to another picture on its own (2-slide-turned.png)"

# "< Previous" and "Next >" stop the show's own turning, so from the first
# click on the slides follow the buttons alone.
capture_slide "$work/before.png"
click "$main" "${previous_button[@]}"
wait_slide_changed "$work/before.png" || fail "\"< Previous\" did not change the picture"
slide=$(wait_slide_settled) || fail "the slide show never settled after \"< Previous\""
if [ "$slide" -eq $((slide_count - 1)) ]; then
  # "Next >" stays on the last slide.
  click "$main" "${previous_button[@]}"
  slide=$((slide - 1))
  wait_slide "$slide" || fail "\"< Previous\" did not go back from the last slide to slide $((slide + 1))"
fi
pass "\"< Previous\" turned the picture, the show rests on slide $((slide + 1)) of $slide_count"

click "$main" "${next_button[@]}"
wait_slide $((slide + 1)) || fail "\"Next >\" did not turn from slide $((slide + 1)) to slide $((slide + 2))"
screenshot 3-next-slide
click "$main" "${previous_button[@]}"
wait_slide "$slide" || fail "\"< Previous\" did not turn back to slide $((slide + 1))"
pass "\"Next >\" turned to slide $((slide + 2)), \"< Previous\" back to slide $((slide + 1)) (3-next-slide.png)"

# Succeeds once the main page's area $1 shows pure red (the colour media
# objects that cannot play show themselves in).
wait_red() {
  local deadline=$((SECONDS + wait_seconds)) red
  while true; do
    capture_area "$main" "$@" "$work/red.png"
    red=$(convert "$work/red.png" -fill black +opaque red -fill white -opaque red \
      -format '%[fx:maxima]' info:)
    [ "$red" != 0 ] && return 0
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Where media cannot play, the media player shows its name label (red)
# over its video, the clip a crossed-out frame, and "Play" leaves everything
# else as it is.
if [ -n "$media_condition" ]; then
  wait_red "${media_video_area[@]}" || fail "the media player does not show its name label"
  wait_red "${clip_area[@]}" || fail "the clip does not show that it cannot play"
  click "$main" "${play_button[@]}"
  player_running || fail "the player ended on \"Play\""
  screenshot 4-cannot-play
  pass "the media player and the clip show that they cannot play, \"Play\" keeps the player running (4-cannot-play.png)"
else
  # Playing shows on the media player's bar: its buttons change and its knob
  # moves.
  capture_area "$main" "${media_bar_area[@]}" "$work/media-bar.png"
  click "$main" "${play_button[@]}"
  deadline=$((SECONDS + wait_seconds))
  until [ $SECONDS -ge $deadline ]; do
    capture_area "$main" "${media_bar_area[@]}" "$work/media-bar-now.png"
    pictures_differ "$work/media-bar.png" "$work/media-bar-now.png" && break
    sleep 0.1
  done
  pictures_differ "$work/media-bar.png" "$work/media-bar-now.png" ||
    fail "\"Play\" left the media player's bar as it was"
  player_running || fail "the player ended on \"Play\""
  screenshot 4-playing
  pass "\"Play\" started the media player, the player runs on (4-playing.png)"
fi

capture_area "$main" "${flash_area[@]}" "$work/flash.png"
white=$(convert "$work/flash.png" -fill black +opaque white -format '%[fx:mean]' info:)
darkest=$(convert "$work/flash.png" -colorspace gray -format '%[fx:minima]' info:)
awk -v white="$white" 'BEGIN { exit !(white > 0.9) }' ||
  fail "the Flash placeholder is not white (white share $white)"
awk -v darkest="$darkest" 'BEGIN { exit !(darkest < 0.5) }' ||
  fail "the Flash placeholder shows no text"
pass "the Flash placeholder is white with its text (white share $white)"

click "$main" "${web_page_button[@]}"
sub=$(wait_window "$sub_caption") || true
[ -n "$sub" ] || fail "\"Open the web page\" opened no sub page \"$sub_caption\""
wait_painted "$sub" || fail "the sub page never painted"
screenshot 5-web-page
pass "\"Open the web page\" opened the sub page \"$sub_caption\" (5-web-page.png)"

link=
deadline=$((SECONDS + wait_seconds))
until [ -n "$link" ] || [ $SECONDS -ge $deadline ]; do
  capture_area "$sub" "${browser_area[@]}" "$work/browser.png"
  link=$(first_link_place "$work/browser.png")
  [ -n "$link" ] || sleep 0.1
done
[ -n "$link" ] || fail "the browser shows no link"
read -r link_x link_y <<<"$link"
windows=$(player_windows)
click "$sub" $((browser_area[0] + link_x)) $((browser_area[1] + link_y))
message=
deadline=$((SECONDS + wait_seconds))
until [ -n "$message" ] || [ $SECONDS -ge $deadline ]; do
  message=$(wait_new_window "$windows") || break
  [ "$(xdotool getwindowname "$message" 2>/dev/null)" = "$main_caption" ] || {
    windows=$(printf '%s\n%s\n' "$windows" "$message" | sort)
    message=
  }
done
[ -n "$message" ] || fail "the link \"Show a message\" showed no message window \"$main_caption\""
texts=
deadline=$((SECONDS + wait_seconds))
until grep -qxF "$main_caption	label	$message_text" <<<"$texts" || [ $SECONDS -ge $deadline ]; do
  texts=$(window_texts 'alert message' 2>&1) || true
done
grep -qxF "$main_caption	label	$message_text" <<<"$texts" ||
  fail "the message window does not say \"$message_text\"; it shows: $texts"
wait_painted "$message" || fail "the message window never painted"
screenshot 6-message
pass "the link \"Show a message\" showed \"$message_text\" (6-message.png)"

press_key "$message" Return
wait_window_gone "$message" || fail "Return did not close the message window"
sub_page_shown || fail "the sub page went away with the message window"
player_running || fail "the player ended with the message window"
screenshot 7-message-gone
pass "Return closed the message window, the sub page stays (7-message-gone.png)"

click "$sub" "${close_button[@]}"
wait_window_gone "$sub" || fail "the sub page's \"Close\" button did not close it"
player_running || fail "the player ended when the sub page closed"
back=$(wait_window_sized "$main_caption" "${main_size[@]}") || true
[ "$back" = "$main" ] || fail "the main page did not come back after the sub page closed"
screenshot 8-main-page-again
pass "the sub page closed, the main page is back (8-main-page-again.png)"

close_window "$main"
expect_player_exit "after its main page was closed (the example has no exit page)"
pass "closing the main page ended the player"
