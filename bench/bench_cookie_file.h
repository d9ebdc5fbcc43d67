/*
 * Builds a cookie file in memory as one byte string. CookieFile starts with the encoded header and
 * adds whole sites until the size limit is reached. A site is put together from Header, which
 * opens a domain or a path, and CookieRecord, which packs one cookie. Tags and big-endian lengths
 * precede the data, and the single bytes 0x85 and 0x84 close what a header opened, so the order of
 * the appends is the nesting itself.
 */
#pragma once
// A synthetic COOKIES4.DAT of about 5 MB, shared by the benchmarks: top-level
// domains enclosing sites, each with cookies of its own, two paths and a
// "www" sub-domain, as the browser nests them. `timeWidth` 4 gives the
// specified layout, 8 the browser's later one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/tagged_record.h"
#include "shell/byte_writer.h"

namespace kemx_bench {

// A lower bound: CookieFile tests it only between sites, so the result may run past it by up to
// one site.
constexpr size_t kCookieFileBytes = 5 * 1024 * 1024;

inline void AppendItem(kemx::ByteWriter& writer, uint8_t tag, std::string_view data) {
  writer.U8(tag).U16Be(static_cast<uint16_t>(data.size())).Text(data);
}

// The name item is built first because its size goes in front of it: "com" takes 3 + 3 bytes, so
// the outer length is 6. `extra` counts towards that length too.
inline std::string Header(uint8_t tag, uint8_t nameTag, std::string_view name, std::string_view extra = {}) {
  std::vector<uint8_t> bytes;
  kemx::ByteWriter writer(bytes);
  AppendItem(writer, nameTag, name);
  writer.Text(extra);
  std::vector<uint8_t> item;
  kemx::ByteWriter(item).U8(tag).U16Be(static_cast<uint16_t>(bytes.size())).Bytes(bytes);
  return std::string(item.begin(), item.end());
}

inline void AppendTime(kemx::ByteWriter& writer, uint8_t tag, uint64_t time, size_t width) {
  writer.U8(tag).U16Be(static_cast<uint16_t>(width));
  // Most significant byte first: width 4 shifts by 24, 16, 8 and 0.
  for (size_t i = width; i-- > 0;) writer.U8(static_cast<uint8_t>(time >> (8 * i)));
}

inline std::string CookieRecord(int serial, size_t timeWidth) {
  std::vector<uint8_t> fields;
  kemx::ByteWriter writer(fields);
  const std::string name = "session_id_" + std::to_string(serial);
  AppendItem(writer, 0x10, name);
  AppendItem(writer, 0x11, "a8f3c2d9e1b74f6a9c0d2e4f6a8b0c1d" + std::to_string(serial * 7919));
  AppendTime(writer, 0x12, serial % 5 == 0 ? 0 : 1700000000 + serial, timeWidth);
  AppendTime(writer, 0x13, 1600000000 + serial, timeWidth);
  if (timeWidth == 8) AppendTime(writer, 0x28, 0, 8);
  if (serial % 3 == 0) writer.U8(0x99);
  if (timeWidth == 8) writer.U8(0xA9);
  std::vector<uint8_t> item;
  kemx::ByteWriter(item).U8(0x03).U16Be(static_cast<uint16_t>(fields.size())).Bytes(fields);
  return std::string(item.begin(), item.end());
}

inline std::string CookieFile(size_t timeWidth) {
  kemx::FileHeaderFields headerFields = kemx::kCookieHeaderFields;
  if (timeWidth == 8) headerFields.applicationVersion = 0x2001;
  const kemx::FileHeader header = kemx::EncodeFileHeader(headerFields);
  std::string file(header.begin(), header.end());
  // The lengths 7 and 4 are passed because a string made from the bare literal would end at its
  // first zero byte.
  const std::string setting = timeWidth == 8 ? std::string("\x1F\x00\x04\x00\x00\x00\x01", 7)
                                             : std::string("\x1F\x00\x01\x01", 4);
  const char* tops[] = {"com", "net", "org", "jp"};
  int serial = 0;
  for (int site = 0; file.size() < kCookieFileBytes; ++site) {
    const char* top = tops[site % 4];
    file += Header(0x01, 0x1E, top) + '\x85';
    file += Header(0x01, 0x1E, "site" + std::to_string(site), setting);
    for (int i = 0; i < 3; ++i) file += CookieRecord(serial++, timeWidth);
    for (const char* path : {"shop", "account"}) {
      file += Header(0x02, 0x1D, path);
      for (int i = 0; i < 4; ++i) file += CookieRecord(serial++, timeWidth);
      file += '\x85';
    }
    file += '\x85';
    file += Header(0x01, 0x1E, "www");
    for (int i = 0; i < 2; ++i) file += CookieRecord(serial++, timeWidth);
    // One 0x85 for "www", then three 0x84 for the open domains: "www", the site and the top-level
    // domain.
    file += "\x85\x84\x84\x84";
  }
  return file;
}

}  // namespace kemx_bench
