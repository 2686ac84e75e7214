#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, preset "asan", into build-asan/) and
# runs each for the given time, one after the other, with seeds collected
# from the test fixtures and the shipped examples (fuzz/collect_seeds.py).
# Inputs that reach new code are kept in fuzz/corpus/TARGET/; inputs that
# crash, hang, leak or run out of memory go to fuzz/findings/TARGET/. Prints
# one line per target and exits non-zero when any target found something.
#
#   bash scripts/fuzz.sh TARGET|all SECONDS [LIBFUZZER_OPTIONS...]
#
# Targets: container component_text dfm_parse page_objects project_file project_reading
# designer_project rtf.
# Replay one finding: build-asan/fuzz/TARGET_fuzzer FILE
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(container component_text dfm_parse page_objects project_file project_reading
  designer_project rtf)
if [ $# -lt 2 ]; then
  echo "usage: $0 ${targets[*]// /|}|all SECONDS [LIBFUZZER_OPTIONS...]" >&2
  exit 2
fi
which=$1 seconds=$2
shift 2
[ "$which" = all ] || targets=("$which")

bash scripts/setup.sh sanitizers
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build --preset asan -j "${QUILL_JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzzer}"
python3 fuzz/collect_seeds.py "${targets[@]}"

# Inputs may grow past what the seeds hold where the damage lies in size:
# objects nested thousands of levels deep.
length_limit() {
  case $1 in
    dfm_parse) echo 262144 ;;
    *) ;;
  esac
}

dictionary() {
  case $1 in
    rtf) echo fuzz/rtf.dict ;;
    container) ;;
    *) echo fuzz/objects.dict ;;
  esac
}

summary=() found=0
for target in "${targets[@]}"; do
  corpus=fuzz/corpus/$target findings=fuzz/findings/$target
  mkdir -p "$findings"
  log=$findings/last-run.log
  dict=$(dictionary "$target")
  limit=$(length_limit "$target")
  echo "== $target: ${seconds}s (log: $log)"
  status=0
  build-asan/fuzz/${target}_fuzzer -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    ${limit:+-max_len="$limit"} \
    -print_final_stats=1 -artifact_prefix="$findings/" ${dict:+-dict="$dict"} "$@" \
    "$corpus" >"$log" 2>&1 || status=$?
  runs=$(grep -oP 'stat::number_of_executed_units:\s*\K\d+' "$log" || true)
  speed=$(grep -oP 'stat::average_exec_per_sec:\s*\K\d+' "$log" || true)
  if [ -z "$runs" ]; then
    # With -fork=N the parent prints no final stats, only a status line per
    # finished job ("#RUNS: cov: ... exec/s: N ..."); the last one sums up.
    status_line=$(grep -E '^#[0-9]+: cov: .* exec/s: [0-9]+' "$log" | tail -n 1 || true)
    runs=$(grep -oP '^#\K\d+' <<<"$status_line" || echo '?')
    speed=$(grep -oP 'exec/s: \K\d+' <<<"$status_line" || echo '?')
  fi
  inputs=$(find "$corpus" -type f | wc -l)
  artifacts=$(find "$findings" -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' \
    -o -name 'leak-*' -o -name 'slow-unit-*' \) | wc -l)
  if [ "$status" -ne 0 ]; then
    found=1
    grep -m1 -E 'ERROR: |runtime error|fuzz target:|ALARM|out-of-memory' "$log" || true
  fi
  summary+=("$(printf '%-15s %10s runs %7s exec/s  corpus %6s  findings %3s  exit %s' \
    "$target" "$runs" "$speed" "$inputs" "$artifacts" "$status")")
done
printf '%s\n' "${summary[@]}"
exit "$found"
