#!/usr/bin/env bash
# Sets up, builds and starts the phone window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MERVATIL_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >&2
# git keeps no file times: give the sample messages their dates back.
"$build/tools/make-samples" "$root/samples/Mail" >/dev/null

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
There is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it on a virtual display instead:

    xvfb-run -a $build/src/shell/mervatil

or try the command-line companion on the bundled sample folder:

    $build/src/cli/mervatil-cli import $root/samples/Mail
MSG
  exit 1
fi
echo "The sample Mail folder to enter on the Setup page: $root/samples/Mail" >&2
exec "$build/src/shell/mervatil"
