#!/usr/bin/env bash
# Installs what is needed, builds, and starts the designer, which opens the
# shipped CDROM project; "play NAME" plays the shipped example NAME instead.
# Without a display it runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
source scripts/services.sh
if [ "${1:-}" = play ]; then
  example=${2:-Example1}
  # A link named autorun in the example's folder makes that folder its disc.
  ln -sfn ../Quillmere "build/bin/$example/autorun"
  "build/bin/$example/autorun"
else
  build/bin/Quillmere "$@"
fi
