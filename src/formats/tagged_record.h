#pragma once
// The tagged item layout of the browser's binary files: a 12-byte header,
// then items of a tag byte, a 2-byte big-endian length and that many data
// bytes; in cookie and cache files also one-byte items (tag 0x80 to 0xFF).
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "shell/byte_reader.h"

namespace kemx {

// The 12-byte file header, taken apart: the file format's version, the
// writing application's version, and the sizes of an item's tag and length.
struct FileHeaderFields {
  uint32_t fileVersion = 0;
  uint32_t applicationVersion = 0;
  uint16_t tagSize = 0;
  uint16_t lengthSize = 0;
  friend bool operator==(const FileHeaderFields&, const FileHeaderFields&) = default;
};

using FileHeader = std::array<uint8_t, 12>;

constexpr FileHeader EncodeFileHeader(const FileHeaderFields& fields) {
  FileHeader bytes{};
  for (size_t i = 0; i < 4; ++i) {
    bytes[i] = static_cast<uint8_t>(fields.fileVersion >> (24 - 8 * i));
    bytes[4 + i] = static_cast<uint8_t>(fields.applicationVersion >> (24 - 8 * i));
  }
  bytes[8] = static_cast<uint8_t>(fields.tagSize >> 8);
  bytes[9] = static_cast<uint8_t>(fields.tagSize);
  bytes[10] = static_cast<uint8_t>(fields.lengthSize >> 8);
  bytes[11] = static_cast<uint8_t>(fields.lengthSize);
  return bytes;
}

// The headers the program writes: VLINK4.DAT and DCACHE4.URL have the first,
// COOKIES4.DAT the second, as does a cookie image imported from text; an
// image read from a cookie file keeps that file's header, and its save too.
inline constexpr FileHeaderFields kVisitedLinksHeaderFields{0x1000, 0x20000, 1, 2};
inline constexpr FileHeaderFields kCookieHeaderFields{0x1000, 0x2000, 1, 2};
inline constexpr FileHeader kVisitedLinksHeader = EncodeFileHeader(kVisitedLinksHeaderFields);
inline constexpr FileHeader kCookieFileHeader = EncodeFileHeader(kCookieHeaderFields);

// How an entry of a kind's table matches a header's application version: as
// it stands, or any minor version (the low 12 bits) of the same major one.
enum class ApplicationVersions { Exact, AnyMinor };
inline constexpr uint32_t kMinorVersionBits = 0xFFF;

// One entry of a kind's table of accepted headers.
struct AcceptedFileHeader {
  FileHeaderFields fields;
  ApplicationVersions applicationVersions = ApplicationVersions::Exact;
};

// The header's fields; nothing for a file shorter than 12 bytes.
std::optional<FileHeaderFields> ReadFileHeader(ByteSpan data);

// Whether the file starts with one of the headers a kind accepts.
bool HasAcceptedHeader(ByteSpan data, std::span<const AcceptedFileHeader> accepted);

enum class OneByteItems { NotAllowed, Allowed };

inline constexpr bool IsOneByteTag(uint8_t tag) { return (tag & 0x80) != 0; }

struct TaggedItem {
  uint8_t tag = 0;
  size_t offset = 0;  // of the tag byte, in the walked data
  size_t size = 1;    // 1 for a one-byte item, else 3 + the length
  ByteSpan data;      // empty for a one-byte item
};

struct TaggedItemHead {
  uint8_t tag = 0;
  uint16_t length = 0;  // of the data after the 3-byte head
};

// The tag and length of the item at `offset`, the one place an item's length
// is read; nothing when the head runs past the end. Its data is not checked.
// Inline: the loaders call it once per item of a large file.
inline std::optional<TaggedItemHead> ReadTaggedItemHead(ByteSpan data, size_t offset) {
  if (!InBounds(data, offset, 3)) return std::nullopt;
  return TaggedItemHead{data[offset], static_cast<uint16_t>(data[offset + 1] << 8 | data[offset + 2])};
}

// The item at `offset`, or nothing when its head or data runs past the end.
inline std::optional<TaggedItem> ReadTaggedItem(ByteSpan data, size_t offset, OneByteItems oneByteItems) {
  if (oneByteItems == OneByteItems::Allowed && offset < data.size() && IsOneByteTag(data[offset]))
    return TaggedItem{data[offset], offset, 1, {}};
  const std::optional<TaggedItemHead> head = ReadTaggedItemHead(data, offset);
  if (!head || !InBounds(data, offset + 3, head->length)) return std::nullopt;
  return TaggedItem{head->tag, offset, 3u + head->length, data.subspan(offset + 3, head->length)};
}

// Steps over the items of `data` one after the other; stops at the end or at
// the first item that does not fit (Malformed() tells which).
class TaggedItemWalker {
 public:
  TaggedItemWalker(ByteSpan data, OneByteItems oneByteItems) : data_(data), oneByteItems_(oneByteItems) {}

  // Inline: the exports walk every field of every record.
  std::optional<TaggedItem> Next() {
    if (malformed_ || offset_ >= data_.size()) return std::nullopt;
    std::optional<TaggedItem> item = ReadTaggedItem(data_, offset_, oneByteItems_);
    if (!item) {
      malformed_ = true;
      return std::nullopt;
    }
    offset_ += item->size;
    return item;
  }
  bool Malformed() const { return malformed_; }

 private:
  ByteSpan data_;
  OneByteItems oneByteItems_;
  size_t offset_ = 0;
  bool malformed_ = false;
};

}  // namespace kemx
