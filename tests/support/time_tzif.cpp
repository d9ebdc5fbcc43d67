/*
 * Writes a header and a filled data block for 4-byte times, then for later versions a second pair
 * for 8-byte times and the footer.
 */
#include "support/time_tzif.h"

#include "shell/byte_writer.h"

namespace kemx::test {
namespace {

void AppendHeader(std::vector<uint8_t>& bytes, char version, const TzifCounts& counts) {
  ByteWriter writer(bytes);
  writer.Text("TZif").U8(static_cast<uint8_t>(version)).Bytes(std::vector<uint8_t>(15, 0));
  // The header's order of counts differs from the order of the data in the block.
  for (uint32_t count : {counts.isUtc, counts.isStd, counts.leap, counts.time, counts.type, counts.chars})
    writer.U32Be(count);
}

}  // namespace

size_t TzifBlockSize(const TzifCounts& counts, uint32_t timeSize) {
  // The default counts give 8 + 2 + 12 + 8 + 8 + 1 + 1 = 40 bytes for 4-byte times, and 52 for
  // 8-byte ones.
  return size_t{counts.time} * timeSize + counts.time + size_t{counts.type} * 6 + counts.chars +
         size_t{counts.leap} * (timeSize + 4) + counts.isStd + counts.isUtc;
}

// The data blocks are filled with newlines, so that a wrong skip finds a false footer start.
std::vector<uint8_t> TzifFile(char version, std::string_view footer, const TzifCounts& counts) {
  std::vector<uint8_t> bytes;
  AppendHeader(bytes, version, counts);
  bytes.insert(bytes.end(), TzifBlockSize(counts, 4), '\n');
  if (version == '\0') return bytes;
  AppendHeader(bytes, version, counts);
  bytes.insert(bytes.end(), TzifBlockSize(counts, 8), '\n');
  ByteWriter(bytes).Text(footer);
  return bytes;
}

}  // namespace kemx::test
