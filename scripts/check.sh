#!/usr/bin/env bash
# The release check: every test under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan), then each fuzz target for a short
# run from its seeds (build-fuzz). A build failure stops at once; failed
# tests and fuzz findings are both reported, then exit non-zero.
# Environment: JOBS (default: nproc), FUZZ_SECONDS per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-$(nproc)}
fuzz_seconds=${FUZZ_SECONDS:-20}

# The base tools come from install-deps.sh; the fuzz build also needs clang
# and its runtime libraries (libFuzzer, the sanitizers).
bash scripts/install-deps.sh
bash scripts/install-deps.sh clang libclang-rt-14-dev

# Test discovery runs the test binaries during the build, so the sanitizer
# settings hold from here on.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The slow unwinder lets leak stacks reach past libraries built without frame
# pointers, which the Qt-only suppressions need.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0"

started=$(date +%s)
elapsed() { echo "$(( $(date +%s) - started )) s"; }

echo "== Sanitizer build (build-asan)"
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEMX_SANITIZE=ON -DKEMX_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
echo "== Tests under the sanitizers ($(elapsed))"
# A failing test does not stop the fuzz runs: one check reports both.
failed=()
ctest --test-dir build-asan --output-on-failure -j "$jobs" || failed+=("tests under the sanitizers")

# The fuzz targets link no Qt, and the slow unwinder would cut their speed fourfold.
unset LSAN_OPTIONS
echo "== Fuzz build (build-fuzz) ($(elapsed))"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEMX_FUZZ=ON -DKEMX_GUI=OFF -DKEMX_TESTS=OFF -DKEMX_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
echo "== Fuzz runs, ${fuzz_seconds} s each ($(elapsed))"
JOBS=$jobs bash scripts/fuzz-smoke.sh build-fuzz "$fuzz_seconds" || failed+=("fuzz runs")

if [ ${#failed[@]} -gt 0 ]; then
  echo "== make check FAILED after $(elapsed): $(IFS=,; echo "${failed[*]}" | sed 's/,/, /g')" >&2
  exit 1
fi
echo "== make check passed in $(elapsed)"
