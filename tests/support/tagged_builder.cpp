/*
 * Encodes tagged items from the inside out: the inner fields are built first, so their total size
 * is known when the enclosing record's length is written.
 */
#include "support/tagged_builder.h"

namespace kemx::test {

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes BigEndian32(uint32_t value) {
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value)};
}

Bytes FieldWithLength(uint8_t tag, uint16_t length, const Bytes& data) {
  Bytes out{tag, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length & 0xFF)};
  AppendTo(out, data);
  return out;
}

// Data must stay below 65536 bytes to fit the 16-bit length.
Bytes Field(uint8_t tag, const Bytes& data) { return FieldWithLength(tag, static_cast<uint16_t>(data.size()), data); }

Bytes Field(uint8_t tag, std::string_view text) { return Field(tag, ToBytes(text)); }

Bytes OneByte(uint8_t tag) { return {tag}; }

Bytes VisitedLink(std::string_view url, uint32_t visitTime) {
  // A 10-byte URL gives a record length of 13 + 7 = 20.
  return Record(0x02, Field(0x03, url), Field(0x04, BigEndian32(visitTime)));
}

}  // namespace kemx::test
