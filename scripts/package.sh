#!/usr/bin/env bash
# Builds what an installation holds into build/ and makes the Debian package
# build/quillmere_<version>_<arch>.deb from it (CPack). Prints the package's
# path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "$(nproc)" --target installable
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log >&2; exit 1; }
ls build/quillmere_*.deb
