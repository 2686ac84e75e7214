#!/usr/bin/env bash
# Makes (once) a minimal Debian 12 with nothing but what debootstrap's
# minbase variant brings, the place the package test installs the package
# into as onto a fresh machine. Prints the chroot's folder. The chroot itself
# is never changed: the test works on a copy of it.
#
#   make_package_chroot.sh
#
# Kept in $QUILL_CHROOT_CACHE (default /var/cache/quillmere-chroots) under
# package-bookworm. Needs root (debootstrap); exits 77 without it.
set -euo pipefail

[ "$(id -u)" -eq 0 ] || { echo "making a chroot needs root" >&2; exit 77; }
command -v debootstrap >/dev/null || { echo "debootstrap is not installed" >&2; exit 77; }

cache=${QUILL_CHROOT_CACHE:-/var/cache/quillmere-chroots}
chroot_dir="$cache/package-bookworm"
mkdir -p "$cache"

# Two test runs at once build it once.
exec 9>"$cache/package-bookworm.lock"
flock 9
if [ ! -x "$chroot_dir/bin/sh" ]; then
  partial="$chroot_dir.partial"
  rm -rf "$partial"
  started=$SECONDS
  # In a mount namespace of its own, so that what it mounts inside the
  # chroot goes with it even when it is stopped half way.
  if ! unshare --mount --propagation private debootstrap --variant=minbase bookworm "$partial" \
      http://deb.debian.org/debian >"$cache/package-bookworm.log" 2>&1; then
    echo "debootstrap failed; its log: $cache/package-bookworm.log" >&2
    tail -n 20 "$cache/package-bookworm.log" >&2
    rm -rf "$partial"
    exit 1
  fi
  rm -rf "$partial/var/cache/apt/archives/"*.deb
  mv "$partial" "$chroot_dir"
  echo "made the package chroot in $((SECONDS - started)) s" >&2
fi
echo "$chroot_dir"
