#!/usr/bin/env bash
# Renews the pictures of the shipped page templates (assets/Option/Pages/*/ICONS)
# from the templates themselves, through the designer's own picture path.
# Run from the source folder after a build in build/.
set -euo pipefail
build_dir=${1:-build}
cmake --build "$build_dir" --target page-template-pictures shipped_content -j2
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build_dir/bin/page-template-pictures" "$build_dir/bin" assets/Option/Pages
