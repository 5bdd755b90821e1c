#!/usr/bin/env bash
# Installs clang and its sanitizer and libFuzzer runtime when missing (the sanitizer build and the
# fuzz targets use them), with the rest of what the build needs. Runs as root or through sudo.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" clang libclang-rt-14-dev
