#!/usr/bin/env bash
# Renews the pictures of the shipped templates from the templates as the
# build packed them, through the designer's own picture paths:
#  - object templates (assets/Option/Objects/<group>/ICONS/<item>) as the
#    designer paints an object it adds to a group;
#  - page templates (assets/Option/Pages/<group>/ICONS/<item>) as "Add
#    Current" pictures a page.
# Run it after changing a template or how objects and pages look.
#
#   bash scripts/make_template_pictures.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target object-template-pictures page-template-pictures shipped_content -j2
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bin/object-template-pictures" "$build/bin/Option/Objects" "$root/assets/Option/Objects"
"$build/bin/page-template-pictures" "$build/bin" "$root/assets/Option/Pages"
