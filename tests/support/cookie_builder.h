#pragma once
// Byte fixtures of cookie files and converted cookie images, built in code.
#include <cstddef>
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
Bytes UnsignedField(uint8_t tag, uint64_t value, size_t width);  // `width` bytes (1 to 8), big-endian

// The 12-byte file header; the browser's later versions write application version 0x2001.
Bytes CookieHeaderBytes(uint32_t applicationVersion = 0x2000);
Bytes DomainHeader(std::string_view label, const Bytes& extraFields = {});       // 0x01 { 0x1E label, extra }
Bytes PathHeader(std::string_view component, const Bytes& extraFields = {});     // 0x02 { 0x1D component, extra }
Bytes Cookie(const Bytes& fields);                                               // 0x03 { fields }
// Name, value, expiry and last use: the fields the Netscape import writes.
Bytes CookieFields(std::string_view name, std::string_view value, uint32_t expiry, uint32_t lastUse = 0);
// The fields as the browser's later versions write them: 8-byte times, an
// 8-byte 0x28 of 0 and the flag 0xA9.
Bytes LaterVersionCookieFields(std::string_view name, std::string_view value, uint64_t expiry, uint64_t lastUse = 0);
Bytes Raw(std::initializer_list<uint8_t> bytes);

std::string AsText(const Bytes& bytes);

}  // namespace kemx::test
