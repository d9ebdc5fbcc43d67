#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short time, JOBS targets at a
# time, each from a scratch copy of its seeds so that the repository stays
# clean. Exits non-zero when any target finds a crash, a leak, undefined
# behaviour, a time-out or an out-of-memory input.
# Usage: fuzz-smoke.sh [BUILD_DIR (default build-fuzz)] [SECONDS (default 20)]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:-build-fuzz}" && pwd)
seconds=${2:-20}
jobs=${JOBS:-$(nproc)}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

targets=()
for binary in "$build"/fuzz/*_fuzz; do
  [ -x "$binary" ] && targets+=("$binary")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz targets under $build/fuzz" >&2
  exit 1
fi

work="$build/fuzz-smoke"
rm -rf "$work"
mkdir -p "$work/logs" "$work/findings"

# One target: its scratch corpus, its log, its findings beside the log.
run_one() {
  local binary=$1 name corpus
  name=$(basename "$binary" _fuzz)
  corpus="$work/corpus/$name"
  mkdir -p "$corpus"
  if [ -d "$root/fuzz/corpus/$name" ]; then cp -r "$root/fuzz/corpus/$name/." "$corpus/"; fi
  # UBSan reports that did not stop the run still count: they are findings.
  # Each target prints its report in one piece, as targets run side by side.
  local log="$work/logs/$name.log"
  if "$binary" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/findings/$name-" "$corpus" >"$log" 2>&1 &&
     ! grep -q 'runtime error:' "$log"; then
    printf 'ok      %s (%s runs)\n' "$name" "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  else
    printf 'FINDING %s: log %s\n%s\n' "$name" "$log" "$(tail -n 40 "$log")"
    return 1
  fi
}
export -f run_one
export work root seconds

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {} || status=1
ls "$work/findings" | sed "s|^|finding input: $work/findings/|"
if [ $status -ne 0 ]; then
  echo "Fuzz smoke runs found problems." >&2
  exit 1
fi
echo "All ${#targets[@]} fuzz targets ran ${seconds} s without a finding."
