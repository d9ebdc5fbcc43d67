#pragma once
// Byte fixtures of cookie files and converted cookie images, built in code.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kemx::test {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b);

// A field or record: tag, 2-byte big-endian length, data.
Bytes Item(uint8_t tag, const Bytes& data);
Bytes TextField(uint8_t tag, std::string_view text);
Bytes TimeField(uint8_t tag, uint32_t time);  // 4 bytes, big-endian
Bytes ByteField(uint8_t tag, uint8_t value);   // a per-domain setting

Bytes CookieHeaderBytes();                                                       // the 12-byte file header
Bytes DomainHeader(std::string_view label, const Bytes& extraFields = {});       // 0x01 { 0x1E label, extra }
Bytes PathHeader(std::string_view component, const Bytes& extraFields = {});     // 0x02 { 0x1D component, extra }
Bytes Cookie(const Bytes& fields);                                               // 0x03 { fields }
// Name, value, expiry and last use: the fields the Netscape import writes.
Bytes CookieFields(std::string_view name, std::string_view value, uint32_t expiry, uint32_t lastUse = 0);
Bytes Raw(std::initializer_list<uint8_t> bytes);

std::string AsText(const Bytes& bytes);

}  // namespace kemx::test
