#!/usr/bin/env bash
# Start-up time of two quillmere-cli builds packing a tiny file, run
# alternately so that both see the same machine; prints the median and the
# minimum of each in milliseconds and the ratio of the medians (second/first).
#   bench/cli_startup_compare.sh FIRST_CLI SECOND_CLI [runs]
set -euo pipefail
first=$1 second=$2 runs=${3:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 100 /dev/urandom > "$work/tiny"

elapsed_ms() {
  local start end
  start=$(date +%s%N)
  "$1" pack "$work/tiny" "$work/tiny.packed" > /dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

: > "$work/first" ; : > "$work/second"
for _ in $(seq "$runs"); do
  elapsed_ms "$first" >> "$work/first"
  elapsed_ms "$second" >> "$work/second"
done

summary() { sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.1f %.1f\n", v[int((NR + 1) / 2)] / 1000, v[1] / 1000 }'; }
read -r first_median first_min < <(summary "$work/first")
read -r second_median second_min < <(summary "$work/second")
echo "first:  median ${first_median} ms, min ${first_min} ms ($first)"
echo "second: median ${second_median} ms, min ${second_min} ms ($second)"
awk -v a="$first_median" -v b="$second_median" 'BEGIN { printf "ratio second/first: %.2f\n", b / a }'
