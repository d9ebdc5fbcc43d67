#include "support/cookie_builder.h"

namespace kemx::test {

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes Item(uint8_t tag, const Bytes& data) {
  Bytes item{tag, static_cast<uint8_t>(data.size() >> 8), static_cast<uint8_t>(data.size() & 0xFF)};
  return item + data;
}

Bytes TextField(uint8_t tag, std::string_view text) { return Item(tag, Bytes(text.begin(), text.end())); }

Bytes TimeField(uint8_t tag, uint32_t time) {
  return Item(tag, Bytes{static_cast<uint8_t>(time >> 24), static_cast<uint8_t>(time >> 16),
                         static_cast<uint8_t>(time >> 8), static_cast<uint8_t>(time)});
}

Bytes ByteField(uint8_t tag, uint8_t value) { return Item(tag, Bytes{value}); }

Bytes UnsignedField(uint8_t tag, uint64_t value, size_t width) {
  Bytes data(width);
  for (size_t i = width; i-- > 0; value >>= 8) data[i] = static_cast<uint8_t>(value);
  return Item(tag, data);
}

Bytes CookieHeaderBytes(uint32_t applicationVersion) {
  return Bytes{0x00, 0x00, 0x10, 0x00, static_cast<uint8_t>(applicationVersion >> 24),
               static_cast<uint8_t>(applicationVersion >> 16), static_cast<uint8_t>(applicationVersion >> 8),
               static_cast<uint8_t>(applicationVersion), 0x00, 0x01, 0x00, 0x02};
}

Bytes DomainHeader(std::string_view label, const Bytes& extraFields) {
  return Item(0x01, TextField(0x1E, label) + extraFields);
}

Bytes PathHeader(std::string_view component, const Bytes& extraFields) {
  return Item(0x02, TextField(0x1D, component) + extraFields);
}

Bytes Cookie(const Bytes& fields) { return Item(0x03, fields); }

Bytes CookieFields(std::string_view name, std::string_view value, uint32_t expiry, uint32_t lastUse) {
  return TextField(0x10, name) + TextField(0x11, value) + TimeField(0x12, expiry) + TimeField(0x13, lastUse);
}

Bytes LaterVersionCookieFields(std::string_view name, std::string_view value, uint64_t expiry, uint64_t lastUse) {
  return TextField(0x10, name) + TextField(0x11, value) + UnsignedField(0x12, expiry, 8) +
         UnsignedField(0x13, lastUse, 8) + UnsignedField(0x28, 0, 8) + Raw({0xA9});
}

Bytes Raw(std::initializer_list<uint8_t> bytes) { return Bytes(bytes); }

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace kemx::test
