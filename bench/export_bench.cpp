// Every export and the timeline of a 50 MB GLOBAL.DAT (500,000 records) and
// of a 5 MB COOKIES4.DAT (argument 4: 4-byte times; 8: the later layout), as
// a user runs them: kemx-dump as its own process, load included, its output
// to /dev/null, against cat of the same file to /dev/null. The counter
// peak_memory_per_file_byte is the run's peak resident memory over the
// file's size: the document's own memory plus a bounded buffer keeps it flat
// whatever the form.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_cookie_file.h"

extern char** environ;

namespace {

constexpr int kHistoryRecords = 500000;

class BenchFile {
 public:
  BenchFile(const std::string& name, const std::string& bytes)
      : path_(std::filesystem::temp_directory_path() / ("kemx_bench_export_" + std::to_string(getpid())) / name) {
    std::filesystem::create_directories(path_.parent_path());
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    size_ = bytes.size();
  }
  ~BenchFile() { std::filesystem::remove_all(path_.parent_path()); }
  const std::filesystem::path& Path() const { return path_; }
  size_t Size() const { return size_; }

 private:
  std::filesystem::path path_;
  size_t size_ = 0;
};

std::string HistoryText() {
  std::string text;
  text.reserve(size_t(kHistoryRecords) * 110);
  for (int i = 0; i < kHistoryRecords; ++i) {
    text += "Page " + std::to_string(i) + " about travel, books and music\n";
    text += "http://www" + std::to_string(i % 1000) + ".example.co.jp/archive/" + std::to_string(i) + ".html\n";
    text += std::to_string(1000000000 + i * 37) + "\n";
  }
  return text;
}

// The file a benchmark works on: argument 0 the history, 4 and 8 the cookie files of those time widths.
const BenchFile& FileOf(int64_t which) {
  static const BenchFile history("GLOBAL.DAT", HistoryText());
  if (which == 0) return history;
  static const BenchFile specified("COOKIES4.DAT", kemx_bench::CookieFile(4));
  if (which == 4) return specified;
  static const BenchFile later("cookies4.dat", kemx_bench::CookieFile(8));
  return later;
}

struct ChildRun {
  bool ok = false;
  long peakKilobytes = 0;
};

// Runs `arguments` (the program first, looked up on PATH) with its standard output to /dev/null.
ChildRun Run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return {};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

// A child's peak memory counts the memory of the process it was made from: posix_spawn makes it from
// this one's peak, fork from this one's present (small) memory. Measured once, outside the timing.
long PeakKilobytes(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int output = open("/dev/null", O_WRONLY);
    dup2(output, STDOUT_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return 0;
  return usage.ru_maxrss;
}

void RunEach(benchmark::State& state, const std::vector<std::string>& arguments, const BenchFile& file) {
  for (auto _ : state) {
    if (!Run(arguments).ok) {
      state.SkipWithError((arguments[0] + " failed").c_str());
      break;
    }
  }
  state.counters["peak_memory_per_file_byte"] = double(PeakKilobytes(arguments)) * 1024.0 / double(file.Size());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.Size()));
}

constexpr const char* kFormats[] = {"text", "tsv", "csv", "jsonl", "json"};

// Arguments: the file (0, 4, 8) and the form (0 to 4: text, TSV, CSV, JSON Lines, JSON).
void BM_Export(benchmark::State& state) {
  const BenchFile& file = FileOf(state.range(0));
  RunEach(state, {KEMX_DUMP_PATH, "--format", kFormats[state.range(1)], file.Path().string()}, file);
}
BENCHMARK(BM_Export)
    ->ArgsProduct({{0, 4, 8}, {0, 1, 2, 3, 4}})
    ->ArgNames({"file", "format"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Timeline(benchmark::State& state) {
  const BenchFile& file = FileOf(state.range(0));
  RunEach(state, {KEMX_DUMP_PATH, "--timeline", file.Path().string()}, file);
}
BENCHMARK(BM_Timeline)->ArgName("file")->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportCatReference(benchmark::State& state) {
  const BenchFile& file = FileOf(state.range(0));
  RunEach(state, {"cat", file.Path().string()}, file);
}
BENCHMARK(BM_ExportCatReference)
    ->ArgName("file")
    ->Arg(0)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
