#!/usr/bin/env bash
# Installs the Debian package with apt into a fresh minimal Debian 12 and
# uses it as a new user would: checks the menu entry and the AppStream file,
# starts the designer on an Xvfb display by the Exec command of its menu
# entry, sees it open the shipped project from the user's own folders,
# makes a project with the New Project wizard, saves it, and starts the
# saved disc's autorun.sh. Screenshots go to OUTPUT_DIR. Needs root
# (debootstrap, chroot, mount).
#
#   test_package.sh OUTPUT_DIR [PACKAGE.deb]
#
# Without a package it makes one (scripts/package.sh). The minimal Debian is
# made once (make_package_chroot.sh) and never changed: each run installs
# into a layer over it that goes at the end; what apt downloads is kept in
# the cache beside it for the next run.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 OUTPUT_DIR [PACKAGE.deb]" >&2
  exit 2
fi
[ "$(id -u)" -eq 0 ] || { echo "the package test needs root" >&2; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
output_dir=$(realpath -m "$1")
mkdir -p "$output_dir"
if [ $# -eq 2 ]; then
  package=$(realpath "$2")
else
  package=$(bash "$here/../scripts/package.sh" | tail -n 1)
  package=$(realpath "$package")
fi
pristine=$("$here/make_package_chroot.sh")
cache=$(dirname "$pristine")
apt_archives="$cache/package-bookworm-apt"
mkdir -p "$apt_archives/partial"
wait_seconds=60
author=author
home=/home/$author

layer=$(mktemp -d /tmp/quillmere-package-test-XXXXXX)
root="$layer/root"
mkdir -p "$layer/upper" "$layer/work" "$root"
xvfb_pid=
mounted=()
finish() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # Whatever the run left running inside the layer goes with it.
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null; done
  rm -rf "$layer"
}
trap finish EXIT

step=0
pass() { echo "ok $((++step)): $*"; }
fail() {
  echo "FAIL at step $((step + 1)): $*" >&2
  for log in "$output_dir"/*.log; do
    [ -s "$log" ] && { echo "--- $log:" >&2; tail -n 30 "$log" >&2; }
  done
  exit 1
}
wait_for() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.3
  done
}
in_root() { /usr/sbin/chroot "$root" "$@"; }
# Runs a command line in the chroot as the author, with a desktop session's
# plain environment; extra VAR=value words go before the command line.
as_author() {
  local line=${*: -1} extra=("${@:1:$#-1}")
  env -i DISPLAY="$display" HOME="$home" USER=$author LOGNAME=$author PATH=/usr/bin:/bin \
    LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/runtime-$author "${extra[@]}" \
    /usr/sbin/chroot --userspec=$author:$author "$root" /bin/sh -c "$line"
}

if ! mount -t overlay overlay \
    -o "lowerdir=$pristine,upperdir=$layer/upper,workdir=$layer/work" "$root" 2>/dev/null; then
  # No overlay file system here: a copy serves as well, a little slower.
  rmdir "$root"
  cp -a "$pristine" "$root"
else
  mounted+=("$root")
fi
for target in proc dev sys; do
  mount --bind "/$target" "$root/$target"
  mounted+=("$root/$target")
done
mount --bind "$apt_archives" "$root/var/cache/apt/archives"
mounted+=("$root/var/cache/apt/archives")
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The suites a Debian 12 installation follows.
cat >"$root/etc/apt/sources.list" <<'EOF'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
[ -z "$(compgen -G "$root/usr/lib/*/libQt6Core.so*")" ] || fail "the fresh Debian has Qt already"

cp "$package" "$root/tmp/"
package_name=$(basename "$package")
in_root env DEBIAN_FRONTEND=noninteractive apt-get update >"$output_dir/apt.log" 2>&1 ||
  fail "apt-get update failed"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "/tmp/$package_name" \
  >>"$output_dir/apt.log" 2>&1 || fail "apt install ./$package_name failed"
in_root dpkg-query -W -f='${Status}\n' quillmere | grep -qx 'install ok installed' ||
  fail "the package is not installed"
pass "apt installed $package_name and what it depends on ($(grep -c '^Setting up' "$output_dir/apt.log") packages set up)"

package_file() { in_root dpkg -L quillmere | grep -E "$1" | head -n 1; }
desktop_file=$root$(package_file '^/usr/share/applications/.*\.desktop$')
metainfo_file=$root$(package_file '^/usr/share/metainfo/.*\.metainfo\.xml$')
[ -f "$desktop_file" ] && [ -f "$metainfo_file" ] || fail "no menu entry or no metainfo installed"
desktop-file-validate "$desktop_file" >"$output_dir/validate.log" 2>&1 ||
  fail "desktop-file-validate refuses $(basename "$desktop_file")"
appstreamcli validate --no-net "$metainfo_file" >>"$output_dir/validate.log" 2>&1 ||
  fail "appstreamcli refuses $(basename "$metainfo_file")"
icon=$(sed -n 's/^Icon=//p' "$desktop_file")
for size in 16 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
[ -f "$root/usr/share/man/man1/quillmere-cli.1.gz" ] || fail "no manual page"
[ -f "$root/usr/lib/quillmere/guide/index.html" ] || fail "no user guide"
pass "the menu entry and the metainfo validate; icons, manual page and guide are installed"

# The Exec command, without the field codes a launcher fills in.
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file" | sed 's/ *%[fFuUick]//g')
in_root useradd --create-home --shell /bin/sh "$author"
in_root install -d -m 700 -o "$author" -g "$author" "/tmp/runtime-$author"
installed_sums=$(cd "$root/usr/lib/quillmere" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum)

# Xvfb listens on an abstract socket too, which the chroot reaches. It picks
# a free display number itself: one taken by another run's server would
# have the designer talk to that server, which may end under it.
display_file="$output_dir/display"
: >"$display_file"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" \
  >"$output_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for test -s "$display_file" || fail "Xvfb did not start"
display=:$(tr -dc 0-9 <"$display_file")
export DISPLAY=$display
wait_for xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not answer"

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
# The designer's main window fills the screen's width; its splash window,
# under the same title, is small.
designer_window() {
  local window width
  for window in $(xdotool search --onlyvisible --name '^Quillmere( - .*)?$' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, a, "x"); print a[1]}')
    [ "${width:-0}" -gt 1000 ] && { echo "$window"; return 0; }
  done
  return 1
}
splash_gone() { [ "$(xdotool search --onlyvisible --name '^Quillmere( - .*)?$' 2>/dev/null | wc -l)" -eq 1 ]; }
# Clicks at a point given in a window's own coordinates.
click_in() {
  local window
  window=$(window_named "$1")
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool mousemove --window "$window" "$2" "$3" click 1
}

