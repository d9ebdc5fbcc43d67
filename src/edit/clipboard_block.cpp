#include "edit/clipboard_block.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "shell/byte_writer.h"

namespace kemx {
namespace {

constexpr std::string_view kAppendixMark = "KMX+";

}  // namespace

std::string BuildClipboardBlock(const std::vector<std::string>& records, const std::vector<std::string>& appendices) {
  size_t total = 8;
  for (const std::string& record : records) total += record.size();
  if (!appendices.empty()) total += kAppendixMark.size();
  for (const std::string& appendix : appendices) total += 2 + appendix.size();
  std::vector<uint8_t> bytes;
  bytes.reserve(total + 1);
  ByteWriter writer(bytes);
  writer.U32Le(static_cast<uint32_t>(total)).U32Le(static_cast<uint32_t>(records.size()));
  for (const std::string& record : records) writer.Text(record);
  if (!appendices.empty()) writer.Text(kAppendixMark);
  for (const std::string& appendix : appendices) writer.U16Be(static_cast<uint16_t>(appendix.size())).Text(appendix);
  writer.U8(0);
  return std::string(bytes.begin(), bytes.end());
}

std::string ClipboardBlockOf(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                             RowChoice rows) {
  std::vector<std::string> forms;
  std::vector<std::string> appendices;
  for (uint32_t row = 0; row < count; ++row) {
    if (rows == RowChoice::Selected && !(index[row] & SelectedBit)) continue;
    const uint32_t offset = index[row] & OffsetMask;
    std::optional<std::string> form = formatter.ClipboardForm(image, offset);
    if (!form) continue;
    forms.push_back(std::move(*form));
    std::optional<std::string> appendix = formatter.ClipboardAppendix(image, offset);
    if (appendix && appendix->size() <= UINT16_MAX) appendices.push_back(std::move(*appendix));
  }
  // One per record or none: a paste must not give one record's to another.
  if (appendices.size() != forms.size()) appendices.clear();
  return BuildClipboardBlock(forms, appendices);
}

std::optional<ClipboardBlockView> ReadClipboardBlock(ByteSpan block) {
  const std::optional<uint32_t> total = ReadU32Le(block, 0);
  const std::optional<uint32_t> count = ReadU32Le(block, 4);
  if (!total || !count || *total < 12 || *total > block.size()) return std::nullopt;
  return ClipboardBlockView{block.subspan(0, *total), *count};
}

std::optional<std::vector<ByteSpan>> ReadClipboardAppendices(const ClipboardBlockView& block, size_t recordsEnd) {
  const std::optional<ByteSpan> mark = ReadBytes(block.data, recordsEnd, kAppendixMark.size());
  if (!mark || !std::equal(mark->begin(), mark->end(), kAppendixMark.begin())) return std::nullopt;
  std::vector<ByteSpan> appendices;
  size_t position = recordsEnd + kAppendixMark.size();
  for (uint32_t record = 0; record < block.recordCount; ++record) {
    const std::optional<uint16_t> length = ReadU16Be(block.data, position);
    const std::optional<ByteSpan> bytes = length ? ReadBytes(block.data, position + 2, *length) : std::nullopt;
    if (!bytes) return std::nullopt;
    appendices.push_back(*bytes);
    position += 2 + *length;
  }
  return appendices;
}

}  // namespace kemx
