#!/usr/bin/env bash
# The real program, on Qt's offscreen screen: ended by a signal it saves its settings as at a
# close; a second copy started for the same settings folder hands its folder to the running one
# and ends without touching any file; a lock left by a copy that crashed is taken over.
#   program_end_and_copies.sh PROGRAM
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A portable copy in a folder of its own; sets pid once the window is shown (the history file is
# written then).
start() {
  local folder=$1
  shift
  "$folder/mervatil" "$@" >>"$folder/output" 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do
    [ -s "$folder/HISTORY.TXT" ] && break
    sleep 0.1
  done
}

# Waits for a process to end; sets status to its exit status, or to "running".
ended() {
  status=running
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      status=0
      wait "$1" || status=$?
      return
    fi
    sleep 0.1
  done
}

setting() { grep -a "^$2=" "$1/ZIR_9210.ini" | cut -d= -f2- | tr -d '\r'; }

new_folder() {
  local folder=$work/$1
  mkdir -p "$folder"
  cp "$program" "$folder/mervatil"
  echo "$folder"
}

# Ended by the session, a terminal or kill: the folder given and the saved settings are there.
for signal in TERM INT HUP; do
  folder=$(new_folder "$signal")
  start "$folder" "/media/card $signal/Mail"
  kill -"$signal" "$pid"
  ended "$pid"
  [ "$status" = 0 ] || fail "SIG$signal: exit status $status"
  [ "$(setting "$folder" DirEdit_Text)" = "/media/card $signal/Mail" ] ||
    fail "SIG$signal: settings not saved: $(cat "$folder/ZIR_9210.ini" 2>&1)"
  [ ! -e "$folder/Mervatil.lock" ] || fail "SIG$signal: lock left behind"
done

# A second copy: the running one takes its folder; the second touches no file.
folder=$(new_folder copies)
start "$folder"
first=$pid
listing() { find "$1" -mindepth 1 ! -name '*output' -printf '%p %s %T@\n' | sort; }
before=$(listing "$folder")
"$folder/mervatil" "/media/second/Mail" >>"$folder/second-output" 2>&1 &
second=$!
pids+=("$second")
ended "$second"
[ "$status" = 0 ] || fail "second copy: exit status $status: $(cat "$folder/second-output")"
after=$(listing "$folder")
[ "$before" = "$after" ] || fail "second copy changed the folder: $before // $after"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
kill -TERM "$first"
ended "$first"
[ "$status" = 0 ] || fail "first copy: exit status $status"
[ "$(setting "$folder" DirEdit_Text)" = "/media/second/Mail" ] ||
  fail "the running copy did not take the folder: $(setting "$folder" DirEdit_Text)"

# A lock left by a copy that crashed (its process is gone) is taken over.
folder=$(new_folder crashed)
sleep 0 &
gone=$!
wait "$gone"
printf '%s\nmervatil\n%s\n' "$gone" "$(hostname)" >"$folder/Mervatil.lock"
start "$folder"
[ -s "$folder/HISTORY.TXT" ] || fail "a stale lock kept the program from starting: $(cat "$folder/output")"
kill -TERM "$pid"
ended "$pid"

[ "$failures" = 0 ] || exit 1
echo "signals end with the settings saved; one copy per settings folder"
