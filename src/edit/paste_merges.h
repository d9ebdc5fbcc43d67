#pragma once
// The merge of each kind, over a checked clipboard block.
#include "edit/clipboard_block.h"
#include "edit/paste_records.h"

namespace kemx {

bool MergeVisitedLinks(ListDocument& document, const ClipboardBlockView& block);
bool MergeGlobalHistory(ListDocument& document, const ClipboardBlockView& block);
PasteResult MergeCookies(ListDocument& document, const ClipboardBlockView& block, const EditOrder& order,
                         const RowFormatter& formatter, ProgressPort& progress);

// One record of "CF_KMXVLCAGH": title, URL and time, each bounded by the block.
struct PastedPage {
  ByteSpan title;
  ByteSpan url;
  uint32_t time = 0;
  size_t size = 0;  // T + N + 8
};
std::optional<PastedPage> ReadPastedPage(const ClipboardBlockView& block, size_t position);

// Appends bytes at the end of the document's data as a new selected record.
void AppendRecord(ListDocument& document, ByteSpan bytes);

}  // namespace kemx

namespace kemx {

// Calls `merge` for each record of the block until it returns false, a record
// fails its checks, the block's count is reached or fewer than 8 bytes remain.
template <typename Merge>
void ForEachPastedPage(const ClipboardBlockView& block, Merge merge) {
  size_t position = 8;
  for (uint32_t n = 0; n < block.recordCount && block.data.size() - position >= 8; ++n) {
    const std::optional<PastedPage> page = ReadPastedPage(block, position);
    if (!page || !merge(*page)) return;
    position += page->size;
  }
}

}  // namespace kemx
