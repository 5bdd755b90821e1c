#!/usr/bin/env bash
# Cross-builds the core, mervatil-cli and the core's tests for 64-bit Windows with mingw-w64
# into build-windows/ (or $MERVATIL_WINDOWS_BUILD_DIR) and runs the tests under wine, once under
# each of the user locales en_US, de_DE and ko_KR; then compares what mervatil-cli.exe writes
# with what the Linux build writes (tests/windows/compare_with_linux.sh), using the Linux build
# in build/ (or $MERVATIL_BUILD_DIR) when there is one. Installs what it needs, like the other
# scripts. Options after the script's name go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MERVATIL_WINDOWS_BUILD_DIR:-$root/build-windows}
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64

# Libraries Debian has only for Linux stay out: the companion says what this build lacks. No
# debugging information: the cross build is quicker and its programs smaller.
cmake -S "$root" -B "$build" -G Ninja --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DMERVATIL_BUILD_GUI=OFF -DMERVATIL_BUILD_BENCH=OFF \
  -DMERVATIL_WITH_XLSX=OFF -DMERVATIL_WITH_PHONENUMBER=OFF "$@"
cmake --build "$build"

# One wine prefix per locale (as in tests/CMakeLists.txt): wine keeps the user's time format in
# the prefix's registry, and tests under two locales must not share it. The first is made by
# wineboot; the others share its files through hard links, all but the registry's own.
export WINEDEBUG=-all
locales=(en_US de_DE ko_KR)
first="$build/wine-${locales[0]}"
if [ ! -f "$first/system.reg" ]; then
  echo "== Making the wine prefix $first"
  WINEPREFIX="$first" wineboot -i
  WINEPREFIX="$first" wineserver -w
fi
for l in "${locales[@]:1}"; do
  prefix="$build/wine-$l"
  if [ ! -f "$prefix/system.reg" ]; then
    cp -al "$first" "$prefix"
    for f in "$first"/*.reg "$first"/.update-timestamp; do
      [ -f "$f" ] && cp --remove-destination "$f" "$prefix/"
    done
  fi
done

status=0
(cd "$build" && ctest --output-on-failure --timeout 600 -j "$(nproc)") || status=$?

# The Linux companion to compare with: that of the usual build, or one made for this alone.
native=${MERVATIL_BUILD_DIR:-$root/build}
if [ ! -f "$native/CMakeCache.txt" ]; then
  native="$build/native"
  cmake -S "$root" -B "$native" -G Ninja -DMERVATIL_BUILD_GUI=OFF -DMERVATIL_BUILD_TESTS=OFF \
    -DMERVATIL_BUILD_BENCH=OFF
fi
cmake --build "$native" --target mervatil-cli make-samples
echo "== Comparing the outputs of the Windows and the Linux build"
"$root/tests/windows/compare_with_linux.sh" "$native/src/cli/mervatil-cli" \
  "$native/tools/make-samples" "$build/src/cli/mervatil-cli.exe" "$build/compare" \
  "$build/wine" || status=$?

# The wine servers this run started end with it.
for l in "${locales[@]}"; do WINEPREFIX="$build/wine-$l" wineserver -k 2>/dev/null || true; done
exit $status
