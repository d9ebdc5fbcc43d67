/*
 * Drops the selected rows from a list document in place, then works out where the view should
 * stand. The row that will take the focus is marked in its index entry, so the mark travels with
 * it through the sorts. The index is brought into file order, the gaps in the image are closed,
 * and the window's order is restored. The view placement needs the resulting focus row and count,
 * so it comes last.
 */
#include "edit/delete_records.h"

#include <algorithm>
#include <cstring>

#include "document/sort_records.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

bool IsSelected(uint32_t entry) { return (entry & SelectedBit) != 0; }

Messages SortMessages(const Result<Done>& sorted, bool reportInterruption) {
  if (sorted) return {};
  if (sorted.GetError().code != ErrorCode::Interrupted) return {ErrorText(sorted.GetError())};
  if (reportInterruption) return {FormatMessage(kDeleteInterrupted, "")};
  return {};
}

}  // namespace

DeleteResult DeleteSelectedRecords(ListDocument& document, uint32_t focusRow, const EditOrder& order,
                                   const RowFormatter& formatter, ProgressPort& progress,
                                   const RemovedRecordHandler& onRemoved) {
  DeleteResult result;
  RecordIndex& index = document.index;
  const uint32_t count = document.recordCount;
  if (!std::any_of(index.begin(), index.begin() + count, IsSelected)) return result;

  // The focus goes to the first record at or after it that stays.
  uint32_t keep = focusRow;
  while (keep < count && IsSelected(index[keep])) ++keep;
  if (keep < count) index[keep] |= FocusMarkBit;

  // The compaction takes each record's end from the next index entry, which holds only in file
  // order.
  if (order.sortKey != 0) {
    const Result<Done> sorted = SortRecords(index, count, document.Image(), order.fileOrderKey, formatter, progress);
    if (!sorted) {
      for (uint32_t i = 0; i < count; ++i) index[i] &= ~FocusMarkBit;
      result.messages = SortMessages(sorted, true);
      return result;
    }
  }

  // In file order records lie back to back: move every kept record down once.
  if (onRemoved)
    for (uint32_t i = 0; i < count; ++i)
      if (IsSelected(index[i])) onRemoved(index[i] & OffsetMask, index[i + 1] & OffsetMask);
  uint8_t* bytes = document.image.data();
  uint32_t destination = count > 0 ? index[0] & OffsetMask : index[count] & OffsetMask;
  uint32_t kept = 0;
  // With records at 100, 140 and 170, the end at 200 and the middle one selected, the third moves
  // from 170 to 140 and the new end is 170. kept never passes i, so entries still to be read are
  // not overwritten.
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t start = index[i] & OffsetMask;
    const uint32_t end = index[i + 1] & OffsetMask;
    if (IsSelected(index[i])) continue;
    if (destination != start) std::memmove(bytes + destination, bytes + start, end - start);
    index[kept++] = destination | (index[i] & ~OffsetMask);
    destination += end - start;
  }
  index[kept] = destination;
  index.resize(kept + 1);
  document.recordCount = kept;
  document.size = destination;
  // Two zero bytes end the data: the cookie writer reads up to end + 2.
  document.image.resize(destination);
  // Shrinking first makes these two bytes new and therefore zero; a single resize would leave old
  // record bytes there.
  document.image.resize(destination + 2, 0);
  result.deleted = true;

  for (SortKey key : {order.previousSortKey, order.sortKey}) {
    if (key == 0) continue;
    // The records are already gone, so an interrupted sort back is not reported.
    const Messages messages =
        SortMessages(SortRecords(index, kept, document.Image(), key, formatter, progress), false);
    result.messages.insert(result.messages.end(), messages.begin(), messages.end());
  }

  // Without a mark, every row from the old focus on was deleted, and the value stays at the count.
  result.focusRecord = kept;
  for (uint32_t i = 0; i < kept; ++i) {
    if (index[i] & FocusMarkBit) {
      index[i] &= ~FocusMarkBit;
      result.focusRecord = std::min(result.focusRecord, i);
    }
  }
  return result;
}

ViewAfterDelete PlaceViewAfterDelete(uint32_t focusRecord, uint32_t recordCount, int32_t focusRowOffset,
                                     int32_t visibleRows) {
  const int64_t count = recordCount;
  ViewAfterDelete view;
  // 100 records in 20 visible rows give 81: rows 81 to 99 fill 19 lines and one stays free.
  view.maxTopRow = static_cast<int32_t>(std::max<int64_t>(0, count - visibleRows + 1));
  int64_t top;
  int64_t offset = focusRowOffset;
  if (focusRecord < recordCount) {
    top = static_cast<int64_t>(focusRecord) - offset;
    // Record 95 at offset 5 wants top 90; with the limit 81 the offset grows to 14, still record
    // 95.
    if (top > view.maxTopRow) offset += top - view.maxTopRow;
  } else {
    top = view.maxTopRow;
    offset = count - view.maxTopRow - 1;
  }
  if (top < 0) offset += top;
  top = std::clamp<int64_t>(top, 0, view.maxTopRow);
  // An empty list would give -1 here, hence the lower bound of 0.
  offset = std::max<int64_t>(std::min<int64_t>(offset, count - view.maxTopRow - 1), 0);
  view.topRow = static_cast<int32_t>(top);
  view.focusRowOffset = static_cast<int32_t>(offset);
  return view;
}

}  // namespace kemx
