#!/usr/bin/env bash
# Installs clang and its sanitizer and libFuzzer runtime when missing (the sanitizer build and the
# fuzz targets use them). Runs as root or through sudo.
set -euo pipefail
packages=(clang libclang-rt-14-dev)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
