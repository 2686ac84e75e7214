#!/usr/bin/env bash
# Runs the player on the shipped Example1 on a real X display (Xvfb when there
# is none) the way a user would: splash page, main page, the "Product Tour"
# button to its sub page and back, then the main page's close button and the
# exit page, until the player has ended. Screenshots of each page go to
# OUTPUT_DIR. MEDIA takes media support away (see e2e_lib.sh).
#
#   run_example.sh BUILD_DIR OUTPUT_DIR [MEDIA]
set -euo pipefail

# shellcheck source=example1_walk.sh
source "$(dirname "$0")/example1_walk.sh"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh" "$@"

start_player "$example"

walk_example1
