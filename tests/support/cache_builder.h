#pragma once
// Builders for cache tests: index files in the browser's tagged layout,
// converted cache records, a decoder of cache images and a temporary cache folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kemx::test {

using Bytes = std::vector<uint8_t>;

Bytes AsBytes(std::string_view text);

// A field or record: tag, 2-byte big-endian length, data.
Bytes TaggedItemBytes(uint8_t tag, const Bytes& data);
Bytes Concat(std::initializer_list<Bytes> parts);

struct IndexEntry {
  std::string url;
  std::string name;
  std::optional<std::string> mime;
  uint32_t time1 = 0;
  uint32_t time2 = 0;
};

// An index file: the 12-byte header, then the records added.
class CacheIndexBuilder {
 public:
  CacheIndexBuilder();
  // A tag-1 record with the fields URL, time 1, time 2, MIME (if any), file name.
  CacheIndexBuilder& Entry(const IndexEntry& entry);
  CacheIndexBuilder& Record(uint8_t tag, const Bytes& data);
  CacheIndexBuilder& Raw(const Bytes& bytes);
  const Bytes& Build() const { return bytes_; }

 private:
  Bytes bytes_;
};

struct CacheRow {
  CacheRow() = default;
  // The fields of every record first; the later caches' ones have defaults.
  CacheRow(std::string url, std::string name, std::string mime, uint64_t time1, uint64_t time2, uint64_t size,
           std::string type, uint8_t place = 0, uint8_t slot = 0, uint8_t encoding = 0, uint8_t wideTimes = 0,
           std::string inlineBody = {}, uint64_t expiry = 0)
      : url(std::move(url)), name(std::move(name)), mime(std::move(mime)), time1(time1), time2(time2), size(size),
        type(std::move(type)), place(place), slot(slot), encoding(encoding), wideTimes(wideTimes),
        inlineBody(std::move(inlineBody)), expiry(expiry) {}

  std::string url, name, mime;
  uint64_t time1 = 0, time2 = 0;
  uint64_t size = 0;
  std::string type;  // up to the first zero byte
  uint8_t place = 0;  // 0 own file, 1 container slot, 2 inline
  uint8_t slot = 0;
  uint8_t encoding = 0;  // 0 none, 1 gzip, 2 deflate
  uint8_t wideTimes = 0;  // bit 0: time 1 had more than 4 bytes, bit 1: time 2, bit 2: the expiry
  std::string inlineBody;
  uint64_t expiry = 0;  // 0x16
  bool operator==(const CacheRow&) const = default;
};
// Readable failures.
void PrintTo(const CacheRow& row, std::ostream* out);

// One converted cache record, written independently of the loader.
void AppendCacheRow(Bytes& image, const CacheRow& row);
// Decodes a whole image; nothing when it does not split into records exactly.
std::optional<std::vector<CacheRow>> DecodeCacheImage(const Bytes& image);

// A fresh folder, removed with its contents afterwards.
class CacheFolder {
 public:
  CacheFolder();
  ~CacheFolder();
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  std::filesystem::path Write(std::string_view name, const Bytes& bytes) const;
  std::filesystem::path IndexPath() const { return path_ / "DCACHE4.URL"; }

 private:
  std::filesystem::path path_;
};

// First bytes of files of a few types (the lengths keep their zero bytes).
inline constexpr std::string_view kGifContent{"GIF89a\x01\x00\x01\x00\x80\x00\x00", 13};
inline constexpr std::string_view kPngContent{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
inline constexpr std::string_view kJpegContent{"\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01", 12};
inline constexpr std::string_view kZipContent{"PK\x03\x04\x14\x00\x00\x00", 8};
inline constexpr std::string_view kHtmlContent = "<html>\n<body>hello</body></html>\n";

}  // namespace kemx::test
