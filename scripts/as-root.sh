#!/usr/bin/env bash
# Runs a command as root: directly when already root (where sudo may be missing), else through
# sudo.   Usage: scripts/as-root.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then exec "$@"; fi
if ! command -v sudo > /dev/null; then
  echo "$1 needs root: run this as root, or install sudo" >&2
  exit 1
fi
exec sudo "$@"
