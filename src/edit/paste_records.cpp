#include "edit/paste_records.h"

#include <algorithm>
#include <array>
#include <string>

#include "formats/loaded_document.h"
#include "edit/paste_merges.h"
#include "shell/message_texts.h"

namespace kemx {

bool AppendRecord(ListDocument& document, ByteSpan bytes) {
  const uint32_t end = document.index[document.recordCount] & OffsetMask;
  // Offsets must fit the index's 28 bits.
  if (size_t{end} + bytes.size() + 2 > kMaxImageSize) return false;
  const uint32_t newEnd = end + static_cast<uint32_t>(bytes.size());
  document.image.resize(size_t{newEnd} + 2);
  std::copy(bytes.begin(), bytes.end(), document.image.begin() + end);
  document.image[newEnd] = 0;
  document.image[newEnd + 1] = 0;
  document.index[document.recordCount] = end | SelectedBit;
  document.index.push_back(newEnd);
  ++document.recordCount;
  document.size = newEnd;
  return true;
}

namespace {

using KindMerge = PasteResult (*)(ListDocument& document, const ClipboardBlockView& block, const EditOrder& order,
                                  const RowFormatter& formatter, ProgressPort& progress);

PasteResult PasteVisitedLinks(ListDocument& document, const ClipboardBlockView& block, const EditOrder&,
                              const RowFormatter&, ProgressPort&) {
  return {MergeVisitedLinks(document, block), {}};
}

PasteResult PasteGlobalHistory(ListDocument& document, const ClipboardBlockView& block, const EditOrder&,
                               const RowFormatter& formatter, ProgressPort&) {
  const HistoryLayout layout =
      formatter.LinesPerRecord() == LinesPerRecordOf(HistoryLayout::FourLines) ? HistoryLayout::FourLines
                                                                               : HistoryLayout::ThreeLines;
  return {MergeGlobalHistory(document, block, layout), {}};
}

// Each kind's merge, in DocKind order: VL, GH, Co, Ca (a cache window takes nothing).
constexpr std::array<KindMerge, 4> kMerges{PasteVisitedLinks, PasteGlobalHistory, MergeCookies, nullptr};

}  // namespace

PasteResult PasteRecords(ListDocument& document, ByteSpan clipboardBlock, const EditOrder& order,
                         const RowFormatter& formatter, ProgressPort& progress) {
  PasteResult result;
  const KindMerge merge = kMerges[static_cast<size_t>(document.kind)];
  if (!merge) return result;
  const std::optional<ClipboardBlockView> block = ReadClipboardBlock(clipboardBlock);
  if (!block) {
    result.messages.push_back(FormatMessage("%s " + std::string(text::kReadError), "Clipboard"));
    return result;
  }
  document.index[document.recordCount] &= OffsetMask;
  return merge(document, *block, order, formatter, progress);
}

}  // namespace kemx
