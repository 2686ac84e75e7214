#!/usr/bin/env bash
# What a start from a slow medium reads before its first frame: the player
# started through "sh autorun.sh" from a disc laid out as a save lays it out
# (Example1 with the prepared runtime), against a bare Qt window started from
# the same runtime, each from a cold, read-only mount, in turns.
#
#   bench/cold_start_trace.sh BUILD_DIR [RUNS] [OUTPUT_DIR]   (as root; RUNS 3)
#
# The disc is written once as an ext4 image on a loop device with 128 KB
# read-ahead (this kernel may lack iso9660) and once as the ISO image that
# "quillmere-cli iso" writes. Each run mounts the ext4 image anew (nothing of
# it is cached then) and records, through the kernel's trace points, every
# read request the loop device gets and every page that enters the page
# cache from that file system, until the first window shows on a private
# Xvfb. bench/cold_start_model.py turns that into bytes, requests, position
# changes and modelled times on a CD, a DVD and a USB 2 stick, for the ext4
# layout as measured and for the ISO's layout (each page read where the ISO
# holds it), and the time of the same bytes in one sequential pass.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_DIR [RUNS] [OUTPUT_DIR]" >&2
  exit 2
fi
build_dir=$(realpath "$1")
runs=${2:-3}
work=$(realpath -m "${3:-$(mktemp -d /tmp/cold-start.XXXXXX)}")
here=$(cd "$(dirname "$0")" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "cold_start_trace.sh needs root (loop devices, mounts, tracing)" >&2; exit 77; }
prepared=$build_dir/bin/disc-player
for needed in "$prepared/manifest" "$build_dir/bin/Example1" "$build_dir/bin/bare-window" \
              "$build_dir/bin/quillmere-cli"; do
  [ -e "$needed" ] || { echo "cold_start_trace.sh: no $needed in the build" >&2; exit 1; }
done

# Own mounts vanish with this run however it ends.
if [ -z "${QUILL_OWN_MOUNTS:-}" ]; then
  QUILL_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

tracing=/sys/kernel/tracing
[ -e "$tracing/instances" ] || mount -t tracefs nodev "$tracing"
instance=$tracing/instances/quillmere-cold-start-$$
loop=
xvfb_pid=
program_group=
finish() {
  if [ -n "$program_group" ]; then kill -- "-$program_group" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if mountpoint -q "$work/medium"; then umount -l "$work/medium" || true; fi
  if [ -n "$loop" ]; then losetup -d "$loop" || true; fi
  if [ -d "$instance" ]; then rmdir "$instance" || true; fi
}
trap finish EXIT
trap "exit 1" INT TERM
rm -rf "$work"
mkdir -p "$work/medium" "$work/traces"

# The disc: the example's project, the runtime's files at the paths the
# manifest gives, and the bare window beside the player, finding the same
# libraries.
disc=$work/disc
cp -rL "$build_dir/bin/Example1" "$disc"
while read -r _ _ path; do
  mkdir -p "$(dirname "$disc/$path")"
  cp -p "$prepared/$path" "$disc/$path"
done <"$prepared/manifest"
cp "$build_dir/bin/bare-window" "$disc/AutoRunLib/bare-window"
patchelf --set-rpath '$ORIGIN/lib' "$disc/AutoRunLib/bare-window"
echo "runtime: $(du -sb --apparent-size "$prepared" | cut -f1) bytes in $(wc -l <"$prepared/manifest") files"

"$build_dir/bin/quillmere-cli" iso "$disc" "$work/disc.iso" 2>/dev/null
xorriso -indev "$work/disc.iso" -find / -type f -exec report_lba -- 2>/dev/null |
  sed -n "s/^File data lba: *[0-9]* *, *\([0-9]*\) *, *[0-9]* *, *\([0-9]*\) *, *'\/\(.*\)'$/\1 \2 \3/p" \
  >"$work/iso-layout"

size_kb=$(( $(du -sk "$disc" | cut -f1) * 3 / 2 + 16384 ))
mke2fs -q -t ext4 -d "$disc" -L "Our Disc" "$work/disc.ext4" "${size_kb}k"
loop=$(losetup --find --show --read-only "$work/disc.ext4")
blockdev --setra 256 "$loop"
device=$(stat -L -c '%t %T' "$loop")
major=$((16#${device% *}))
minor=$((16#${device#* }))
kernel_dev=$(( (major << 20) | minor ))

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkdir "$instance"
echo "dev == $kernel_dev" >"$instance/events/block/block_rq_issue/filter"
echo "s_dev == $kernel_dev" >"$instance/events/filemap/mm_filemap_add_to_page_cache/filter"
echo 16384 >"$instance/buffer_size_kb"

# A window the display did not have before (its root counts as visible).
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
idle_windows=$(visible_windows)
any_window() { [ "$(visible_windows)" != "$idle_windows" ]; }

# One cold start of "$@" from the medium, traced until its first window.
trace_start() {
  local name=$1
  shift
  mount -o ro,noatime "$loop" "$work/medium"
  blockdev --flushbufs "$loop"
  find "$work/medium" -printf '%i %P\n' >"$work/traces/inodes"
  umount "$work/medium"
  # The listing above read the file system's tables; a fresh mount forgets them.
  blockdev --flushbufs "$loop"
  mount -o ro,noatime "$loop" "$work/medium"
  echo >"$instance/trace"
  echo 1 >"$instance/events/block/block_rq_issue/enable"
  echo 1 >"$instance/events/filemap/mm_filemap_add_to_page_cache/enable"
  echo 1 >"$instance/tracing_on"
  setsid env -i DISPLAY="$DISPLAY" HOME=/tmp PATH=/usr/bin:/bin LANG=C.UTF-8 "$@" \
    >"$work/traces/$name.log" 2>&1 &
  program_group=$!
  local deadline=$((SECONDS + 120))
  until any_window; do
    kill -0 "$program_group" 2>/dev/null || { echo "$name ended before its first window" >&2; exit 1; }
    [ $SECONDS -lt $deadline ] || { echo "$name showed no window" >&2; exit 1; }
    sleep 0.05
  done
  echo 0 >"$instance/tracing_on"
  cat "$instance/trace" >"$work/traces/$name.trace"
  cp "$work/traces/inodes" "$work/traces/$name.inodes"
  kill -- "-$program_group" 2>/dev/null || true
  wait "$program_group" 2>/dev/null || true
  program_group=
  until ! any_window; do sleep 0.05; done
  # Its last processes may still hold the medium for a moment.
  local tries=100
  until umount "$work/medium" 2>/dev/null; do
    [ $((--tries)) -gt 0 ] || { echo "the medium stays busy after $name" >&2; exit 1; }
    sleep 0.1
  done
}

medium=$work/medium
loader=$(patchelf --print-interpreter "$disc/AutoRunLib/autorun")
for run in $(seq "$runs"); do
  trace_start "player-$run" /bin/sh "$medium/autorun.sh"
  trace_start "bare-$run" env QT_PLUGIN_PATH="$medium/AutoRunLib/plugins" QT_QPA_PLATFORM=xcb \
    "$loader" --library-path "$medium/AutoRunLib/lib" "$medium/AutoRunLib/bare-window"
done

python3 "$here/cold_start_model.py" "$work/iso-layout" "$work/traces" player bare
echo "traces in $work"
