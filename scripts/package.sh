#!/usr/bin/env bash
# Builds the Debian package mervatil_<version>-<release>_<arch>.deb in build-package/ (or
# $MERVATIL_PACKAGE_DIR): a release build for /usr, packed by CPack, its library dependencies
# found by dpkg-shlibdeps. Install it with (as root, or through sudo):
#   scripts/as-root.sh apt-get install ./build-package/mervatil_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MERVATIL_PACKAGE_DIR:-$root/build-package}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMERVATIL_BUILD_TESTS=OFF -DMERVATIL_BUILD_BENCH=OFF "$@"
cmake --build "$build"
rm -f "$build"/mervatil_*.deb
(cd "$build" && cpack -G DEB)
package=$(ls "$build"/mervatil_*.deb)
dpkg-deb --field "$package" Package Version Architecture Depends
echo "$package"
