#pragma once
// The tagged item layout of the browser's binary files: a 12-byte header,
// then items of a tag byte, a 2-byte big-endian length and that many data
// bytes; in cookie and cache files also one-byte items (tag 0x80 to 0xFF).
#include <array>
#include <cstdint>
#include <optional>

#include "shell/byte_reader.h"

namespace kemx {

using FileHeader = std::array<uint8_t, 12>;

// VLINK4.DAT and DCACHE4.URL.
inline constexpr FileHeader kVisitedLinksHeader{0x00, 0x00, 0x10, 0x00, 0x00, 0x02,
                                                0x00, 0x00, 0x00, 0x01, 0x00, 0x02};
// COOKIES4.DAT and every cookie image and file the program writes.
inline constexpr FileHeader kCookieFileHeader{0x00, 0x00, 0x10, 0x00, 0x00, 0x00,
                                              0x20, 0x00, 0x00, 0x01, 0x00, 0x02};

// Compared as one constant: a file shorter than 12 bytes never has it.
bool HasFileHeader(ByteSpan data, const FileHeader& header);

enum class OneByteItems { NotAllowed, Allowed };

inline constexpr bool IsOneByteTag(uint8_t tag) { return (tag & 0x80) != 0; }

struct TaggedItem {
  uint8_t tag = 0;
  size_t offset = 0;  // of the tag byte, in the walked data
  size_t size = 1;    // 1 for a one-byte item, else 3 + the length
  ByteSpan data;      // empty for a one-byte item
};

// The item at `offset`, or nothing when its head or data runs past the end.
std::optional<TaggedItem> ReadTaggedItem(ByteSpan data, size_t offset, OneByteItems oneByteItems);

// Steps over the items of `data` one after the other; stops at the end or at
// the first item that does not fit (Malformed() tells which).
class TaggedItemWalker {
 public:
  TaggedItemWalker(ByteSpan data, OneByteItems oneByteItems) : data_(data), oneByteItems_(oneByteItems) {}

  std::optional<TaggedItem> Next();
  bool Malformed() const { return malformed_; }

 private:
  ByteSpan data_;
  OneByteItems oneByteItems_;
  size_t offset_ = 0;
  bool malformed_ = false;
};

}  // namespace kemx
