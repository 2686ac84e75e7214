#!/usr/bin/env bash
# The player on a read-only medium that holds a save stopped between its
# renames: the new project waits as AutoRunSrc.new, the old one as
# AutoRunSrc.old, and there is no AutoRunSrc. Nothing on the medium can be
# renamed, so the player must read the new project where it lies: Example1's
# splash and main page show, and the medium is unchanged. Needs root for the
# read-only mount; without root it skips (exit 77).
#
#   run_stopped_save.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

if [ -z "${QUILL_OWN_MOUNTS:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "a read-only mount needs root" >&2; exit 77; }
  # The mount lives in a mount namespace of its own and goes with this run.
  QUILL_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

# shellcheck source=example1_walk.sh
source "$(dirname "$0")/example1_walk.sh"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh" "$@"

prepare_disc() {
  mv "$disc/AutoRunSrc" "$disc/AutoRunSrc.new"
  cp -r "$disc/AutoRunSrc.new" "$disc/AutoRunSrc.old"
  mount --bind "$disc" "$disc"
  mount -o remount,bind,ro "$disc"
  if touch "$disc/written" 2>/dev/null; then fail "the disc folder is writable"; fi
  layout=$(ls "$disc")
}
# The player holds the medium until it has ended.
leave_disc() {
  if [ -n "$player_pid" ]; then
    kill "$player_pid" 2>/dev/null || true
    wait "$player_pid" 2>/dev/null || true
    player_pid=
  fi
  umount "$disc" 2>/dev/null || true
  finish
}
trap leave_disc EXIT

start_player "$example"

splash=$(wait_window "$splash_caption") || true
[ -n "$splash" ] || fail "no splash page \"$splash_caption\": the stopped save was not read"
pass "splash page \"$splash_caption\" of the new project shown"
main=$(wait_window "$main_caption") || true
[ -n "$main" ] || fail "no main page \"$main_caption\" after the splash page"
pass "main page \"$main_caption\" shown"
[ "$(ls "$disc")" = "$layout" ] || fail "the read-only medium changed: $(ls "$disc")"
pass "the medium still holds AutoRunSrc.new and AutoRunSrc.old, unchanged"
