#!/usr/bin/env bash
# Starts a disc laid out as a save lays it out (a shipped example with the
# prepared player runtime), with every exec bit removed as a FAT stick keeps
# it and mounted read-only, through "sh autorun.sh" inside a minimal Debian
# of the given suite that has a desktop's client libraries but no Qt and no
# xcb-util (make_desktop_chroot.sh), in a session outside it: an Xvfb display
# (x11, the default), or weston's headless compositor with XWayland (xwayland)
# or without it (wayland).
#
#   run_disc_in_chroot.sh BUILD_DIR OUTPUT_DIR SUITE menu|older-libc|notice [x11|xwayland|wayland]
#
# menu: the main page appears, every Qt and xcb-util library the player maps
# comes from the disc, the C library is the system's own, "Show SubPage"
# opens the sub page, and the visitor is told nothing. older-libc: the same,
# on a system whose C library is older than the player needs: the C library
# comes from the disc too, its loader runs from a copy in $XDG_RUNTIME_DIR,
# and the copy is gone when the menu ends. notice: such a system where
# $XDG_RUNTIME_DIR, /dev/shm and /tmp are mounted noexec, so the carried
# loader can run nowhere: the start script shows the visitor its notice
# (through a recording zenity) and opens the disc's folder (through a
# recording xdg-open). Needs root (debootstrap, chroot, mounts); skipped (77)
# without it. Under Wayland alone no program can find or click the player's
# window: there the main page counts as shown when the player's Wayland
# connection (WAYLAND_DEBUG) titles its window and attaches a frame to it;
# under XWayland the window is found as on X. The headless compositor has no
# pointer (XWayland crashes on a click sent to it), so the sub page is tried
# on Xvfb alone.
set -euo pipefail

usage() {
  echo "usage: $0 BUILD_DIR OUTPUT_DIR SUITE menu|older-libc|notice [x11|xwayland|wayland]" >&2
  exit 2
}
[ $# -eq 4 ] || [ $# -eq 5 ] || usage
case $4 in menu | older-libc | notice) ;; *) usage ;; esac
case ${5:-x11} in x11 | xwayland | wayland) ;; *) usage ;; esac
build_dir=$(realpath "$1")
output_dir=$(realpath -m "$2")
suite=$3
expected=$4
session=${5:-x11}
[ "$(id -u)" -eq 0 ] || { echo "a chroot run needs root" >&2; exit 77; }
prepared="$build_dir/bin/disc-player"
[ -f "$prepared/manifest" ] || { echo "no prepared runtime in $prepared" >&2; exit 77; }

# The mounts below live in a mount namespace of their own: they vanish with
# this run however it ends, and runs at once do not see each other's.
if [ -z "${QUILL_OWN_MOUNTS:-}" ]; then
  QUILL_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

root=$(bash "$(dirname "$0")/make_desktop_chroot.sh" "$suite")
for forbidden in 'libQt6*' 'libxcb-icccm*' 'libxcb-image*' 'libxcb-keysyms*' 'libxcb-render-util*'; do
  if compgen -G "$root/usr/lib/*/$forbidden" >/dev/null; then
    echo "the $suite chroot has $forbidden of its own" >&2
    exit 1
  fi
done
wait_seconds=30
rm -rf "$output_dir"
mkdir -p "$output_dir"

server_pid=
player_group=
finish() {
  if [ -n "$player_group" ]; then kill -- "-$player_group" 2>/dev/null || true; fi
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
}
trap finish EXIT

step=0
pass() { echo "ok $((++step)): $*"; }
fail() {
  echo "FAIL at step $((step + 1)) ($suite): $*" >&2
  [ -s "$output_dir/player.log" ] && { echo "--- player.log:" >&2; cat "$output_dir/player.log" >&2; }
  exit 1
}
wait_for() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# The disc: the example's project and files, then the player's files at the
# paths the manifest gives, as a save copies them; then no exec bit at all.
disc="$output_dir/disc"
cp -rL "$build_dir/bin/Example1" "$disc"
while read -r _ _ path; do
  mkdir -p "$(dirname "$disc/$path")"
  cp "$prepared/$path" "$disc/$path"
done <"$prepared/manifest"
find "$disc" -type f -exec chmod a-x {} +

