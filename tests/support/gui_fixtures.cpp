/*
 * Assembles both history files in memory, giving each visited link the same time.
 */
#include "support/gui_fixtures.h"

#include "shell/byte_writer.h"

namespace kemx::test {

std::vector<uint8_t> VisitedLinksFile(const std::vector<std::string>& urls, uint32_t time) {
  std::vector<uint8_t> bytes{0x00, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02};
  ByteWriter writer(bytes);
  for (const std::string& url : urls) {
    const auto length = static_cast<uint16_t>(url.size());
    // The outer length is the URL plus 10: 3 bytes of tag and length before the URL, then 7 for
    // the time field. A 20-byte URL gives 30.
    writer.U8(0x02).U16Be(length + 10).U8(0x03).U16Be(length).Text(url);
    writer.U8(0x04).U16Be(4).U32Be(time);
  }
  return bytes;
}

std::string GlobalHistoryFile(const std::vector<HistoryEntry>& entries) {
  std::string text;
  for (const HistoryEntry& entry : entries)
    text += entry.title + "\n" + entry.url + "\n" + std::to_string(entry.time) + "\n";
  return text;
}

}  // namespace kemx::test
