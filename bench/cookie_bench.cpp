// Loading a 5 MB COOKIES4.DAT against reading the same file whole, in the
// specified layout (argument 4: 4-byte times) and in the browser's later one
// (argument 8: 8-byte times, the 8-byte field 0x28, 4-byte domain settings).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/cookies/cookie_loader.h"
#include "formats/tagged_record.h"
#include "shell/byte_writer.h"
#include "shell/file_helpers.h"

namespace {

constexpr size_t kCookieFileBytes = 5 * 1024 * 1024;

void AppendItem(kemx::ByteWriter& writer, uint8_t tag, std::string_view data) {
  writer.U8(tag).U16Be(static_cast<uint16_t>(data.size())).Text(data);
}

std::string Header(uint8_t tag, uint8_t nameTag, std::string_view name, std::string_view extra = {}) {
  std::vector<uint8_t> bytes;
  kemx::ByteWriter writer(bytes);
  AppendItem(writer, nameTag, name);
  writer.Text(extra);
  std::vector<uint8_t> item;
  kemx::ByteWriter(item).U8(tag).U16Be(static_cast<uint16_t>(bytes.size())).Bytes(bytes);
  return std::string(item.begin(), item.end());
}

void AppendTime(kemx::ByteWriter& writer, uint8_t tag, uint64_t time, size_t width) {
  writer.U8(tag).U16Be(static_cast<uint16_t>(width));
  for (size_t i = width; i-- > 0;) writer.U8(static_cast<uint8_t>(time >> (8 * i)));
}

std::string CookieRecord(int serial, size_t timeWidth) {
  std::vector<uint8_t> fields;
  kemx::ByteWriter writer(fields);
  const std::string name = "session_id_" + std::to_string(serial);
  AppendItem(writer, 0x10, name);
  AppendItem(writer, 0x11, "a8f3c2d9e1b74f6a9c0d2e4f6a8b0c1d" + std::to_string(serial * 7919));
  AppendTime(writer, 0x12, serial % 5 == 0 ? 0 : 1700000000 + serial, timeWidth);
  AppendTime(writer, 0x13, 1600000000 + serial, timeWidth);
  if (timeWidth == 8) AppendTime(writer, 0x28, 0, 8);
  if (serial % 3 == 0) writer.U8(0x99);
  if (timeWidth == 8) writer.U8(0xA9);
  std::vector<uint8_t> item;
  kemx::ByteWriter(item).U8(0x03).U16Be(static_cast<uint16_t>(fields.size())).Bytes(fields);
  return std::string(item.begin(), item.end());
}

// Top-level domains enclosing sites, each with cookies of its own, two paths
// and a "www" sub-domain, as the browser nests them.
std::string CookieFile(size_t timeWidth) {
  kemx::FileHeaderFields headerFields = kemx::kCookieHeaderFields;
  if (timeWidth == 8) headerFields.applicationVersion = 0x2001;
  const kemx::FileHeader header = kemx::EncodeFileHeader(headerFields);
  std::string file(header.begin(), header.end());
  const std::string setting = timeWidth == 8 ? std::string("\x1F\x00\x04\x00\x00\x00\x01", 7)
                                             : std::string("\x1F\x00\x01\x01", 4);
  const char* tops[] = {"com", "net", "org", "jp"};
  int serial = 0;
  for (int site = 0; file.size() < kCookieFileBytes; ++site) {
    const char* top = tops[site % 4];
    file += Header(0x01, 0x1E, top) + '\x85';
    file += Header(0x01, 0x1E, "site" + std::to_string(site), setting);
    for (int i = 0; i < 3; ++i) file += CookieRecord(serial++, timeWidth);
    for (const char* path : {"shop", "account"}) {
      file += Header(0x02, 0x1D, path);
      for (int i = 0; i < 4; ++i) file += CookieRecord(serial++, timeWidth);
      file += '\x85';
    }
    file += '\x85';
    file += Header(0x01, 0x1E, "www");
    for (int i = 0; i < 2; ++i) file += CookieRecord(serial++, timeWidth);
    file += "\x85\x84\x84\x84";
  }
  return file;
}

class CookieFileFixture {
 public:
  explicit CookieFileFixture(size_t timeWidth) : bytes_(CookieFile(timeWidth)) {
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
