#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program. Without a display
# it runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
source scripts/services.sh
# The player plays the shipped example: a link named autorun in the example's
# folder makes that folder its disc.
ln -sfn ../Quillmere build/bin/Example1/autorun
build/bin/Example1/autorun "$@"
