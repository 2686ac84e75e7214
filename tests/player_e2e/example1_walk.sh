# Example1 as a visitor walks through it, for the runs of its players
# (tests/player_e2e/run_example.sh on Linux, tests/windows/run_wine_example.sh
# under Wine). Sourced before e2e_lib.sh for the captions and places, then
# walk_example1 runs the walk once the player has started.
# shellcheck shell=bash disable=SC2034,SC2154

# Captions and object places as Example1's pages store them (client
# coordinates: Left + Width / 2, Top + Height / 2 of the object).
example=Example1
splash_caption='Our Product'
main_caption='Our Product 1.0'
sub_caption='Product Tour'
exit_caption='Goodbye'
tour_button_x=$((32 + 176 / 2))
tour_button_y=$((120 + 36 / 2))
# Bare background, clear of the pages' objects and rounded corners.
splash_background=(20 120)
exit_background=(180 20)

# Splash page, main page, the "Product Tour" button to its sub page and back,
# then the main page's close button and the exit page, until the player has
# ended; a screenshot of each page.
walk_example1() {
  splash=$(wait_window "$splash_caption") || true
  [ -n "$splash" ] || fail "no splash page \"$splash_caption\" within $wait_seconds s"
  wait_painted "$splash" || fail "the splash page never painted"
  screenshot 1-splash-page
  pass "splash page \"$splash_caption\" shown (1-splash-page.png)"

  # It has ClickContinue: a click on its background closes it (or its stay
  # time has already run out, which ends it the same way).
  click "$splash" "${splash_background[@]}" 2>/dev/null || true
  wait_window_gone "$splash" || fail "the splash page did not close on a click or after its stay time"
  pass "splash page closed"

  main=$(wait_window "$main_caption") || true
  [ -n "$main" ] || fail "no main page \"$main_caption\" after the splash page"
  wait_painted "$main" || fail "the main page never painted"
  screenshot 2-main-page
  pass "main page \"$main_caption\" shown (2-main-page.png)"

  click "$main" "$tour_button_x" "$tour_button_y"
  sub=$(wait_window "$sub_caption") || true
  [ -n "$sub" ] || fail "a click on the \"$sub_caption\" button opened no sub page \"$sub_caption\""
  wait_painted "$sub" || fail "the sub page never painted"
  screenshot 3-sub-page
  pass "button \"$sub_caption\" opened the sub page (3-sub-page.png)"

  close_window "$sub"
  wait_window_gone "$sub" || fail "the sub page did not close when asked to"
  player_running || fail "the player ended when the sub page closed"
  back=$(wait_window "$main_caption") || true
  [ "$back" = "$main" ] || fail "the main page did not come back after the sub page closed"
  screenshot 4-main-page-again
  pass "sub page closed, main page back (4-main-page-again.png)"

  close_window "$main"
  goodbye=$(wait_window "$exit_caption") || true
  [ -n "$goodbye" ] || fail "closing the main page showed no exit page \"$exit_caption\""
  wait_painted "$goodbye" || fail "the exit page never painted"
  screenshot 5-exit-page
  pass "closing the main page showed the exit page \"$exit_caption\" (5-exit-page.png)"

  click "$goodbye" "${exit_background[@]}" 2>/dev/null || true
  expect_player_exit "after the exit page was confirmed"
  pass "exit page confirmed, the player ended"
}
