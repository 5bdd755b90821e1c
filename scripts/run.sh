#!/usr/bin/env bash
# Sets up, builds what the window needs (a release build of the window and the samples' dates, in
# build-run/ or $MERVATIL_RUN_BUILD_DIR, apart from the test command's build/) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MERVATIL_RUN_BUILD_DIR:-$root/build-run}

# Before any building: without a display there is nothing to show the window on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
There is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it on a virtual display instead:

    xvfb-run -a $0

or build everything with ./scripts/test.sh and try the command-line companion on the bundled
sample folder:

    $root/build/src/cli/mervatil-cli import $root/samples/Mail
MSG
  exit 1
fi

"$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERVATIL_BUILD_TESTS=OFF \
  -DMERVATIL_BUILD_BENCH=OFF >&2
cmake --build "$build" --target mervatil sample-dates >&2
echo "The sample Mail folder to enter on the Setup page: $root/samples/Mail" >&2
exec "$build/src/shell/mervatil"
