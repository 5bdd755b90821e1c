#!/usr/bin/env bash
# Runs one of the validators a desktop's files are checked with; skips (status 77) with a
# message when it is not installed.
#   validate.sh desktop FILE | metainfo FILE | man FILE
set -euo pipefail
kind=$1 file=$2
case $kind in
  desktop) tool=desktop-file-validate package=desktop-file-utils ;;
  metainfo) tool=appstreamcli package=appstream ;;
  man) tool=groff package=groff-base ;;
  *) echo "unknown kind $kind" >&2; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null; then
  echo "skipped: $tool is not installed (Debian package $package)"
  exit 77
fi
case $kind in
  desktop)
    # Hints and warnings fail as well as errors.
    report=$(desktop-file-validate "$file" 2>&1) || { echo "$report"; exit 1; }
    if [ -n "$report" ]; then
      echo "$report"
      exit 1
    fi
    ;;
  metainfo)
    # Warnings fail as well as errors; pedantic remarks are shown only.
    report=$(appstreamcli validate --no-net --pedantic "$file" 2>&1) || { echo "$report"; exit 1; }
    echo "$report"
    if grep -q '^[EWI]: ' <<< "$report"; then exit 1; fi
    ;;
  man)
    # Any warning about the page's roff fails.
    warnings=$(groff -man -ww -z -Tutf8 "$file" 2>&1)
    if [ -n "$warnings" ]; then
      echo "$warnings"
      exit 1
    fi
    ;;
esac
echo "$file: valid"
