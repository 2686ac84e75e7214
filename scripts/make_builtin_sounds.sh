#!/usr/bin/env bash
# Makes the nineteen built-in sounds SOUND1 ... SOUND19 (assets/sounds/) that
# the programs carry as resources. All are synthesised here with sox:
# 22050 Hz, mono, 16 bit, a short clip followed by 250 ms of silence, because
# the sound effect player cuts off the last part of a clip.
#
#   bash scripts/make_builtin_sounds.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/assets/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

format=(-r 22050 -c 1 -b 16)

# note NAME SECONDS SYNTH...: one clip with soft edges.
note() {
  local name=$1 seconds=$2
  shift 2
  sox -R -n "${format[@]}" "$work/$name.wav" synth "$seconds" "$@" \
    fade 0.005 "$seconds" 0.03 vol 0.5
}

# chord NAME SECONDS TYPE FREQUENCY...: tones sounding together.
chord() {
  local name=$1 seconds=$2 type=$3
  shift 3
  local tones=()
  for frequency in "$@"; do tones+=("$type" "$frequency"); done
  sox -R -n -r 22050 -c "$#" -b 16 "$work/$name-voices.wav" synth "$seconds" "${tones[@]}"
  sox -R "$work/$name-voices.wav" "${format[@]}" "$work/$name.wav" remix - \
    fade 0.005 "$seconds" 0.05 norm -6
}

# melody NAME SECONDS_EACH TYPE FREQUENCY...: tones one after the other.
melody() {
  local name=$1 seconds=$2 type=$3
  shift 3
  local parts=() index=0
  for frequency in "$@"; do
    index=$((index + 1))
    note "$name-$index" "$seconds" "$type" "$frequency"
    parts+=("$work/$name-$index.wav")
  done
  sox -R "${parts[@]}" "$work/$name.wav"
}

note 1 0.1 sine 1500                     # a tick
note 2 0.25 sine 400-1200                # rising sweep
note 3 0.25 sine 1200-400                # falling sweep
note 4 0.15 square 440                   # a buzz
note 5 0.2 triangle 660                  # a soft beep
chord 6 0.35 pluck 262 330 392           # major chord, plucked
chord 7 0.35 pluck 220 262 330           # minor chord, plucked
melody 8 0.12 sine 523 784               # two notes up
melody 9 0.12 sine 784 523               # two notes down
melody 10 0.1 triangle 523 659 784       # arpeggio
note 11 0.3 sawtooth 200-600             # rising saw
melody 12 0.06 sine 2000 0 2000          # double beep
chord 13 0.3 sine 440 554 659            # a held chord
note 14 0.4 pluck 196                    # a low pluck
note 15 0.12 pinknoise                   # a whoosh
note 16 0.3 sine 300-150                 # a drop
note 17 0.15 square 800-1600             # a zap
note 18 0.3 sine 880 tremolo 20          # a trill
melody 19 0.08 sine 392 494 587 784      # four notes up

for number in $(seq 19); do
  sox -R "$work/$number.wav" "${format[@]}" "$out/SOUND$number.wav" pad 0 0.25
done
echo "built-in sounds written to $out"