# Mounted where a desktop mounts a medium, under a label with a space.
medium="/media/visitor/Our Disc"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/media"
# The places for temporary files a session has; where no program may run
# from any of them, the carried loader cannot run.
session_runtime=/run/user/1000
mkdir -p "$root$session_runtime"
temporary_options=
[ "$expected" = notice ] && temporary_options=-onoexec
mount -t tmpfs $temporary_options tmpfs "$root/tmp"
mount -t tmpfs $temporary_options tmpfs "$root/dev/shm"
# Owned by the session's user alone, as Qt expects.
mount -t tmpfs -o mode=0700 $temporary_options tmpfs "$root$session_runtime"
mkdir -p "$root$medium"
mount --bind -o ro "$disc" "$root$medium"
# Message and file-manager programs that record how they were called.
mount -t tmpfs tmpfs "$root/usr/local/bin"
for program in zenity xdg-open; do
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >/tmp/%s.args\n' "$program" >"$root/usr/local/bin/$program"
  chmod +x "$root/usr/local/bin/$program"
done

# The session's display. Xvfb and XWayland listen on an abstract socket too,
# which the chroot reaches; weston's socket lies in the session's runtime
# folder inside the chroot.
session_environment=()
if [ "$session" = x11 ]; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$output_dir/display" \
    >"$output_dir/xvfb.log" 2>&1 &
  server_pid=$!
  wait_for test -s "$output_dir/display" || fail "Xvfb did not start"
  DISPLAY=:$(cat "$output_dir/display")
  export DISPLAY
  session_environment+=(DISPLAY="$DISPLAY")
else
  command -v weston >/dev/null || { echo "weston is not installed" >&2; exit 77; }
  weston_options=()
  [ "$session" = xwayland ] && weston_options+=(--xwayland)
  XDG_RUNTIME_DIR="$root$session_runtime" weston --backend=headless-backend.so \
    --socket=wayland-0 --idle-time=0 "${weston_options[@]}" >"$output_dir/weston.log" 2>&1 &
  server_pid=$!
  wait_for test -S "$root$session_runtime/wayland-0" || fail "weston did not start"
  session_environment+=(WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client)
  if [ "$session" = xwayland ]; then
    listening() { grep -q 'xserver listening on display' "$output_dir/weston.log"; }
    wait_for listening || fail "weston did not start XWayland"
    DISPLAY=$(sed -nE 's/.*xserver listening on display (:[0-9]+).*/\1/p' "$output_dir/weston.log")
    export DISPLAY
    session_environment+=(DISPLAY="$DISPLAY")
  fi
fi

# As a desktop runs it: through /bin/sh, with a plain session's environment.
setsid env -i "${session_environment[@]}" HOME=/tmp XDG_RUNTIME_DIR="$session_runtime" \
  PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
  /usr/sbin/chroot "$root" /bin/sh "$medium/autorun.sh" >"$output_dir/player.log" 2>&1 &
player_group=$!
echo "$suite: glibc $(chroot "$root" /usr/bin/ldd --version 2>&1 | awk 'NR == 1 {print $NF}')"

recorded() { [ -s "$root/tmp/$1.args" ]; }

if [ "$expected" = notice ]; then
  wait_for recorded zenity || fail "the visitor was shown no notice"
  notice_line=$(head -n 1 "$disc/AutoRunLib/cannot-start.txt")
  grep -qxF -- "--text=$notice_line" "$root/tmp/zenity.args" ||
    fail "the notice shown is not the disc's: $(cat "$root/tmp/zenity.args")"
  pass "the visitor was shown the notice: $notice_line"
  wait_for recorded xdg-open || fail "the disc's folder was not opened"
  [ "$(cat "$root/tmp/xdg-open.args")" = "$medium" ] ||
    fail "opened $(cat "$root/tmp/xdg-open.args") instead of the disc's folder"
  pass "the disc's folder was opened"
  wait "$player_group" && fail "the start script ended as if the menu had run"
  player_group=
  grep -q "version .GLIBC_" "$output_dir/player.log" ||
    fail "the start script did not say which C library the player needs"
  grep -q "no folder lets the carried C library's loader run" "$output_dir/player.log" ||
    fail "the start script did not say that the carried loader could not run"
  pass "the start script said: $(tail -n 1 "$output_dir/player.log")"
  exit 0
