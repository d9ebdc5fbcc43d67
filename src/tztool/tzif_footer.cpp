/*
 * Reaches the rule at the end of a TZif image by stepping over what comes before it.
 * ReadTzifFooter reads a header and skips its data block twice, first with 4-byte times, then with
 * 8-byte ones. One reader carries the position through, so the steps must keep this order.
 */
#include "tztool/tzif_footer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kemx {
namespace {

constexpr size_t kHeaderSize = 44;  // magic, version, 15 reserved bytes, six counts

struct TzifHeader {
  uint8_t version = 0;
  uint64_t isUtc = 0, isStd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

std::optional<TzifHeader> ReadHeader(ByteReader& reader) {
  // This one test covers 4 + 1 + 15 + 6 * 4 = 44 bytes, which is why magic and version are used
  // below unchecked.
  if (reader.Remaining() < kHeaderSize) return std::nullopt;
  const std::optional<ByteSpan> magic = reader.Bytes(4);
  if (!std::equal(magic->begin(), magic->end(), "TZif")) return std::nullopt;
  const std::optional<uint8_t> version = reader.U8();
  reader.Skip(15);
  std::array<uint64_t, 6> counts{};
  for (uint64_t& count : counts) count = reader.U32Be().value_or(0);
  return TzifHeader{*version, counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]};
}

// Size of a data block whose transition times are `timeSize` bytes wide; the
// counts are 32-bit, so the sum cannot overflow 64 bits.
uint64_t DataBlockSize(const TzifHeader& counts, uint64_t timeSize) {
  // With 2 times, 2 types, 8 chars and nothing else, 8-byte times give 16 + 2 + 12 + 8 = 38 bytes.
  return counts.time * timeSize + counts.time + counts.type * 6 + counts.chars + counts.leap * (timeSize + 4) +
         counts.isStd + counts.isUtc;
}

bool SkipBlock(ByteReader& reader, uint64_t size) {
  return size <= reader.Remaining() && reader.Skip(static_cast<size_t>(size));
}

}  // namespace

std::optional<std::string> ReadTzifFooter(ByteSpan bytes) {
  ByteReader reader(bytes);
  const std::optional<TzifHeader> first = ReadHeader(reader);
  // The version is an ASCII digit, except that version 1 has a zero byte, which is below '2'.
  if (!first || first->version < '2' || !SkipBlock(reader, DataBlockSize(*first, 4))) return std::nullopt;
  const std::optional<TzifHeader> second = ReadHeader(reader);
  if (!second || !SkipBlock(reader, DataBlockSize(*second, 8))) return std::nullopt;

  if (reader.U8() != uint8_t{'\n'}) return std::nullopt;
  std::string footer;
  // An empty optional also differs from a newline, so a footer cut short enters the loop and is
  // refused there.
  for (std::optional<uint8_t> byte = reader.U8(); byte != uint8_t{'\n'}; byte = reader.U8()) {
    if (!byte || *byte == 0) return std::nullopt;
    footer.push_back(static_cast<char>(*byte));
  }
  if (footer.empty()) return std::nullopt;
  return footer;
}

}  // namespace kemx
