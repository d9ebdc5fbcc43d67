// Loading a cache of 20,000 files with checkCacheFiles on, against the time
// that opening each file and reading its first 512 bytes takes; and the same
// for a later cache of 20,000 entries, a third each in own files, in the
// index and in shared files, against reading the heads of its files and the
// index once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/cache/cache_loader.h"
#include "formats/cache/cache_body.h"
#include "formats/cache/file_signature.h"
#include "formats/tagged_record.h"
#include "shell/byte_writer.h"

namespace {

constexpr int kCachedFiles = 20000;

// Replaces a file of the same name. The length comes from the view, so zero bytes inside a body
// are written too; the folder must exist already.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void AppendField(kemx::ByteWriter& writer, uint8_t tag, std::string_view data) {
  writer.U8(tag).U16Be(static_cast<uint16_t>(data.size())).Text(data);
}

// The folder lives as long as the object: the constructor writes the cached files and their index,
// the destructor deletes both. The process id in the path keeps two runs at the same time apart.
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
      // Entry 17 becomes "opr00011.gif". Five hex digits are enough for 20,000 files, so the names
      // stay distinct.
      std::snprintf(name, sizeof name, "opr%05X.%s", i, kinds[i % 4].first);
      WriteFile(path / name, kinds[i % 4].second);
      names.push_back(path / name);
      // The record is gathered in a buffer of its own because its length is written before its
      // bytes.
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

// Built on the first call and then shared. The benchmarks call it before their loops, so writing
// the 20,000 files is not timed.
const BenchCacheFolder& Folder() {
  static const BenchCacheFolder folder;
  return folder;
}

void BM_CacheLoadWithFileChecks(benchmark::State& state) {
  const BenchCacheFolder& folder = Folder();
  for (auto _ : state) {
    kemx::NoProgress progress;
    const kemx::LoadResult result = kemx::LoadCacheIndex(folder.path / "DCACHE4.URL", "DCACHE4.URL", true, progress);
    // Comparing the count keeps a load that dropped records from passing as a fast one.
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

constexpr int kLaterEntries = 20000;
// Slot numbers and the slot count are stored in one byte each, so this must stay below 256.
constexpr int kSlotsPerSharedFile = 10;

// Bodies as the later versions store them, one of them a gzip'ed page.
const std::array<std::string, 4>& LaterBodies() {
  static const std::array<std::string, 4> bodies{{
      "<!DOCTYPE html><html><body>cached page</body></html>",
      std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13),
      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
      // gzip of "<!DOCTYPE html><html></html>"
      std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xb3\x51\x74\xf1\x77\x0e\x89\x0c\x70\x55"
                  "\xc8\x28\xc9\xcd\xb1\xb3\x81\x90\xfa\x60\x0a\x00\x51\x32\x76\x2c\x1c\x00\x00\x00", 40),
  }};
  return bodies;
}

