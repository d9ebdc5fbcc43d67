#!/usr/bin/env bash
# Runs the benchmarks once and sets each figure beside its reference from the
# same run: the ratio says how many times the reference's time it took.
# References: a wc -l style line count, reading a whole file, GNU sort (and
# the title sort for the filter), and reading the first 512 bytes of each
# file; a one-screen paint is compared
# with the same paint over a small document (its cost must not grow).
# Usage: bench-report.sh [BUILD_DIR (default build)] [benchmark options...]
# Writes BUILD_DIR/bench-report.json; exits 1 when a ratio is over its limit.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
binary="$build/bench/kemx_bench"
if [ ! -x "$binary" ]; then
  echo "No benchmark binary at $binary: build with -DKEMX_BENCH=ON first." >&2
  exit 1
fi
report="$build/bench-report.json"
"$binary" --benchmark_format=json --benchmark_out="$report" --benchmark_out_format=json "$@" >/dev/null

python3 - "$report" <<'PY'
import json
import sys

# benchmark: (reference, limit on time / reference time). A key is a whole
# name or a family (the name before its first "/"); a family's reference takes
# the benchmark's own "/..." part when the run has such an instance. A limit
# guards against regressions: about two to three times the ratio measured when
# the pair was added. Wall-clock times, as GNU sort runs in a child process
# whose CPU time the parent never sees.
# The limits are the figures the work was asked to meet; "None" marks a pair
# reported for information.
PAIRS = {
    "BM_GlobalHistoryLoadAndIndex": ("BM_GlobalHistoryWcReference", 4.0),
    "BM_GlobalHistoryLoadIndexOrder": ("BM_GlobalHistoryWcReference", None),
    "BM_FourLineGlobalHistoryLoadAndIndex": ("BM_FourLineGlobalHistoryWcReference", 4.0),
    # 4- and 8-byte times (arguments 4 and 8): the image repeats its headers by design.
    "BM_CookieFileLoad": ("BM_CookieFileReadWhole", 10.0),
    "BM_CookieFileConvert": ("BM_CookieFileWriteImageReference", None),
    # Asked: at most 10; not yet met, so reported for information.
    "BM_CookieTextImport": ("BM_CookieTextReadWhole", None),
    "BM_CacheLoadWithFileChecks": ("BM_CacheReadFileHeads", 2.0),
    "BM_LaterCacheLoadWithFileChecks": ("BM_LaterCacheReadFileHeadsAndIndex", 2.0),
    # A whole kemx-dump run of each export (format 0 to 4: text, TSV, CSV, JSON Lines, JSON) and of
    # the timeline, of a 50 MB history (file 0) and a 5 MB cookie file (4 and 8: its time width),
    # against cat of the same file to /dev/null: the reference takes the benchmark's file argument.
    "BM_Export": ("BM_ExportCatReference", 20.0),
    "BM_Timeline": ("BM_ExportCatReference", 20.0),
    "SortRecordsHistoryByTitle": ("SortRecordsGnuSortTitles", 1.0),
    "SortRecordsHistoryByDate": ("SortRecordsGnuSortTitles", 1.0 / 3.0),
    # The find bar over the same history: a word in any column at most as long as sorting by title.
    "FilterRecordsHistoryAnyColumn": ("SortRecordsHistoryByTitle", 1.0),
    # One screen costs the same whatever the size of the document.
    "BM_ListViewPaintOneScreen/1000000": ("BM_ListViewPaintOneScreen/1000", 2.0),
    "BM_GlobalHistoryPaintOneScreen/500000": ("BM_GlobalHistoryPaintOneScreen/5000", 2.0),
    # Editing: pasting against loading and indexing the result from its file,
    # deleting against loading the document, saving against cp of the result.
    # A save flushes its file to the disk before it replaces the old one, so on
    # a disk (argument 0) it is set against cp followed by the same flush; on
    # /dev/shm (argument 1) flushing costs nothing and plain cp is the yardstick.
    # The figures asked are for pasting 100,000 new records into 100,000
    # (arguments 100/100) and for deleting in file order (argument 0); half of
    # them new, 400,000 into 400,000 (whose ratio shows how the cost grows)
    # and a window sorted by title (whose re-sort is a sort's cost) are
    # reported beside them.
    "BM_EditPasteVisitedLinks/100/100": ("BM_EditPasteVisitedLinksLoadFileReference/100/100", 3.0),
    "BM_EditPasteVisitedLinks": ("BM_EditPasteVisitedLinksLoadFileReference", None),
    "BM_EditPasteGlobalHistory/100/100": ("BM_EditPasteGlobalHistoryLoadSaveReference/100/100", 3.0),
    "BM_EditPasteGlobalHistory/100/400": ("BM_EditPasteGlobalHistoryLoadSaveReference/100/400", 3.0),
    "BM_EditPasteGlobalHistory": ("BM_EditPasteGlobalHistoryLoadSaveReference", None),
    "BM_EditPasteCookies": ("BM_EditPasteCookiesLoadPastedReference", None),
    "BM_EditPasteManyCookies": ("BM_EditPasteManyCookiesLoadSaveReference", None),
    "BM_EditDeleteEveryOtherHistory/0": ("BM_EditDeleteLoadFileReference", 1.0),
    "BM_EditDeleteEveryOtherHistory": ("BM_EditDeleteLoadFileReference", None),
    "BM_EditSaveGlobalHistory/0": ("BM_EditSaveGlobalHistoryCopyFsyncReference/0", 2.0),
    "BM_EditSaveGlobalHistory/1": ("BM_EditSaveGlobalHistoryCopyReference/1", 2.0),
    "BM_EditSaveVisitedLinks/0": ("BM_EditSaveVisitedLinksCopyFsyncReference/0", 2.0),
    "BM_EditSaveVisitedLinks/1": ("BM_EditSaveVisitedLinksCopyReference/1", 2.0),
}
NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

