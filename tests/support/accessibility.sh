# Sourced by the X display runs: a session bus of the run's own, so that a
# program started afterwards shows its widgets to the accessibility bus,
# where window_texts reads them (the bus launcher and the registry start on
# the first request). The caller sets session_bus_pid empty before and ends
# the bus by it afterwards; the accessibility bus and its registry leave
# with it.
# shellcheck shell=bash

start_accessibility_bus() {
  local lines
  mapfile -t lines < <(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1)
  [ -n "${lines[1]:-}" ] || fail "cannot start a session bus for the accessibility tree"
  export DBUS_SESSION_BUS_ADDRESS=${lines[0]}
  session_bus_pid=${lines[1]}
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# What the top-level windows of process $1 with the accessible role $2
# ("alert message", "filler", ...) show: "title<TAB>role<TAB>name" lines.
window_texts_of() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/window_texts.py" "$1" "$2"
}