fi

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
# Under Wayland: the window got its title, and a frame after it.
framed_on_wayland() {
  awk -v title="set_title(\"$1\")" 'index($0, title) { titled = 1 }
    titled && /wl_surface@[0-9]+\.attach\(wl_buffer@/ { found = 1 } END { exit !found }' \
    "$output_dir/player.log"
}
# A picture of the screen for looking at; XWayland has no screen of its own
# to take, only the window.
picture() {
  sleep 1
  if [ "$session" = x11 ]; then
    import -window root "$output_dir/$2"
  else
    import -window "$1" "$output_dir/$2"
  fi
}
shown() { if [ "$session" = wayland ]; then framed_on_wayland "$1"; else has_window "$1"; fi; }
shown_or_ended() { shown "$1" || ! kill -0 "$player_group" 2>/dev/null; }

wait_for shown_or_ended "Our Product 1.0"
shown "Our Product 1.0" || fail "the main page did not appear"
if [ "$session" = wayland ]; then
  pass "the main page appeared under Wayland from the read-only disc without exec bits"
  # The player is the process of the session that runs through a loader.
  player_pid=
  for pid in $(ps -o pid= -s "$player_group"); do
    case $(readlink "/proc/$pid/exe" || true) in */ld-linux-x86-64.so.2) player_pid=$pid ;; esac
  done
  [ -n "$player_pid" ] || fail "no player process in the session"
else
  main=$(window_named "Our Product 1.0")
  picture "$main" 1-main-page.png
  pass "the main page appeared from the read-only disc without exec bits (1-main-page.png)"
  player_pid=$(xdotool getwindowpid "$main")
fi
platform_plugin=libqxcb.so
[ "$session" = wayland ] && platform_plugin=libqwayland-generic.so
grep -qF "$root$medium/AutoRunLib/plugins/platforms/$platform_plugin" "/proc/$player_pid/maps" ||
  fail "the player does not show its pages through the disc's $platform_plugin"
pass "the pages are shown through $platform_plugin"

# The path is all after the fifth field: the disc's has a space.
carried=$(sed -E 's/^([^ ]+ +){5}//' "/proc/$player_pid/maps" |
  grep -E '/lib(Qt6|xcb-(icccm|image|keysyms|render-util|util)\.|OpenGL\.)' | sort -u)
[ "$session" = wayland ] || grep -q '/libxcb-icccm\.' <<<"$carried" ||
  fail "the player maps no xcb-util library"
foreign=$(grep -vF "$root$medium/AutoRunLib/" <<<"$carried" || true)
[ -z "$foreign" ] || fail "libraries from outside the disc: $foreign"
echo "$carried" >"$output_dir/carried-libraries.txt"
pass "every Qt and xcb-util library comes from the disc: $(wc -l <<<"$carried") libraries"
c_library=$(sed -E 's/^([^ ]+ +){5}//' "/proc/$player_pid/maps" | grep -E '/libc\.so\.6$' | sort -u)
started_loader=$(readlink "/proc/$player_pid/exe")
if [ "$expected" = older-libc ]; then
  [ "$c_library" = "$root$medium/AutoRunLib/older-systems/libc.so.6" ] ||
    fail "the player maps the C library $c_library, not the disc's"
  case $started_loader in
    "$root$session_runtime"/quillmere-autorun.*/ld-linux-x86-64.so.2) ;;
    *) fail "the player runs through $started_loader, not a copy of the disc's loader" ;;
  esac
  pass "the C library comes from the disc, its loader from $started_loader"
else
  case $c_library in
    "$root$medium"/*) fail "the player maps the disc's C library on a system whose own suffices" ;;
  esac
  pass "the C library is the system's own: $c_library"
fi

# The "Product Tour" button shows the sub page of that name.
if [ "$session" = x11 ]; then
  xdotool mousemove --window "$main" 120 138 click 1
  wait_for has_window "Product Tour" || fail "Show SubPage did not show the sub page"
  picture "$(window_named "Product Tour")" 2-sub-page.png
  pass "Show SubPage showed \"Product Tour\" (2-sub-page.png)"
fi

! recorded zenity || fail "the visitor was shown the notice although the menu runs"
# Ended as a session ends its programs: the start script passes that on.
kill "$player_pid"
status=0
wait "$player_group" || status=$?
player_group=
[ "$status" -eq 143 ] || fail "the start script ended with $status after the player was ended"
! recorded zenity || fail "ending the menu showed the visitor the notice"
! compgen -G "$root$session_runtime/quillmere-autorun.*" >/dev/null ||
  fail "the copy of the loader was left in $session_runtime"
pass "the visitor was told nothing"
