// Walks arbitrary index bytes (after a valid header) against a fixed small
// cache folder, then asks the cache formatter everything about each record built.
// Input that starts with a 0x40 record takes the later layout's walk, over
// files in a g_ subfolder: a page, a shared file of three slots and a gzip'ed page.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/cache/cache_formatter.h"
#include "formats/cache/cache_index_conversion.h"
#include "formats/tagged_record.h"

namespace {

struct FixedFolder {
  FixedFolder() {
    path = std::filesystem::temp_directory_path() / ("kemx-cache-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    const std::pair<const char*, std::string> files[] = {
        {"opr00001.htm", "<!DOCTYPE html><html></html>"},
        {"opr00002.gif", "GIF89a"},
        {"OPR00003.JPG", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11)},
        {"opr00004", "text"},
        {"opr00005.xyz", std::string(600, 'x')},
        {"g_0000/opr00006.tmp", "<html><body></body></html>"},
        {"g_0000/opr00007.tmp", std::string("Z\x03\x01\x00\x04\x02\x00\x06\x07\x00\x00GIF8<html>", 21)},
        {"g_0000/opr00008.tmp", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xb3\xc9\x28\xc9"
                                            "\xcd\xb1\x03\x00\x41\x0c\x43\xc7\x06\x00\x00\x00", 26)},
        {"revocation/dcache4.url", "x"},
    };
    std::filesystem::create_directories(path / "g_0000");
    std::filesystem::create_directories(path / "revocation");
    for (const auto& [name, content] : files) {
      std::FILE* file = std::fopen((path / name).c_str(), "wb");
      std::fwrite(content.data(), 1, content.size(), file);
      std::fclose(file);
    }
    list = kemx::CacheFileList::ReadFolder(path);
    laterList = kemx::CacheFileList::ReadFolder(path, kemx::Subfolders::Entered);
  }
  ~FixedFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
  kemx::CacheFileList list;
  kemx::CacheFileList laterList;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FixedFolder folder;
  std::vector<uint8_t> index;
  index.reserve(kemx::kVisitedLinksHeader.size() + size);
  index.insert(index.end(), kemx::kVisitedLinksHeader.begin(), kemx::kVisitedLinksHeader.end());
  index.insert(index.end(), data, data + size);
  kemx::CacheFileList files = kemx::IsLaterCacheLayout(index) ? folder.laterList : folder.list;
  kemx::NoProgress progress;
  const kemx::CacheConversion conversion =
      kemx::ConvertCacheIndex(index, folder.path, files, size % 2 == 0, progress);

  const kemx::FormatContext context;
  const kemx::CacheFormatter formatter(context);
  uint32_t offset = 0;
  for (uint32_t record = 0; record < conversion.count; ++record) {
    for (int column = 0; column <= 9; ++column) {
      formatter.ColumnText(conversion.image, offset, column);
      formatter.NumericKey(conversion.image, offset, column);
    }
    formatter.ClipboardForm(conversion.image, offset);
    const std::optional<uint32_t> length = formatter.RecordLength(conversion.image, offset);
    if (!length) __builtin_trap();  // the loader built a record its formatter cannot measure
    offset += *length;
  }
  if (offset != conversion.image.size()) __builtin_trap();
  return 0;
}
