// Loading a 5 MB COOKIES4.DAT against reading the same file whole, in the
// specified layout (argument 4: 4-byte times) and in the browser's later one
// (argument 8: 8-byte times, the 8-byte field 0x28, 4-byte domain settings).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_cookie_file.h"
#include "formats/cookies/cookie_loader.h"
#include "formats/tagged_record.h"
#include "shell/byte_writer.h"
#include "shell/file_helpers.h"

namespace {

class CookieFileFixture {
 public:
  explicit CookieFileFixture(size_t timeWidth) : bytes_(kemx_bench::CookieFile(timeWidth)) {
    path_ = std::filesystem::temp_directory_path() /
            ("kemx-cookie-bench-" + std::to_string(getpid()) + "-" + std::to_string(timeWidth) + ".dat");
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fwrite(bytes_.data(), 1, bytes_.size(), file);
    std::fclose(file);
  }
  ~CookieFileFixture() { std::filesystem::remove(path_); }
  const std::filesystem::path& Path() const { return path_; }
  kemx::ByteSpan Bytes() const { return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()}; }

 private:
  std::string bytes_;
  std::filesystem::path path_;
};

// The file of the benchmark's time width (its argument).
const CookieFileFixture& Fixture(const benchmark::State& state) {
  static const CookieFileFixture specified(4);
  static const CookieFileFixture later(8);
  return state.range(0) == 8 ? later : specified;
}

void BM_CookieFileReadWhole(benchmark::State& state) {
  for (auto _ : state) {
    kemx::WholeFileResult read = kemx::ReadWholeFile(Fixture(state).Path(), "COOKIES4.DAT");
    benchmark::DoNotOptimize(read.file->bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(Fixture(state).Path())));
}
BENCHMARK(BM_CookieFileReadWhole)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_CookieFileLoad(benchmark::State& state) {
  uint32_t count = 0;
  for (auto _ : state) {
    kemx::LoadResult loaded = kemx::LoadCookies(Fixture(state).Path(), "COOKIES4.DAT", kemx::NormalizedTimeZone{});
    count = loaded->document.count;
    benchmark::DoNotOptimize(loaded->document.image.data());
  }
  state.counters["records"] = count;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(Fixture(state).Path())));
}
BENCHMARK(BM_CookieFileLoad)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The conversion alone, from bytes already in memory: the load less its reading.
void BM_CookieFileConvert(benchmark::State& state) {
  for (auto _ : state) {
    kemx::LoadResult loaded = kemx::ConvertCookies(Fixture(state).Bytes(), "COOKIES4.DAT", kemx::NormalizedTimeZone{});
    benchmark::DoNotOptimize(loaded->document.image.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Fixture(state).Bytes().size()));
}
BENCHMARK(BM_CookieFileConvert)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Writing the converted image once, as a copy into a new vector: a floor
// under any conversion, since the image is larger than the file (every record
// repeats the headers that enclose it).
void BM_CookieFileWriteImageReference(benchmark::State& state) {
  const kemx::LoadResult loaded =
      kemx::ConvertCookies(Fixture(state).Bytes(), "COOKIES4.DAT", kemx::NormalizedTimeZone{});
  const std::vector<uint8_t>& image = loaded->document.image;
  for (auto _ : state) {
    std::vector<uint8_t> copy(image.begin(), image.end());
    benchmark::DoNotOptimize(copy.data());
  }
  state.counters["image_bytes"] = static_cast<double>(image.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(image.size()));
}
BENCHMARK(BM_CookieFileWriteImageReference)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
