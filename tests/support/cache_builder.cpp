#include "support/cache_builder.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace kemx::test {

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes TaggedItemBytes(uint8_t tag, const Bytes& data) {
  Bytes item{tag, static_cast<uint8_t>(data.size() >> 8), static_cast<uint8_t>(data.size() & 0xFF)};
  item.insert(item.end(), data.begin(), data.end());
  return item;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

namespace {

Bytes U32Be(uint32_t value) {
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value)};
}

void PutU16Be(Bytes& out, size_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void PutLe(Bytes& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

CacheIndexBuilder::CacheIndexBuilder() : bytes_{0x00, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02} {}

CacheIndexBuilder& CacheIndexBuilder::Entry(const IndexEntry& entry) {
  Bytes data = Concat({TaggedItemBytes(0x03, AsBytes(entry.url)), TaggedItemBytes(0x04, U32Be(entry.time1)),
                       TaggedItemBytes(0x05, U32Be(entry.time2))});
  if (entry.mime) data = Concat({data, TaggedItemBytes(0x09, AsBytes(*entry.mime))});
  return Record(0x01, Concat({data, TaggedItemBytes(0x0D, AsBytes(entry.name))}));
}

CacheIndexBuilder& CacheIndexBuilder::Record(uint8_t tag, const Bytes& data) { return Raw(TaggedItemBytes(tag, data)); }

CacheIndexBuilder& CacheIndexBuilder::Raw(const Bytes& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

void PrintTo(const CacheRow& row, std::ostream* out) {
  *out << "{" << row.url << " | " << row.name << " | " << row.mime << " | " << row.time1 << " | " << row.time2 << " | "
       << row.size << " | " << row.type << " | place " << int{row.place} << " slot " << int{row.slot} << " encoding "
       << int{row.encoding} << " wide times " << int{row.wideTimes} << " | " << row.inlineBody.size() << " inline bytes | expiry " << row.expiry << "}";
}

void AppendCacheRow(Bytes& image, const CacheRow& row) {
  for (const std::string* text : {&row.url, &row.name, &row.mime}) {
    PutU16Be(image, text->size());
    image.insert(image.end(), text->begin(), text->end());
  }
  PutLe(image, row.time1, 8);
  PutLe(image, row.time2, 8);
  PutLe(image, row.size, 8);
  PutLe(image, row.expiry, 8);
  for (size_t i = 0; i < 3; ++i) image.push_back(i < row.type.size() ? static_cast<uint8_t>(row.type[i]) : 0);
  image.insert(image.end(), {row.place, row.slot, row.encoding, row.wideTimes});
  PutLe(image, row.inlineBody.size(), 4);
  image.insert(image.end(), row.inlineBody.begin(), row.inlineBody.end());
}

std::optional<std::vector<CacheRow>> DecodeCacheImage(const Bytes& image) {
  std::vector<CacheRow> rows;
  size_t at = 0;
  auto take = [&](size_t count) -> std::optional<std::string> {
    if (count > image.size() - at) return std::nullopt;
    std::string bytes(image.begin() + at, image.begin() + at + count);
    at += count;
    return bytes;
  };
  auto number = [](const std::string& bytes) {
    uint64_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
  };
  while (at < image.size()) {
    CacheRow row;
    for (std::string* text : {&row.url, &row.name, &row.mime}) {
      const std::optional<std::string> length = take(2);
      if (!length) return std::nullopt;
      const std::optional<std::string> bytes =
          take(static_cast<uint8_t>((*length)[0]) << 8 | static_cast<uint8_t>((*length)[1]));
      if (!bytes) return std::nullopt;
      *text = *bytes;
    }
    const std::optional<std::string> fixed = take(43);
    if (!fixed) return std::nullopt;
    row.time1 = number(fixed->substr(0, 8));
    row.time2 = number(fixed->substr(8, 8));
    row.size = number(fixed->substr(16, 8));
    row.expiry = number(fixed->substr(24, 8));
    row.type = fixed->substr(32, 3);
    row.type.resize(row.type.find('\0') == std::string::npos ? 3 : row.type.find('\0'));
    row.place = static_cast<uint8_t>((*fixed)[35]);
    row.slot = static_cast<uint8_t>((*fixed)[36]);
    row.encoding = static_cast<uint8_t>((*fixed)[37]);
    row.wideTimes = static_cast<uint8_t>((*fixed)[38]);
    const std::optional<std::string> body = take(number(fixed->substr(39, 4)));
    if (!body) return std::nullopt;
    row.inlineBody = *body;
    rows.push_back(row);
  }
  return rows;
}

CacheFolder::CacheFolder() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("kemx-cache-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

CacheFolder::~CacheFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path CacheFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path path = path_ / std::string(name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::filesystem::path CacheFolder::Write(std::string_view name, const Bytes& bytes) const {
  return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kemx::test
