#!/usr/bin/env bash
# Builds the whole test suite with the address and undefined-behaviour
# sanitizers (clang 14, preset "asan", into build-asan/) and runs it. Any
# report fails the run. Extra arguments go to ctest, e.g. -R storage_tests.
#
#   bash scripts/sanitize.sh [CTEST_ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh sanitizers

# Leaks that belong to the system libraries are listed, with the reason, in
# scripts/lsan.supp. The build runs the command-line tool, so these hold
# while building too.
# intercept_tls_get_addr=0: the runtime of clang 14 mistakes a dynamic TLS
# block that happens to sit at a certain page offset for an old glibc's
# header, and its leak check then dies reading a made-up range ("Tracer
# caught signal 11") after the test itself passed.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build --preset asan -j "${QUILL_JOBS:-$(nproc)}"

source scripts/services.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -LE xvfb "$@"
# The end-to-end runs (label xvfb) start the player on a real display, where
# Qt loads its platform, OpenGL and media plugins and unloads them again
# before the leak check at exit; leaks allocated in code that is gone can
# no longer be told apart (our code is linked into the executable and never
# unloaded), so these runs check everything but leaks.
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -L xvfb "$@"
