#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "document/row_filter.h"
#include "formats/format_context.h"
#include "formats/global_history/global_history_formatter.h"
#include "history_bench_fixture.h"

namespace {

using kemx::bench::Fixture;
using kemx::bench::HistoryFixture;
using kemx::bench::kHistoryRecords;

// A word of the history typed into the find bar, looked for in every column
// as the list shows it: some titles and URLs hold it.
static void FilterRecordsHistoryAnyColumn(benchmark::State& state) {
  const HistoryFixture& fixture = Fixture();
  kemx::FormatContext context;
  const kemx::GlobalHistoryFormatter formatter(context, kemx::HistoryLayout::ThreeLines);
  kemx::RowFilterCriteria criteria;
  // The first ASCII word of five letters, its first letter typed in upper case.
  for (const std::string& word : fixture.words)
    if (word.size() == 5 && word[0] >= 'a') {
      criteria.needle = word;
      break;
    }
  criteria.needle[0] = static_cast<char>(criteria.needle[0] - 'a' + 'A');
  kemx::CellReading reading;
  reading.dates = context.dates;
  const kemx::RowFilter filter(criteria, reading);
  size_t shown = 0;
  for (auto _ : state) {
    const std::vector<uint32_t> rows = filter.MatchingRows(formatter, fixture.image, fixture.index, kHistoryRecords);
    shown = rows.size();
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["shown"] = static_cast<double>(shown);
  state.SetItemsProcessed(state.iterations() * kHistoryRecords);
}

BENCHMARK(FilterRecordsHistoryAnyColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