struct LaterCacheFolder {
  LaterCacheFolder() {
    path = std::filesystem::temp_directory_path() / ("kemx-later-cache-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    std::vector<uint8_t> index(kemx::kVisitedLinksHeader.begin(), kemx::kVisitedLinksHeader.end());
    kemx::ByteWriter writer(index);
    AppendField(writer, 0x40, "0002Y");
    int fileNumber = 0;
    std::string sharedName;
    std::vector<std::string> sharedBodies;
    // Gives out the next file name, creates its sub-folder and notes the full path for the
    // reference benchmark. There are 128 files to a sub-folder: number 300 becomes
    // "g_0002/opr0012C.tmp", whose first six characters are the folder. The name returned is
    // relative, as the index stores it.
    const auto newFile = [&] {
      char name[32];
      std::snprintf(name, sizeof name, "g_%04X/opr%05X.tmp", fileNumber / 128, fileNumber);
      ++fileNumber;
      std::filesystem::create_directories(path / std::string(name).substr(0, 6));
      files.push_back(path / name);
      return std::string(name);
    };
    // Writes the gathered bodies under `sharedName`: 'Z', the count, three bytes for each slot
    // (its number from 1, then the big-endian size), then the bodies in the same order. Ten slots
    // make a head of 2 + 30 = 32 bytes. Clearing the list is what makes the next shared entry ask
    // for a new file.
    const auto writeShared = [&] {
      std::string file{'Z', static_cast<char>(sharedBodies.size())};
      for (size_t slot = 0; slot < sharedBodies.size(); ++slot) {
        file += static_cast<char>(slot + 1);
        file += static_cast<char>(sharedBodies[slot].size() >> 8);
        file += static_cast<char>(sharedBodies[slot].size() & 0xFF);
      }
      for (const std::string& body : sharedBodies) file += body;
      WriteFile(path / sharedName, file);
      sharedBodies.clear();
    };
    // The body goes by i % 4 and the storage by i % 3. As 3 and 4 have no common factor, each kind
    // of body meets each kind of storage within 12 entries.
    for (int i = 0; i < kLaterEntries; ++i) {
      const std::string& body = LaterBodies()[i % 4];
      std::vector<uint8_t> record;
      kemx::ByteWriter fields(record);
      AppendField(fields, 0x03, "http://www.example.jp/pages/" + std::to_string(i) + "/index.html");
      fields.U8(0x04).U16Be(4).U32Be(0);
      fields.U8(0x05).U16Be(8).U32Be(0).U32Be(1300000000 + i);
      fields.U8(0x07).U16Be(4).U32Be(2);
      fields.U8(0x08).U16Be(8).U32Be(0).U32Be(static_cast<uint32_t>(body.size()));
      AppendField(fields, 0x09, i % 4 == 1 ? "image/gif" : i % 4 == 2 ? "image/png" : "text/html");
      fields.U8(0x16).U16Be(8).U32Be(0).U32Be(1400000000 + i);
      if (i % 4 == 3) {
        // The group is itself a run of tagged items, so it is built separately and then appended
        // as the data of one field.
        std::vector<uint8_t> http;
        kemx::ByteWriter group(http);
        AppendField(group, 0x20, "gzip");
        AppendField(fields, 0x10, std::string_view(reinterpret_cast<const char*>(http.data()), http.size()));
      }
      switch (i % 3) {
        case 0: {
          const std::string name = newFile();
          WriteFile(path / name, body);
          AppendField(fields, 0x0D, name);
          break;
        }
        case 1:
          AppendField(fields, 0x50, body);
          break;
        default:
          // The name is needed before the file exists, since the entries refer to it while its
          // bodies are still being gathered.
          if (sharedBodies.empty()) sharedName = newFile();
          sharedBodies.push_back(body);
          AppendField(fields, 0x0D, sharedName);
          // The size after the push is the slot number counted from 1, the same number that
          // writeShared puts in the head.
          fields.U8(0x51).U16Be(1).U8(static_cast<uint8_t>(sharedBodies.size()));
          if (sharedBodies.size() == kSlotsPerSharedFile) writeShared();
          break;
      }
      writer.U8(0x01).U16Be(static_cast<uint16_t>(record.size())).Bytes(record);
    }
    // 6,666 entries go to shared files: 666 full ones, and six bodies left over that would
    // otherwise be named in the index but never written.
    if (!sharedBodies.empty()) writeShared();
    WriteFile(path / "dcache4.url", std::string_view(reinterpret_cast<const char*>(index.data()), index.size()));
  }
  ~LaterCacheFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
  std::vector<std::filesystem::path> files;
};

const LaterCacheFolder& LaterFolder() {
  static const LaterCacheFolder folder;
  return folder;
}

// As the check of the earlier cache, but over 7,334 files for 20,000 entries: 6,667 with one body
// each and 667 shared ones. The bodies of the remaining entries come with the index.
void BM_LaterCacheLoadWithFileChecks(benchmark::State& state) {
  const LaterCacheFolder& folder = LaterFolder();
  for (auto _ : state) {
    kemx::NoProgress progress;
    const kemx::LoadResult result = kemx::LoadCacheIndex(folder.path / "dcache4.url", "dcache4.url", true, progress);
    if (!result || result->document.count != kLaterEntries) state.SkipWithError("wrong record count");
    benchmark::DoNotOptimize(result->document.image.data());
  }
}
BENCHMARK(BM_LaterCacheLoadWithFileChecks)->Unit(benchmark::kMillisecond);

// The reference: opening each file of the folder, reading its first 512 bytes, and reading the index once.
void BM_LaterCacheReadFileHeadsAndIndex(benchmark::State& state) {
  const LaterCacheFolder& folder = LaterFolder();
  std::array<uint8_t, kemx::kFileHeadSize> head{};
  for (auto _ : state) {
    for (const std::filesystem::path& file : folder.files) benchmark::DoNotOptimize(kemx::ReadFileHead(file, head));
    // The index is read inside the loop, since a third of the bodies are stored in it and the load
    // has to read it as well.
    benchmark::DoNotOptimize(kemx::ReadSmallFile(folder.path / "dcache4.url", UINT64_MAX));
  }
}
BENCHMARK(BM_LaterCacheReadFileHeadsAndIndex)->Unit(benchmark::kMillisecond);

}  // namespace
