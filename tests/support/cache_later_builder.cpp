#include "support/cache_later_builder.h"

#include <zlib.h>

namespace kemx::test {
namespace {

Bytes BigEndian(uint64_t value, int bytes) {
  Bytes out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  return out;
}

std::string Compress(std::string_view text, int windowBits) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace

Bytes LaterIndex(const std::vector<LaterEntry>& entries) {
  CacheIndexBuilder index;
  index.Record(0x40, AsBytes("0002Y"));
  for (const LaterEntry& entry : entries) {
    Bytes http;
    if (entry.encoding) http = TaggedItemBytes(0x10, Concat({TaggedItemBytes(0x1C, BigEndian(200, 4)),
                                                             TaggedItemBytes(0x20, AsBytes(*entry.encoding))}));
    Bytes data = Concat({TaggedItemBytes(0x03, AsBytes(entry.url)), TaggedItemBytes(0x04, BigEndian(entry.time1, 4)),
                         TaggedItemBytes(0x05, BigEndian(entry.time2, 8)), TaggedItemBytes(0x07, BigEndian(2, 4)),
                         TaggedItemBytes(0x08, BigEndian(entry.size, 8)), Bytes{0x8F},
                         TaggedItemBytes(0x16, BigEndian(entry.time2 + 3600, 8)), http});
    if (entry.mime) data = Concat({data, TaggedItemBytes(0x09, AsBytes(*entry.mime))});
    if (entry.name) data = Concat({data, TaggedItemBytes(0x0D, AsBytes(*entry.name))});
    if (entry.slot) data = Concat({data, TaggedItemBytes(0x51, Bytes{*entry.slot})});
    if (entry.inlineBody) data = Concat({data, TaggedItemBytes(0x50, AsBytes(*entry.inlineBody))});
    index.Record(0x01, data);
  }
  return index.Build();
}

std::string ContainerFile(const std::vector<std::pair<uint8_t, std::string>>& slots) {
  std::string file{'Z', static_cast<char>(slots.size())};
  for (const auto& [id, body] : slots) {
    file += static_cast<char>(id);
    file += static_cast<char>(body.size() >> 8);
    file += static_cast<char>(body.size() & 0xFF);
  }
  for (const auto& slot : slots) file += slot.second;
  return file;
}

std::string Gzip(std::string_view text) { return Compress(text, 15 + 16); }
std::string ZlibDeflate(std::string_view text) { return Compress(text, 15); }

}  // namespace kemx::test
