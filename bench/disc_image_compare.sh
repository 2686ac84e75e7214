#!/usr/bin/env bash
# The disc image build of quillmere-cli against xorriso's mkisofs emulation
# on the same folder in the same run (Rock Ridge and Joliet both), and a
# build stopped half way, which must leave no file behind.
#
#   disc_image_compare.sh BUILD_DIR [FOLDER]
#
# Without FOLDER a folder of 500 MB of incompressible files beside the
# shipped Example1 project is made first (an image needs a project).
set -euo pipefail

build_dir=$(realpath "$1")
work=$(mktemp -d /tmp/quill-iso-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
folder=${2:-}
if [ -z "$folder" ]; then
  folder="$work/folder"
  mkdir -p "$folder/Media"
  cp -r "$build_dir/bin/Example1/AutoRunSrc" "$folder/"
  for i in 1 2 3 4 5; do
    head -c 100M /dev/urandom >"$folder/Media/clip$i.bin"
  done
fi
size=$(du -sb "$folder" | cut -f1)

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

# Each tool twice, alternating, so that the page cache favours neither.
ours=()
theirs=()
for run in 1 2; do
  rm -f "$work/ours.iso" "$work/theirs.iso"
  ours+=("$(seconds "$build_dir/bin/quillmere-cli" iso "$folder" "$work/ours.iso")")
  theirs+=("$(seconds xorriso -as mkisofs -R -J -o "$work/theirs.iso" "$folder")")
done
best() { printf '%s\n' "$@" | sort -g | head -n 1; }
ours_best=$(best "${ours[@]}")
theirs_best=$(best "${theirs[@]}")
mb=$(echo "$size / 1048576" | bc -l)
printf 'folder: %.0f MB\n' "$mb"
printf 'quillmere-cli iso:     %.2f s, %.0f MB/s\n' "$ours_best" "$(echo "$mb / $ours_best" | bc -l)"
printf 'xorriso -as mkisofs:   %.2f s, %.0f MB/s\n' "$theirs_best" "$(echo "$mb / $theirs_best" | bc -l)"
printf 'throughput ratio:      %.2f\n' "$(echo "$theirs_best / $ours_best" | bc -l)"

# Stopped at the first progress report past 10 %.
rm -f "$work/stopped.iso"
"$build_dir/bin/quillmere-cli" iso "$folder" "$work/stopped.iso" 2>"$work/progress.txt" &
pid=$!
until grep -q '[1-9][0-9]% of' "$work/progress.txt" 2>/dev/null || ! kill -0 "$pid" 2>/dev/null; do
  sleep 0.05
done
kill -INT "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
left=$(find "$work" -maxdepth 1 -name '*stopped*' | wc -l)
echo "stopped build: exit code $status, files left under the target's name: $left"
[ "$status" -ne 0 ] && [ "$left" -eq 0 ]
