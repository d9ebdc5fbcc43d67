#include "edit/paste_records.h"

#include <algorithm>
#include <string>

#include "edit/paste_merges.h"
#include "shell/message_texts.h"

namespace kemx {

std::optional<PastedPage> ReadPastedPage(const ClipboardBlockView& block, size_t position) {
  const ByteSpan data = block.data;
  const std::optional<uint16_t> titleLength = ReadU16Be(data, position);
  if (!titleLength) return std::nullopt;
  const std::optional<uint16_t> urlLength = ReadU16Be(data, position + 2 + *titleLength);
  if (!urlLength || *titleLength > 4096 || *urlLength > 4096) return std::nullopt;
  const size_t size = size_t{*titleLength} + *urlLength + 8;
  if (!InBounds(data, position, size)) return std::nullopt;
  PastedPage page;
  page.title = data.subspan(position + 2, *titleLength);
  page.url = data.subspan(position + 4 + *titleLength, *urlLength);
  page.time = *ReadU32Le(data, position + 4 + *titleLength + *urlLength);
  page.size = size;
  return page;
}

void AppendRecord(ListDocument& document, ByteSpan bytes) {
  const uint32_t end = document.index[document.recordCount] & OffsetMask;
  const uint32_t newEnd = end + static_cast<uint32_t>(bytes.size());
  document.image.resize(size_t{newEnd} + 2);
  std::copy(bytes.begin(), bytes.end(), document.image.begin() + end);
  document.image[newEnd] = 0;
  document.image[newEnd + 1] = 0;
  document.index[document.recordCount] = end | SelectedBit;
  document.index.push_back(newEnd);
  ++document.recordCount;
  document.size = newEnd;
}

PasteResult PasteRecords(ListDocument& document, ByteSpan clipboardBlock, const EditOrder& order,
                         const RowFormatter& formatter, ProgressPort& progress) {
  PasteResult result;
  if (document.kind == DocKind::Ca) return result;
  const std::optional<ClipboardBlockView> block = ReadClipboardBlock(clipboardBlock);
  if (!block) {
    result.messages.push_back(FormatMessage("%s " + std::string(text::kReadError), "Clipboard"));
    return result;
  }
  document.index[document.recordCount] &= OffsetMask;
  switch (document.kind) {
    case DocKind::VL:
      result.changed = MergeVisitedLinks(document, *block);
      break;
    case DocKind::GH:
      result.changed = MergeGlobalHistory(document, *block);
      break;
    case DocKind::Co:
      result = MergeCookies(document, *block, order, formatter, progress);
      break;
    case DocKind::Ca:
      break;
  }
  return result;
}

}  // namespace kemx
