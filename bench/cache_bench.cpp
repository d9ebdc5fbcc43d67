// Loading a cache of 20,000 files with checkCacheFiles on, against the time
// that opening each file and reading its first 512 bytes takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/cache/cache_loader.h"
#include "formats/cache/file_signature.h"
#include "formats/tagged_record.h"
#include "shell/byte_writer.h"

namespace {

constexpr int kCachedFiles = 20000;

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void AppendField(kemx::ByteWriter& writer, uint8_t tag, std::string_view data) {
  writer.U8(tag).U16Be(static_cast<uint16_t>(data.size())).Text(data);
}

struct BenchCacheFolder {
  BenchCacheFolder() {
    path = std::filesystem::temp_directory_path() / ("kemx-cache-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    const std::array<std::pair<const char*, std::string>, 4> kinds{{
        {"htm", "<!DOCTYPE html><html><body>cached page</body></html>"},
        {"gif", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13)},
        {"png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01", 12)},
    }};
    std::vector<uint8_t> index(kemx::kVisitedLinksHeader.begin(), kemx::kVisitedLinksHeader.end());
    kemx::ByteWriter writer(index);
    for (int i = 0; i < kCachedFiles; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "opr%05X.%s", i, kinds[i % 4].first);
      WriteFile(path / name, kinds[i % 4].second);
      names.push_back(path / name);
      std::vector<uint8_t> record;
      kemx::ByteWriter fields(record);
      AppendField(fields, 0x03, "http://www.example.jp/pages/" + std::to_string(i) + "/index.html");
      fields.U8(0x04).U16Be(4).U32Be(1000000000 + i);
      fields.U8(0x05).U16Be(4).U32Be(1100000000 + i);
      AppendField(fields, 0x09, i % 4 == 0 ? "text/html" : "image/" + std::string(kinds[i % 4].first));
      AppendField(fields, 0x0D, name);
      writer.U8(0x01).U16Be(static_cast<uint16_t>(record.size())).Bytes(record);
    }
    WriteFile(path / "DCACHE4.URL", std::string_view(reinterpret_cast<const char*>(index.data()), index.size()));
  }
  ~BenchCacheFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
  std::vector<std::filesystem::path> names;
};

const BenchCacheFolder& Folder() {
  static const BenchCacheFolder folder;
  return folder;
}

void BM_CacheLoadWithFileChecks(benchmark::State& state) {
  const BenchCacheFolder& folder = Folder();
  for (auto _ : state) {
    kemx::NoProgress progress;
    const kemx::LoadResult result = kemx::LoadCacheIndex(folder.path / "DCACHE4.URL", "DCACHE4.URL", true, progress);
    if (!result || result->document.count != kCachedFiles) state.SkipWithError("wrong record count");
    benchmark::DoNotOptimize(result->document.image.data());
  }
}
BENCHMARK(BM_CacheLoadWithFileChecks)->Unit(benchmark::kMillisecond);

// The reference: opening each cached file and reading its first 512 bytes.
void BM_CacheReadFileHeads(benchmark::State& state) {
  const BenchCacheFolder& folder = Folder();
  std::array<uint8_t, kemx::kFileHeadSize> head{};
  for (auto _ : state) {
    for (const std::filesystem::path& name : folder.names) benchmark::DoNotOptimize(kemx::ReadFileHead(name, head));
  }
}
BENCHMARK(BM_CacheReadFileHeads)->Unit(benchmark::kMillisecond);

}  // namespace
