#!/usr/bin/env bash
# Starts the real program on a virtual X display and reads the titles the X server shows: a
# box's title must be exactly the program's own, with nothing appended.
#   window_titles_x11.sh PROGRAM
set -euo pipefail
program=$1
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool missing"
  exit 77
fi
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
"$folder/$(basename "$program")" >"$folder/output" 2>&1 &
pid=$!

window=$(timeout 20 xdotool search --sync --name '^Communicator Mervatil$' | head -1)
sleep 0.5
[ "$(xdotool getwindowname "$window")" = "Communicator Mervatil" ]

# People page, command button 2: the contact box.
xdotool mousemove --window "$window" 328 251 click 1
sleep 0.3
xdotool mousemove --window "$window" 570 92 click 1
box=$(timeout 20 xdotool search --sync --name '^Enter new contact' | head -1)
title=$(xdotool getwindowname "$box")
expected='Enter new contact: "<number>=<name>"'
if [ "$title" != "$expected" ]; then
  echo "box title: [$title], expected [$expected]"
  exit 1
fi
xdotool key Escape
sleep 0.3
# The quick exit hot spot.
xdotool mousemove --window "$window" 12 230 click 1
timeout 20 tail --pid="$pid" -f /dev/null
echo "titles as given"
