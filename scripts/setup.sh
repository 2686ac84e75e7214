#!/usr/bin/env bash
# Installs every Debian package that building, testing and running need.
# Run as root on Debian 12; does nothing when all of them are present.
# With "sanitizers" it adds what scripts/sanitize.sh and scripts/fuzz.sh need.
# Then it has the static Qt of the Windows player built once
# (scripts/windows_qt.sh; about 20 CPU-minutes the first time, nothing after)
# and the ICU-free Qt Core of the disc's Linux runtime (scripts/linux_qt.sh;
# about 4 CPU-minutes the first time).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev zlib1g-dev libxcb-damage0-dev libfontconfig-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgstreamer1.0-dev qt6-wayland
  patchelf libisofs-dev xorriso debootstrap weston xwayland
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  xvfb xauth xdotool xcompmgr imagemagick x11-apps x11-utils ffmpeg sox python3
  fonts-dejavu-core fonts-dejavu-extra
  pulseaudio pulseaudio-utils
  dbus-daemon at-spi2-core libglib2.0-bin
  python3-markdown desktop-file-utils appstream dpkg-dev
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64
  qt6-base-private-dev libdouble-conversion-dev libb2-dev libzstd-dev libpcre2-dev libglib2.0-dev
)
if [ "${1:-}" = sanitizers ]; then
  # clang with its sanitizer and libFuzzer runtimes, and the symbolizer.
  packages+=(clang-14 libclang-rt-14-dev llvm-14)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

bash "$(dirname "$0")/windows_qt.sh" >/dev/null
bash "$(dirname "$0")/linux_qt.sh" >/dev/null
