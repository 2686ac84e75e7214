# Sourced by the scripts that run programs: starts what a desktop session
# would offer (an X server when there is none, a silent sound server) and
# stops it again when the calling script ends. QUILL_SOUND_SERVER=none leaves
# the sound server out, as on a desktop that has none.

service_pids=()
stop_services() {
  for pid in "${service_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "${started_pulse:-}" ]; then pulseaudio --kill 2>/dev/null || true; fi
  if [ -n "${xdg_dir:-}" ]; then rm -rf "$xdg_dir"; fi
}
trap stop_services EXIT

if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  xdg_dir=$(mktemp -d /tmp/quill-xdg.XXXXXX)
  chmod 700 "$xdg_dir"
  export XDG_RUNTIME_DIR=$xdg_dir
fi

# QUILL_OWN_DISPLAY=WIDTHxHEIGHT starts a display of that size even when one
# is there: runs that click at measured places bring their own screen, so the
# size of the caller's display cannot move what they click.
if [ -z "${DISPLAY:-}" ] || [ -n "${QUILL_OWN_DISPLAY:-}" ]; then
  # Xvfb picks a free display number itself and writes it once it listens,
  # so runs started side by side never share or race for one.
  display_file=$(mktemp /tmp/quill-display.XXXXXX)
  Xvfb -displayfd 3 -screen 0 "${QUILL_OWN_DISPLAY:-1280x1024}x24" -nolisten tcp \
    3>"$display_file" >/dev/null 2>&1 &
  service_pids+=($!)
  for _ in $(seq 300); do [ -s "$display_file" ] && break; sleep 0.1; done
  if [ ! -s "$display_file" ]; then
    echo "services.sh: Xvfb did not start within 30 s" >&2
    rm -f "$display_file"
    exit 1
  fi
  export DISPLAY=:$(tr -dc 0-9 <"$display_file")
  rm -f "$display_file"
fi

if [ "${QUILL_SOUND_SERVER:-}" != none ] && ! pactl info >/dev/null 2>&1; then
  pulseaudio --daemonize=yes -n --exit-idle-time=-1 --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=quill_null" >/dev/null 2>&1 && started_pulse=1
  # A silent stream keeps the null sink running, so sounds play in real time.
  pacat --playback --raw --rate=44100 --channels=2 --format=s16le --latency-msec=50 /dev/zero &
  service_pids+=($!)
fi
