#!/usr/bin/env bash
# Start-up of quillmere-cli packing a tiny file, against the same packing by
# a plain C program (cli-start-plain) and by a QtCore-only program
# (cli-start-qtcore), the three run in turn so that all see the same
# machine; prints the median and the minimum of each in milliseconds and
# the ratios of the medians. Also lists the Qt libraries pack and unpack
# load (QtCore alone is the goal).
#   bench/cli_startup_compare.sh BUILD_DIR [runs]
set -euo pipefail
bin=$1/bin runs=${2:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 100 /dev/urandom > "$work/tiny"

elapsed_us() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

: > "$work/ours"; : > "$work/plain"; : > "$work/qtcore"
for _ in $(seq "$runs"); do
  elapsed_us "$bin/quillmere-cli" pack "$work/tiny" "$work/tiny.packed" >> "$work/ours"
  elapsed_us "$bin/cli-start-plain" "$work/tiny" "$work/tiny.plain" >> "$work/plain"
  elapsed_us "$bin/cli-start-qtcore" "$work/tiny" "$work/tiny.qtcore" >> "$work/qtcore"
done

summary() { sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.2f %.2f\n", v[int((NR + 1) / 2)] / 1000, v[1] / 1000 }'; }
read -r ours_median ours_min < <(summary "$work/ours")
read -r plain_median plain_min < <(summary "$work/plain")
read -r qtcore_median qtcore_min < <(summary "$work/qtcore")
echo "quillmere-cli pack: median ${ours_median} ms, min ${ours_min} ms"
echo "plain C:            median ${plain_median} ms, min ${plain_min} ms"
echo "QtCore only:        median ${qtcore_median} ms, min ${qtcore_min} ms"
awk -v a="$ours_median" -v p="$plain_median" -v q="$qtcore_median" \
  'BEGIN { printf "ratio ours/plain C: %.2f, ours/QtCore only: %.2f\n", a / p, a / q }'

loaded() {
  LD_DEBUG=libs "$@" 2>&1 >/dev/null | sed -n 's/.*calling init: .*\/\(libQt6[A-Za-z]*\)\.so.*/\1/p' | sort -u | tr '\n' ' '
}
"$bin/quillmere-cli" pack "$work/tiny" "$work/tiny.packed"
echo "pack loads:   $(loaded "$bin/quillmere-cli" pack "$work/tiny" "$work/again.packed")"
echo "unpack loads: $(loaded "$bin/quillmere-cli" unpack "$work/tiny.packed" "$work/tiny.back")"
