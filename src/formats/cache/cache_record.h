#pragma once
// One record of the converted cache image: URL, file name and MIME type,
// each with a big-endian 16-bit length, then time 1, time 2, the size and
// the expiry (64-bit little-endian), a 3-byte file type, where the body is (place,
// slot, content encoding), which times were wider than 4 bytes, and a body
// held in the index (32-bit little-endian length, then the bytes; 0 for the others).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/cache/content_encoding.h"
#include "shell/byte_reader.h"

namespace kemx {

// The two times, the size, the expiry, the type, place, slot, encoding, time widths and the inline body's length.
inline constexpr uint32_t kCacheRecordFixedSize = 8 + 8 + 8 + 8 + 3 + 1 + 1 + 1 + 1 + 4;

// A time field's value, the big-endian unsigned value of its bytes. One of
// at most 4 bytes shows as the signed 32-bit time it always was (from 2038
// on, empty); a wider one as the 64-bit time it holds.
struct CacheTime {
  uint64_t value = 0;
  bool wide = false;
  bool operator==(const CacheTime&) const = default;
};

// The time that the date columns show.
int64_t ShownTime(CacheTime time);

// The text of an unindexed file's URL.
inline constexpr std::string_view kUnindexedUrl = " ?: ?";

// The file name column of a record whose body is held in the index.
inline constexpr std::string_view kInlineBodyMarker = "(index)";

enum class CacheBodyPlace : uint8_t {
  OwnFile = 0,        // the file `name` of the cache folder
  ContainerSlot = 1,  // slot `slot` of the shared file `name`
  Inline = 2,         // the record's own bytes; `name` is empty
};

struct CacheRecordView {
  ByteSpan url, name, mime;
  CacheTime time1, time2;
  uint64_t size = 0;
  CacheTime expiry;  // field 0x16; no column shows it
  ByteSpan type;  // 3 bytes, zero-padded
  CacheBodyPlace place = CacheBodyPlace::OwnFile;
  uint8_t slot = 0;
  ContentEncoding encoding = ContentEncoding::None;
  ByteSpan inlineBody;
  uint32_t length = 0;  // 6 + U + N + M + fixed part + inline body
};

// The record's file name up to its first zero byte, as the file name column
// shows it and as the loader looked the file up.
std::string_view RecordFileName(const CacheRecordView& record);

// The record at `offset`, or nothing when any part of it lies outside
// `image` or its place or encoding is not one of the known ones.
std::optional<CacheRecordView> ReadCacheRecord(ByteSpan image, uint32_t offset);

using CacheFileType = std::array<uint8_t, 3>;

struct CacheRecordFields {
  std::string_view url, name, mime;
  CacheTime time1, time2;
  uint64_t size = 0;
  CacheTime expiry;
  CacheFileType type{};
  CacheBodyPlace place = CacheBodyPlace::OwnFile;
  uint8_t slot = 0;
  ContentEncoding encoding = ContentEncoding::None;
  ByteSpan inlineBody;
};

// The bytes AppendCacheRecord() adds for `fields`.
size_t CacheRecordSize(const CacheRecordFields& fields);
void AppendCacheRecord(std::vector<uint8_t>& image, const CacheRecordFields& fields);

}  // namespace kemx