as_author "$exec_line" >"$output_dir/designer.log" 2>&1 &
designer_pid=$!
wait_for designer_window >/dev/null || fail "the designer started by \"$exec_line\" showed no main window"
project_shown() {
  import -window root "$output_dir/1-designer.png"
  [ -d "$root$home/.local/share/Quillmere/CDROM/AutoRunSrc" ] && splash_gone &&
    ! has_window '^New Project$'
}
wait_for project_shown || fail "the designer did not open the shipped project (1-designer.png)"
pass "\"$exec_line\" started the designer on a copy of the shipped project in ~/.local/share/Quillmere (1-designer.png)"

disc="$home/Disc"
as_author "mkdir $disc"
main_window=$(designer_window)
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key ctrl+n
wait_for has_window '^New Project$' || fail "Ctrl+N showed no New Project wizard"
click_in '^New Project$' 210 55
xdotool type --delay 20 "$disc"
import -window root "$output_dir/2-wizard.png"
click_in '^New Project$' 482 377
wait_for eval '! has_window "^New Project$"' || fail "OK did not close the wizard (2-wizard.png)"
pass "the wizard made a project in ~/Disc (2-wizard.png)"

# "Add Label" on the palette (the first tool after "Select"), then a click
# on the page, which lies in the middle of the design area.
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool mousemove --window "$main_window" 73 75 click 1
sleep 0.5
xdotool mousemove --window "$main_window" 700 400 click 1
sleep 0.5
xdotool key ctrl+s
saved() {
  [ -f "$root$disc/AutoRunSrc/AutoRunSrc.bin" ] && [ -f "$root$disc/autorun.sh" ] &&
    [ -f "$root$disc/AutoRunLib/autorun" ] && [ -f "$root$home/.config/Quillmere/Quillmere.ini" ] &&
    as_author "quillmere-cli dump $disc" 2>/dev/null | grep -qx '  object Label1: TMLabel'
}
wait_for saved ||
  fail "Ctrl+S wrote no disc with the added Label1 into ~/Disc, or no settings into ~/.config/Quillmere"
import -window root "$output_dir/3-saved.png"
grep -q "^DefaultPath=$disc" "$root$home/.config/Quillmere/Quillmere.ini" ||
  fail "the settings do not name ~/Disc"
[ "$(cd "$root/usr/lib/quillmere" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum)" = \
  "$installed_sums" ] || fail "the designer changed its installed folder"
pass "a label added on the palette, Ctrl+S saved the disc, and the settings went to ~/.config/Quillmere, the installed folder unchanged (3-saved.png)"

as_author "sh $disc/autorun.sh" >"$output_dir/disc.log" 2>&1 &
disc_pid=$!
wait_for has_window '^Main Page$' || fail "the saved disc's autorun.sh showed no main page"
sleep 1
import -window root "$output_dir/4-disc.png"
pass "the saved disc started from autorun.sh and shows its main page (4-disc.png)"
kill "$disc_pid" "$designer_pid" 2>/dev/null || true
wait "$disc_pid" "$designer_pid" 2>/dev/null || true

as_author QT_SCALE_FACTOR=2 "$exec_line" >"$output_dir/designer-scale-2.log" 2>&1 &
designer_pid=$!
wait_for designer_window >/dev/null || fail "the designer at scale 2 showed no main window"
wait_for splash_gone || true
sleep 2
import -window root "$output_dir/5-designer-scale-2.png"
pass "the designer at scale 2 (5-designer-scale-2.png)"
kill "$designer_pid" 2>/dev/null || true

echo "package: $package_name, $(stat -c %s "$package") bytes, installed size \
$(in_root dpkg-query -W -f='${Installed-Size}' quillmere) KiB"
echo "depends: $(in_root dpkg-query -W -f='${Depends}' quillmere)"
