#!/usr/bin/env bash
# Sets up, builds and runs the program's main job on the bundled sample Mail folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MERVATIL_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >&2
# git keeps no file times: give the sample messages their dates back first.
"$build/tools/make-samples" "$root/samples/Mail" >&2
find "$root/samples/Mail" -type f ! -name '*.*' ! -iname '*index*' -print0 | sort -z |
  xargs -0 "$build/src/cli/mervatil-cli" show
