#!/usr/bin/env bash
# Paints the strip pictures of the shipped object templates
# (assets/Option/Objects/<group>/ICONS/<item>) the way the designer paints
# an object it adds to a group, from the templates as the build packed them.
# Run it after changing a template or how objects look.
#
#   bash scripts/make_template_pictures.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target object-template-pictures shipped_content -j2
QT_QPA_PLATFORM=offscreen "$build/bin/object-template-pictures" \
  "$build/bin/Option/Objects" "$root/assets/Option/Objects"
