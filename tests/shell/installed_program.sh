#!/usr/bin/env bash
# Installs the build into a prefix the user may write to (as ~/.local is) and runs the installed
# window offscreen until SIGTERM: its settings, log and history go to the user's data folder,
# nothing into the prefix's bin folder.
#   installed_program.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -d "$prefix/share/mervatil" ] || { echo "no share/mervatil in the install"; exit 1; }

export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
data=$XDG_DATA_HOME/Mervatil
"$prefix/bin/mervatil" "$work/Mail" >"$work/output" 2>&1 &
pid=$!
for _ in $(seq 100); do
  [ -s "$data/HISTORY.TXT" ] && break
  sleep 0.1
done
kill -TERM "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
status=0
in_bin=$(ls -A "$prefix/bin" | grep -v -x -e mervatil -e mervatil-cli || true)
if [ -n "$in_bin" ]; then
  echo "written into bin: $in_bin"
  status=1
fi
for file in HISTORY.TXT ZIR_9210.ini; do
  [ -s "$data/$file" ] || { echo "missing: $data/$file ($(cat "$work/output"))"; status=1; }
done
[ -d "$HOME/Documents" ] || { echo "no documents folder for the exports"; status=1; }
[ "$status" = 0 ] && echo "the installed program keeps its files in the user's folders"
exit $status
