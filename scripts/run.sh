#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program. Without a display
# it runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
source scripts/services.sh
build/bin/autorun "$@"
