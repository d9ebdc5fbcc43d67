/*
 * Times sorting a history index by title and by date against an external sort of the same titles.
 * Both history benchmarks go through one helper that differs only in the column. All three count
 * kHistoryRecords items per iteration, so their rates can be compared.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/format_context.h"
#include "formats/global_history/global_history_formatter.h"
#include "document/record_index.h"
#include "document/sort_records.h"
#include "history_bench_fixture.h"
#include "shell/progress.h"

namespace {

using kemx::bench::Fixture;
using kemx::bench::HistoryFixture;
using kemx::bench::kHistoryRecords;

void SortHistory(benchmark::State& state, int column) {
  const HistoryFixture& fixture = Fixture();
  kemx::FormatContext context;
  const kemx::GlobalHistoryFormatter formatter(context, kemx::HistoryLayout::ThreeLines);
  kemx::NoProgress progress;
  const kemx::SortKey key = kemx::FileOrderKeyOf(kemx::DocKind::GH) + column;
  for (auto _ : state) {
    // Each pass needs a fresh copy, since sorting an index already in order would measure another
    // case. The copy is made with the clock stopped.
    state.PauseTiming();
    kemx::RecordIndex index = fixture.index;
    state.ResumeTiming();
    if (!kemx::SortRecords(index, kHistoryRecords, fixture.image, key, formatter, progress))
      state.SkipWithError("sort failed");
    benchmark::DoNotOptimize(index.data());
  }
  state.SetItemsProcessed(state.iterations() * kHistoryRecords);
}

static void SortRecordsHistoryByTitle(benchmark::State& state) { SortHistory(state, 2); }
static void SortRecordsHistoryByDate(benchmark::State& state) { SortHistory(state, 1); }

// The yardstick: GNU sort, stable and byte-wise, on the same titles.
static void SortRecordsGnuSortTitles(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kemx_bench_titles_" + std::to_string(::getpid()) + ".txt");
  {
    // The inner block closes the stream, so the titles are flushed before sort opens the file.
    std::ofstream out(file, std::ios::binary);
    for (const std::string& title : Fixture().titles) out << title << '\n';
  }
  // Discarding the output saves writing it, but starting the shell and reading the file still
  // count in the time.
  const std::string command = "LC_ALL=C sort -s -o /dev/null '" + file.string() + "'";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("GNU sort failed");
  state.SetItemsProcessed(state.iterations() * kHistoryRecords);
  std::filesystem::remove(file);
}

// Wall time is used because sort runs in a child process, whose work this process's CPU time would
// miss.
BENCHMARK(SortRecordsHistoryByTitle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortRecordsHistoryByDate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortRecordsGnuSortTitles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
