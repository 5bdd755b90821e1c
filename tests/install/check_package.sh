#!/usr/bin/env bash
# Packs the build as the Debian package (cpack, into a temporary folder) and checks what Debian
# asks of it: the copyright file and changelog.Debian.gz, gzipped manual pages, stripped
# programs, a description of short lines; then lintian, when it is installed, reports nothing.
#   check_package.sh BUILD_FOLDER with-window|without-window
set -euo pipefail
build=$1 window=$2
if ! command -v dpkg-deb > /dev/null || ! command -v dpkg-shlibdeps > /dev/null; then
  echo "skipped: dpkg-deb and dpkg-shlibdeps are not installed (Debian package dpkg-dev)"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/mervatil_*.deb)
status=0
fail() {
  echo "$*"
  status=1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(./usr/share/doc/mervatil/copyright ./usr/share/doc/mervatil/changelog.Debian.gz
  ./usr/share/man/man1/mervatil-cli.1.gz ./usr/bin/mervatil-cli)
[ "$window" = with-window ] && expected+=(./usr/share/man/man1/mervatil.1.gz ./usr/bin/mervatil)
for file in "${expected[@]}"; do
  grep -qxF "$file" <<< "$contents" || fail "missing in the package: $file"
done
grep -q '^\./usr/share/man/.*\.[0-9]$' <<< "$contents" && fail "a manual page is not gzipped"
grep -q '/LICENSE$' <<< "$contents" && fail "the licence is a file of its own beside copyright"

unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$unpacked/usr/share/doc/mervatil/copyright" || fail "copyright is not in the machine-readable form"
version=$(dpkg-deb --field "$deb" Version)
zcat "$unpacked/usr/share/doc/mervatil/changelog.Debian.gz" | head -n 1 |
  grep -qF "mervatil ($version) " || fail "the changelog's first entry is not for $version"
for program in "$unpacked"/usr/bin/*; do
  sections=$(readelf -SW "$program")
  grep -qE ' \.(symtab|comment) ' <<< "$sections" && fail "$(basename "$program") is not stripped"
  readelf -dW "$program" | grep -q 'BIND_NOW\|FLAGS.*NOW' ||
    fail "$(basename "$program") binds its symbols lazily (no -z now)"
done
long=$(dpkg-deb --field "$deb" Description | awk 'length > 80')
[ -z "$long" ] || fail "description lines longer than 80 characters: $long"

if command -v lintian > /dev/null; then
  # Every tag counts, down to the pedantic ones; overridden tags need their reason in the package.
  report=$(lintian --pedantic -I "$deb" 2>&1 | grep -v 'running with root privileges' || true)
  [ -z "$report" ] || fail "lintian: $report"
else
  echo "not run: lintian is not installed (Debian package lintian)"
fi
exit $status
