#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any is missing, and any packages named as
# arguments. Runs as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  # The XLSX export.
  libxlsxwriter-dev
  # The companion matches phone numbers written in different ways with it.
  libphonenumber-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  locales xvfb xauth xdotool openbox
  qt6-svg-dev desktop-file-utils appstream dpkg-dev groff-base
  # The tests read the HTML and RTF exports back with these.
  python3-html5lib unrtf
  "$@"
)

as_root=$(dirname "$0")/as-root.sh

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "$as_root" apt-get update
  "$as_root" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests read times back under a 24-hour and a 12-hour locale, and one whose time texts
# Windows-1252 cannot hold.
for l in de_DE en_US ko_KR; do
  if ! locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$"; then
    echo "Generating the locale $l.UTF-8"
    # Not fatal: the tests that need it skip themselves.
    "$as_root" localedef -i "$l" -f UTF-8 "$l.UTF-8" || echo "Could not generate $l.UTF-8" >&2
  fi
done
