#!/usr/bin/env bash
# Makes (once) a minimal Debian of the given suite that has what an X or
# Wayland desktop session brings to a program it starts: the X and Wayland
# client libraries, fontconfig with a font, GLib, D-Bus and GL. It has no Qt
# and none of the xcb-util helper libraries, which a plain Xfce, MATE or
# Cinnamon install lacks, so a disc that runs here carries what it needs.
# Prints the chroot's folder.
#
#   make_desktop_chroot.sh SUITE
#
# The chroot is kept in $QUILL_CHROOT_CACHE (default
# /var/cache/quillmere-chroots) under the suite and a hash of the package
# list, so a changed list makes a new one. Needs root (debootstrap); exits
# 77 without it.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 SUITE" >&2
  exit 2
fi
suite=$1
[ "$(id -u)" -eq 0 ] || { echo "making a chroot needs root" >&2; exit 77; }
command -v debootstrap >/dev/null || { echo "debootstrap is not installed" >&2; exit 77; }

packages=(
  libx11-6 libx11-xcb1 libsm6 libice6 libxcb1 libxcb-render0 libxcb-shm0 libxcb-randr0 libxcb-shape0
  libxcb-sync1 libxcb-xfixes0 libxcb-xkb1 libxcb-glx0 libxkbcommon0 libxkbcommon-x11-0
  libwayland-client0 libwayland-cursor0 libwayland-egl1
  libgl1 libegl1 libfontconfig1 libfreetype6 fonts-dejavu-core libdbus-1-3
)
# GLib's library was renamed when its time_t grew to 64 bits.
case $suite in
  bullseye | bookworm) packages+=(libglib2.0-0) ;;
  *) packages+=(libglib2.0-0t64) ;;
esac

cache=${QUILL_CHROOT_CACHE:-/var/cache/quillmere-chroots}
key=$(printf '%s\n' "${packages[@]}" | sha256sum | cut -c1-12)
chroot_dir="$cache/$suite-$key"
mkdir -p "$cache"

# Two test runs at once build it once.
exec 9>"$cache/$suite.lock"
flock 9
if [ ! -x "$chroot_dir/bin/sh" ]; then
  partial="$chroot_dir.partial"
  rm -rf "$partial"
  started=$SECONDS
  list=$(IFS=,; echo "${packages[*]}")
  # In a mount namespace of its own, so that what it mounts inside the
  # chroot goes with it even when it is stopped half way.
  if ! unshare --mount --propagation private debootstrap --variant=minbase --include="$list" "$suite" "$partial" \
      http://deb.debian.org/debian >"$cache/$suite.log" 2>&1; then
    echo "debootstrap of $suite failed; its log: $cache/$suite.log" >&2
    tail -n 20 "$cache/$suite.log" >&2
    rm -rf "$partial"
    exit 1
  fi
  # What apt downloaded is of no further use.
  rm -rf "$partial/var/cache/apt/archives/"*.deb
  mv "$partial" "$chroot_dir"
  echo "made the $suite chroot in $((SECONDS - started)) s" >&2
fi
echo "$chroot_dir"