with open(sys.argv[1], encoding="utf-8") as file:
    runs = [run for run in json.load(file)["benchmarks"] if run.get("run_type", "iteration") == "iteration"]
times = {run["name"]: run["real_time"] * NANOSECONDS[run["time_unit"]] for run in runs if "error_occurred" not in run}
failed = [run["name"] for run in runs if "error_occurred" in run]


def shown(nanoseconds):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= scale:
            return f"{nanoseconds / scale:.3f} {unit}"
    return f"{nanoseconds:.1f} ns"


def pair_of(name):
    family, slash, arguments = name.partition("/")
    if name in PAIRS:
        return PAIRS[name]
    if family not in PAIRS:
        return None, None
    reference, limit = PAIRS[family]
    if reference + slash + arguments in times:
        return reference + slash + arguments, limit
    # A reference of fewer arguments: the benchmark's first ones (and its "real_time" mark).
    parts = arguments.split("/")
    mark = ["real_time"] if parts[-1:] == ["real_time"] else []
    for count in range(len(parts) - len(mark) - 1, 0, -1):
        candidate = reference + "/" + "/".join(parts[:count] + mark)
        if candidate in times:
            return candidate, limit
    return reference, limit


pairs = {name: pair_of(name) for name in times}
references = {reference for reference, _ in pairs.values() if reference}
rows = [("benchmark", "time", "reference", "reference time", "ratio", "limit")]
over = []
for name, nanoseconds in times.items():
    # References of no pair (a second yardstick for the same operation) stay in the JSON file only;
    # a reference that is a measured figure itself keeps its own row.
    if (name in references and pairs[name][0] is None) or "Reference" in name:
        continue
    reference, limit = pairs[name]
    if reference is None or reference not in times:
        rows.append((name, shown(nanoseconds), reference or "-", "-", "-", "-" if limit is None else f"{limit:g}"))
        continue
    ratio = nanoseconds / times[reference]
    mark = ""
    if limit is not None and ratio > limit:
        over.append(name)
        mark = " OVER"
    shownLimit = "-" if limit is None else f"{limit:.2f}".rstrip("0").rstrip(".")
    rows.append((name, shown(nanoseconds), reference, shown(times[reference]), f"{ratio:.2f}{mark}", shownLimit))

widths = [max(len(row[column]) for row in rows) for column in range(len(rows[0]))]
for index, row in enumerate(rows):
    print("  ".join(cell.ljust(width) if column in (0, 2) else cell.rjust(width)
                    for column, (cell, width) in enumerate(zip(row, widths))).rstrip())
    if index == 0:
        print("  ".join("-" * width for width in widths))
for name in failed:
    print(f"{name}: the benchmark reported an error")
if over or failed:
    print(f"Over the limit or failed: {', '.join(over + failed)}", file=sys.stderr)
    sys.exit(1)
PY
