// The exports and the timeline of a loaded 50 MB GLOBAL.DAT (500,000
// records), written to a sink that discards them: the cost of making the
// output, the load left out (BM_GlobalHistoryLoadAndIndex has it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "tools/dump_session.h"

namespace {

constexpr int kRecords = 500000;

class DiscardingSink final : public kemx::TextSink {
 public:
  bool Write(std::string_view text) override {
    bytes += text.size();
    return true;
  }
  size_t bytes = 0;
};

// The history, written once to a file, loaded as kemx-dump loads it; the file is removed at once.
const kemx::DumpSession& History() {
  static const std::unique_ptr<kemx::DumpSession> session = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kemx_bench_export_" + std::to_string(getpid()) + "_GLOBAL.DAT");
    std::string text;
    text.reserve(size_t(kRecords) * 110);
    for (int i = 0; i < kRecords; ++i) {
      text += "Page " + std::to_string(i) + " about travel, books and music\n";
      text += "http://www" + std::to_string(i % 1000) + ".example.co.jp/archive/" + std::to_string(i) + ".html\n";
      text += std::to_string(1000000000 + i * 37) + "\n";
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    kemx::Messages messages;
    std::unique_ptr<kemx::DumpSession> opened =
        kemx::DumpSession::Open(kemx::DocKind::GH, path, kemx::Settings{}, path.parent_path(), messages);
    std::filesystem::remove(path);
    return opened;
  }();
  return *session;
}

void BM_ExportGlobalHistory(benchmark::State& state) {
  const auto format = static_cast<kemx::ExportFormat>(state.range(0));
  const kemx::DumpSession& history = History();
  for (auto _ : state) {
    DiscardingSink sink;
    history.WriteExport(format, kemx::Settings{}, sink);
    benchmark::DoNotOptimize(sink.bytes);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kRecords);
}
BENCHMARK(BM_ExportGlobalHistory)
    ->ArgName("format")
    ->DenseRange(static_cast<int>(kemx::ExportFormat::Text), static_cast<int>(kemx::ExportFormat::Json))
    ->Unit(benchmark::kMillisecond);

void BM_TimelineGlobalHistory(benchmark::State& state) {
  const kemx::DumpSession& history = History();
  for (auto _ : state) {
    kemx::Timeline timeline({});
    history.AddToTimeline(timeline, "GLOBAL.DAT", kemx::Settings{});
    DiscardingSink sink;
    timeline.Write(kemx::TimelineForm::Csv, sink);
    benchmark::DoNotOptimize(sink.bytes);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kRecords);
}
BENCHMARK(BM_TimelineGlobalHistory)->Unit(benchmark::kMillisecond);

}  // namespace
