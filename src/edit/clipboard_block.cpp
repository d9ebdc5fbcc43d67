#include "edit/clipboard_block.h"

#include <vector>

#include "shell/byte_writer.h"

namespace kemx {

std::string BuildClipboardBlock(const std::vector<std::string>& records) {
  size_t total = 8;
  for (const std::string& record : records) total += record.size();
  std::vector<uint8_t> bytes;
  bytes.reserve(total + 1);
  ByteWriter writer(bytes);
  writer.U32Le(static_cast<uint32_t>(total)).U32Le(static_cast<uint32_t>(records.size()));
  for (const std::string& record : records) writer.Text(record);
  writer.U8(0);
  return std::string(bytes.begin(), bytes.end());
}

std::optional<ClipboardBlockView> ReadClipboardBlock(ByteSpan block) {
  const std::optional<uint32_t> total = ReadU32Le(block, 0);
  const std::optional<uint32_t> count = ReadU32Le(block, 4);
  if (!total || !count || *total < 12 || *total > block.size()) return std::nullopt;
  return ClipboardBlockView{block.subspan(0, *total), *count};
}

}  // namespace kemx
