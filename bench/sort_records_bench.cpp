#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "formats/format_context.h"
#include "formats/global_history/global_history_formatter.h"
#include "document/record_index.h"
#include "document/sort_records.h"
#include "shell/progress.h"

namespace {

constexpr uint32_t kHistoryRecords = 500000;

// A global history of titles made from a few thousand words (so that titles
// share starts and repeat, as real ones do), random visit times with ties.
struct HistoryFixture {
  std::vector<uint8_t> image;
  kemx::RecordIndex index;
  std::vector<std::string> titles;

  HistoryFixture() {
    std::mt19937 random(500000);
    std::vector<std::string> words;
    const char* starts[] = {"Google 検索: ", "Yahoo! JAPAN - ", "", "", "", "Re: "};
    for (int i = 0; i < 3000; ++i) {
      std::string word;
      for (uint32_t length = 2 + random() % 8; length > 0; --length) word += static_cast<char>('a' + random() % 26);
      if (random() % 5 == 0) word = "\xe3\x83" + std::string(1, static_cast<char>(0x80 + random() % 64)) + word;
      words.push_back(word);
    }
    for (uint32_t i = 0; i < kHistoryRecords; ++i) {
      std::string title = starts[random() % std::size(starts)];
      for (uint32_t count = 1 + random() % 6; count > 0; --count) title += words[random() % words.size()] + " ";
      const uint32_t time = 900000000 + random() % 200000000 / 60 * 60;
      index.push_back(static_cast<uint32_t>(image.size()));
      const std::string record =
          title + "\nhttp://www." + words[random() % words.size()] + ".example/" + std::to_string(i) + "\n" +
          std::to_string(time) + "\n";
      image.insert(image.end(), record.begin(), record.end());
      titles.push_back(std::move(title));
    }
    index.push_back(static_cast<uint32_t>(image.size()));
    image.push_back(0);
  }
};

const HistoryFixture& Fixture() {
  static const HistoryFixture fixture;
  return fixture;
}

void SortHistory(benchmark::State& state, int column) {
  const HistoryFixture& fixture = Fixture();
  kemx::FormatContext context;
  const kemx::GlobalHistoryFormatter formatter(context, kemx::HistoryLayout::ThreeLines);
  kemx::NoProgress progress;
  const kemx::SortKey key = kemx::FileOrderKeyOf(kemx::DocKind::GH) + column;
  for (auto _ : state) {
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
    std::ofstream out(file, std::ios::binary);
    for (const std::string& title : Fixture().titles) out << title << '\n';
  }
  const std::string command = "LC_ALL=C sort -s -o /dev/null '" + file.string() + "'";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("GNU sort failed");
  state.SetItemsProcessed(state.iterations() * kHistoryRecords);
  std::filesystem::remove(file);
}

BENCHMARK(SortRecordsHistoryByTitle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortRecordsHistoryByDate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortRecordsGnuSortTitles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
