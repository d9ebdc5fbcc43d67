#pragma once
// The merge of each kind, over a checked clipboard block.
#include "edit/clipboard_block.h"
#include "edit/paste_records.h"
#include "formats/global_history/history_layout.h"

namespace kemx {

bool MergeVisitedLinks(ListDocument& document, const ClipboardBlockView& block);
bool MergeGlobalHistory(ListDocument& document, const ClipboardBlockView& block, HistoryLayout layout);
PasteResult MergeCookies(ListDocument& document, const ClipboardBlockView& block, const EditOrder& order,
                         const RowFormatter& formatter, ProgressPort& progress);

// One record of "CF_KMXVLCAGH": title, URL and time, each bounded by the block.
struct PastedPage {
  ByteSpan title;
  ByteSpan url;
  uint32_t time = 0;
  size_t size = 0;  // T + N + 8
};

// Titles and URLs up to this length are taken; a visited-links window takes
// a URL as long as its records hold.
inline constexpr size_t kMaxPastedText = 4096;

// Inline: a large paste reads it for every record.
inline std::optional<PastedPage> ReadPastedPage(const ClipboardBlockView& block, size_t position,
                                                size_t maxUrlLength) {
  const ByteSpan data = block.data;
  const std::optional<uint16_t> titleLength = ReadU16Be(data, position);
  if (!titleLength) return std::nullopt;
  const std::optional<uint16_t> urlLength = ReadU16Be(data, position + 2 + *titleLength);
  if (!urlLength || *titleLength > kMaxPastedText || *urlLength > maxUrlLength) return std::nullopt;
  const size_t size = size_t{*titleLength} + *urlLength + 8;
  if (!InBounds(data, position, size)) return std::nullopt;
  PastedPage page;
  page.title = data.subspan(position + 2, *titleLength);
  page.url = data.subspan(position + 4 + *titleLength, *urlLength);
  page.time = *ReadU32Le(data, position + 4 + *titleLength + *urlLength);
  page.size = size;
  return page;
}

// The records of the block in order, until one fails its checks, the block's
// count is reached or fewer than 8 bytes remain.
class PastedPages {
 public:
  PastedPages(const ClipboardBlockView& block, size_t maxUrlLength) : block_(block), maxUrlLength_(maxUrlLength) {}

  std::optional<PastedPage> Next() {
    if (read_ >= block_.recordCount || block_.data.size() - position_ < 8) return std::nullopt;
    std::optional<PastedPage> page = ReadPastedPage(block_, position_, maxUrlLength_);
    if (!page) {
      read_ = block_.recordCount;
      return std::nullopt;
    }
    position_ += page->size;
    ++read_;
    return page;
  }

 private:
  const ClipboardBlockView& block_;
  size_t maxUrlLength_;
  size_t position_ = 8;
  uint32_t read_ = 0;
};

// Calls `merge` for each record of the block, its URL of at most
// kMaxPastedText bytes, until it returns false or the records end.
template <typename Merge>
void ForEachPastedPage(const ClipboardBlockView& block, Merge merge) {
  PastedPages pages(block, kMaxPastedText);
  while (const std::optional<PastedPage> page = pages.Next())
    if (!merge(*page)) return;
}

// Appends bytes at the end of the document's data as a new selected record;
// false, and nothing appended, when the data would outgrow the index's offsets.
bool AppendRecord(ListDocument& document, ByteSpan bytes);

}  // namespace kemx
