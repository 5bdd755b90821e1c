#!/usr/bin/env bash
# Holds Enter down in the real program on a virtual X display, without a window manager and
# with openbox (when installed), as xdotool's keydown lets the X server repeat the key: a held
# Enter starts command 1 once, when let go, and only when it went down in the main window; held
# on a box or in the name editor, it starts nothing; once a box is gone the keyboard is the main
# window's again. Also: a position stored off a small screen puts the whole frame, title bar
# included, on the screen, and one on it is kept.
#   held_enter_x11.sh PROGRAM MAIL_FOLDER
set -euo pipefail
program=$1 mail=$2
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool missing"
  exit 77
fi
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
pid= wm=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; [ -z "$wm" ] || kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL ($manager): $*"
  failures=$((failures + 1))
}

windows() { xdotool search --name "$1" 2>/dev/null | wc -l; }

# The program in a folder of its own, with the given folder in its Setup field.
start() {
  folder=$work/$manager-$1
  mkdir -p "$folder"
  cp "$program" "$folder/mervatil"
  [ -z "${2:-}" ] || printf '%b' "$2" >"$folder/ZIR_9210.ini"
  "$folder/mervatil" "$3" >"$folder/output" 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --name '^Communicator Mervatil$' | head -1)
  sleep 0.5
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 0.3
}

stop() {
  kill -TERM "$pid"
  timeout 20 tail --pid="$pid" -f /dev/null
  pid=
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.4
}

# Holds Enter for the given seconds; fails when a main window box (titled as the program) is
# seen during the hold.
hold_enter() {
  local seconds=$1 what=$2 seen=0
  xdotool keydown Return
  for _ in $(seq "$((seconds * 10))"); do
    [ "$(windows '^Communicator Mervatil$')" -le 1 ] || seen=1
    sleep 0.1
  done
  xdotool keyup Return
  sleep 0.5
  [ "$seen" = 0 ] || fail "$what: a box appeared while Enter was held"
}

log_stamp() { stat -c %Y.%s "$folder/Mervatil.log" 2>/dev/null || echo none; }

run_checks() {
  # Held in the main window: one command, at the release (a wrong folder: its box).
  start wrong "" /nowhere/folder
  click 198 251
  hold_enter 2 "held in the main window"
  [ "$(windows '^Communicator Mervatil$')" = 2 ] || fail "no box after Enter was let go"
  # Held on that box: the box closes and does not come back.
  hold_enter 3 "held on the box"
  [ "$(windows '^Communicator Mervatil$')" = 1 ] || fail "the box came back after the hold"
  # The keyboard is the main window's again once the box is gone: Ctrl+Q ends the program.
  xdotool key ctrl+q
  if timeout 10 tail --pid="$pid" -f /dev/null; then
    pid=
  else
    fail "Ctrl+Q right after the box did not end the program"
    stop
  fi

  # Held on the Caution box and in the name editor: no import, whose log would be rewritten.
  start export "" "$mail"
  click 198 251
  xdotool key Return
  sleep 1
  [ "$(log_stamp)" != none ] || fail "Enter did not import"
  # Keyboard only on the export panel: up to the text file, Space chooses; twice, the second
  # time over an existing file.
  for _ in 1 2; do
    click 570 126
    xdotool key Up space
    sleep 1.5
  done
  [ "$(windows '^Caution!$')" = 1 ] || fail "no Caution box"
  local before
  before=$(log_stamp)
  hold_enter 2 "held on the Caution box"
  [ "$(windows '^Caution!$')" = 0 ] || fail "the Caution box stayed"
  [ "$(log_stamp)" = "$before" ] || fail "the hold on the Caution box imported"
  # The name editor: a click on the selected message's name, a new name, Enter held.
  click 120 84
  sleep 0.6
  click 120 84
  sleep 1
  xdotool type Anna
  hold_enter 2 "held in the name editor"
  [ "$(log_stamp)" = "$before" ] || fail "the hold in the name editor imported"
  stop

  # A position stored off a 1024 x 768 screen: the whole frame comes onto it.
  start placed '[Settings]\r\nPixelsPerInch=96\r\nNormPos=1200,800,0,0\r\n' ""
  stop
  local frame
  frame=$(grep -a '^NormPos=' "$folder/ZIR_9210.ini" | cut -d= -f2 | tr -d '\r')
  IFS=, read -r left top right bottom <<<"$frame"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ] ||
    fail "frame not wholly on the screen: $frame"

  # A stored position on the screen is where the frame opens, and what is stored again.
  start kept '[Settings]\r\nPixelsPerInch=96\r\nNormPos=200,150,0,0\r\n' ""
  stop
  frame=$(grep -a '^NormPos=' "$folder/ZIR_9210.ini" | cut -d= -f2 | tr -d '\r')
  [ "${frame%,*,*}" = 200,150 ] || fail "the stored position 200,150 came back as $frame"
}

manager=none
run_checks
if command -v openbox >/dev/null; then
  manager=openbox
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  run_checks
else
  echo "not checked under a window manager: openbox missing"
fi
[ "$failures" = 0 ] || exit 1
echo "a held Enter starts command 1 once, and only from the main window"
