#pragma once
// Builds tagged items for fixtures: Field(tag, bytes), OneByte(tag) and
// Record(tag, items...), whose data is its items back to back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kemx::test {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text);
Bytes BigEndian32(uint32_t value);

// Tag, 2-byte big-endian length of `data`, then `data`.
Bytes Field(uint8_t tag, const Bytes& data);
Bytes Field(uint8_t tag, std::string_view text);
// Tag, a length given as it is (a wrong one, for malformed fixtures), then `data`.
Bytes FieldWithLength(uint8_t tag, uint16_t length, const Bytes& data);
Bytes OneByte(uint8_t tag);

inline void AppendTo(Bytes& out, const Bytes& part) { out.insert(out.end(), part.begin(), part.end()); }

template <typename... Parts>
Bytes Concat(const Parts&... parts) {
  Bytes out;
  (AppendTo(out, parts), ...);
  return out;
}

template <typename... Items>
Bytes Record(uint8_t tag, const Items&... items) {
  return Field(tag, Concat(items...));
}

inline Bytes HeaderBytes(const std::array<uint8_t, 12>& header) { return Bytes(header.begin(), header.end()); }

// A visited-links record as the program writes it: URL field 0x03 and time field 0x04.
Bytes VisitedLink(std::string_view url, uint32_t visitTime);

}  // namespace kemx::test
