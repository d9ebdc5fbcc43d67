// Loading and indexing a large global history of three lines a record
// (GLOBAL.DAT) and of four (global_history.dat) against a wc -l style line
// count of the same file, and the cost of one screen of cells.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formats/global_history/global_history_formatter.h"
#include "formats/global_history/global_history_loader.h"
#include "formats/record_file_loader.h"
#include "formats/row_formatters.h"
#include "document/record_index_builder.h"

namespace {

constexpr int kRecords = 500000;
constexpr int kFewRecords = 5000;

// A global history of about 100 bytes a record (50 MB for 500,000), written
// once and removed at exit. Four lines a record add the figure of the later
// versions: -1 for four records in five, as in real files.
class LargeHistoryFile {
 public:
  LargeHistoryFile(int records, kemx::HistoryLayout layout)
      : path_(std::filesystem::temp_directory_path() /
              ("kemx_bench_GLOBAL_" + std::to_string(getpid()) + "_" + std::to_string(records) + "_" +
               std::to_string(kemx::LinesPerRecordOf(layout)) + ".DAT")) {
    std::string text;
    text.reserve(size_t(records) * 110);
    for (int i = 0; i < records; ++i) {
      text += "Page " + std::to_string(i) + " about travel, books and music\n";
      text += "http://www" + std::to_string(i % 1000) + ".example.co.jp/archive/" + std::to_string(i) + ".html\n";
      text += std::to_string(1000000000 + i * 37) + "\n";
      if (layout == kemx::HistoryLayout::FourLines) text += i % 5 == 0 ? std::to_string(2419778 + i) + "\n" : "-1\n";
    }
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    size_ = text.size();
  }
  ~LargeHistoryFile() { std::filesystem::remove(path_); }

  const std::filesystem::path& Path() const { return path_; }
  size_t Size() const { return size_; }

 private:
  std::filesystem::path path_;
  size_t size_ = 0;
};

const LargeHistoryFile& HistoryFile(int records = kRecords) {
  if (records == kFewRecords) {
    static const LargeHistoryFile few(kFewRecords, kemx::HistoryLayout::ThreeLines);
    return few;
  }
  static const LargeHistoryFile file(kRecords, kemx::HistoryLayout::ThreeLines);
  return file;
}

const LargeHistoryFile& FourLineHistoryFile() {
  static const LargeHistoryFile file(kRecords, kemx::HistoryLayout::FourLines);
  return file;
}

// As a window opens the file: the formatter of the layout the loader found.
void LoadAndIndex(benchmark::State& state, bool withOrder,
                  kemx::HistoryLayout layout = kemx::HistoryLayout::ThreeLines) {
  const LargeHistoryFile& file = layout == kemx::HistoryLayout::FourLines ? FourLineHistoryFile() : HistoryFile();
  const kemx::FormatContext context;
  for (auto _ : state) {
    const kemx::LoadResult load = kemx::LoadGlobalHistory(file.Path(), "GLOBAL.DAT");
    const kemx::LoadedDocument& document = load->document;
    const std::unique_ptr<kemx::RowFormatter> formatter =
        kemx::MakeRowFormatter(kemx::DocKind::GH, context, document.historyLayout);
    const std::optional<kemx::RecordIndex> index =
        kemx::BuildRecordIndex(kemx::DocKind::GH, document.image, document.size, document.count, *formatter);
    if (!index || document.count != kRecords) state.SkipWithError("the file did not load whole");
    if (withOrder) benchmark::DoNotOptimize(kemx::HistoryOrder(*index, document.count, document.image, *formatter));
    benchmark::DoNotOptimize(index->data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.Size()));
}

void BM_GlobalHistoryLoadAndIndex(benchmark::State& state) { LoadAndIndex(state, false); }
BENCHMARK(BM_GlobalHistoryLoadAndIndex)->Unit(benchmark::kMillisecond);

void BM_GlobalHistoryLoadIndexOrder(benchmark::State& state) { LoadAndIndex(state, true); }
BENCHMARK(BM_GlobalHistoryLoadIndexOrder)->Unit(benchmark::kMillisecond);

void CountLines(benchmark::State& state, const LargeHistoryFile& file) {
  std::vector<char> block(64 * 1024);
  for (auto _ : state) {
    std::FILE* input = std::fopen(file.Path().c_str(), "rb");
    size_t lines = 0;
    size_t read = 0;
    while ((read = std::fread(block.data(), 1, block.size(), input)) > 0) {
      const char* p = block.data();
      const char* end = p + read;
      while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr) {
        ++lines;
        ++p;
      }
    }
    std::fclose(input);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.Size()));
}

void BM_GlobalHistoryWcReference(benchmark::State& state) { CountLines(state, HistoryFile()); }
BENCHMARK(BM_GlobalHistoryWcReference)->Unit(benchmark::kMillisecond);

// The four-line walk starts where the three-line one fails, within the first records.
void BM_FourLineGlobalHistoryLoadAndIndex(benchmark::State& state) {
  LoadAndIndex(state, false, kemx::HistoryLayout::FourLines);
}
BENCHMARK(BM_FourLineGlobalHistoryLoadAndIndex)->Unit(benchmark::kMillisecond);

void BM_FourLineGlobalHistoryWcReference(benchmark::State& state) {
  CountLines(state, FourLineHistoryFile());
}
BENCHMARK(BM_FourLineGlobalHistoryWcReference)->Unit(benchmark::kMillisecond);

// One paint: 40 rows of 4 columns in the middle of the file, for two sizes of file.
void BM_GlobalHistoryPaintOneScreen(benchmark::State& state) {
  const LargeHistoryFile& file = HistoryFile(static_cast<int>(state.range(0)));
  const kemx::FormatContext context;
  const kemx::GlobalHistoryFormatter formatter(context, kemx::HistoryLayout::ThreeLines);
  const kemx::LoadResult load = kemx::LoadGlobalHistory(file.Path(), "GLOBAL.DAT");
  const kemx::LoadedDocument& document = load->document;
  const kemx::RecordIndex index =
      *kemx::BuildRecordIndex(kemx::DocKind::GH, document.image, document.size, document.count, formatter);
  const uint32_t topRow = document.count / 2;
  for (auto _ : state) {
    for (uint32_t row = topRow; row < topRow + 40; ++row)
      for (int column = 1; column <= 4; ++column)
        benchmark::DoNotOptimize(formatter.ColumnText(document.image, index[row] & kemx::OffsetMask, column));
  }
}
BENCHMARK(BM_GlobalHistoryPaintOneScreen)->Arg(kFewRecords)->Arg(kRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
