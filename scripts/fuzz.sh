#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS (default 60). Fails when any target finds a crash, a
# leak, a timeout or an out-of-memory; the input that shows it stays in build-fuzz/fuzz-findings/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MERVATIL_FUZZ_BUILD_DIR:-$root/build-fuzz}

"$root/scripts/install-deps.sh"
"$root/scripts/install-clang.sh"
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMERVATIL_FUZZ=ON \
  -DMERVATIL_BUILD_GUI=OFF -DMERVATIL_BUILD_TESTS=OFF -DMERVATIL_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build" --target fuzz-targets

corpus=$build/fuzz-corpus
findings=$build/fuzz-findings
"$build/fuzz/make-fuzz-seeds" "$corpus"
mkdir -p "$findings"

# Longest inputs per target: the decoder is checked against the slow literal steps.
declare -A max_len=([decode]=4096 [fields]=8192 [settings]=2048 [contacts]=2048 [sort]=512
                    [export]=1024 [vcard]=4096)
failed=()
for target in decode fields settings contacts vcard sort export; do
  log=$findings/$target.log
  args=(-max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=20 -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix="$findings/$target-")
  if [ -f "$root/fuzz/$target.dict" ]; then args+=(-dict="$root/fuzz/$target.dict"); fi
  echo "fuzz-$target: $seconds s"
  if "$build/fuzz/fuzz-$target" "${args[@]}" "$corpus/$target" > "$log" 2>&1; then
    grep -h "stat::number_of_executed_units" "$log" | sed "s/^/  /"
  else
    failed+=("$target")
    echo "fuzz-$target FAILED; the last lines of $log:"
    tail -n 30 "$log"
    ls "$findings/$target-"* 2> /dev/null | sed "s/^/  reproducer: /" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
echo "Every fuzz target ran $seconds s without a finding."
