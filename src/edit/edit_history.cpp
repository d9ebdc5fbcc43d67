/*
 * Records deletes and pastes as reversible steps and moves a document back and forth along them. A
 * recording takes the index before the edit, gathers the changed bytes, and hands both over as a
 * step. Undo and redo share one routine that splices the image and swaps the index and size with
 * those in the step, so the same step then serves the opposite direction. The count of applied
 * steps divides the list into what can be undone and what can be redone.
 */
#include "edit/edit_history.h"

#include <new>
#include <utility>

#include "document/sort_records.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

ByteSpan DataOf(const ListDocument& document) { return ByteSpan(document.image.data(), document.size); }

// The rows of a step come back in the order they had then; a window sorted
// otherwise since sorts them as it is sorted now.
Messages SortIntoWindowOrder(ListDocument& document, SortKey restoredKey, SortKey restoredPrevious,
                             const EditOrder& order, const RowFormatter& formatter, ProgressPort& progress) {
  // The index swapped in already has its rows in this order.
  if (restoredKey == order.sortKey && restoredPrevious == order.previousSortKey) return {};
  std::vector<SortKey> keys{order.previousSortKey, order.sortKey};
  // A key of 0 is skipped below, so file order needs its own key here.
  if (order.sortKey == 0) keys = {order.fileOrderKey};
  Messages messages;
  for (SortKey key : keys) {
    if (key == 0) continue;
    const Result<Done> sorted =
        SortRecords(document.index, document.recordCount, document.Image(), key, formatter, progress);
    if (!sorted && sorted.GetError().code != ErrorCode::Interrupted) messages.push_back(ErrorText(sorted.GetError()));
  }
  return messages;
}

}  // namespace

EditRecording::EditRecording(Kind kind, const ListDocument& document, const EditOrder& order)
    : kind_(kind), before_{document.index, document.size, order.sortKey, order.previousSortKey} {
  if (kind == Kind::Paste) {
    beforeData_.assign(document.image.begin(), document.image.begin() + document.size);
    return;
  }
  // The last index entry is the end of the records; bytes between it and the data size belong to
  // no record and would otherwise be missing from the step.
  const uint32_t end = document.index[document.recordCount] & OffsetMask;
  if (end < document.size) tail_.assign(document.image.begin() + end, document.image.begin() + document.size);
  // Room for the removed bytes at once, as the selected rows' share of the
  // data: growing step by step would copy a large removal several times.
  uint64_t selected = 0;
  for (uint32_t row = 0; row < document.recordCount; ++row) selected += (document.index[row] & SelectedBit) != 0;
  // With 2 of 10 rows selected and records ending at 1000, 200 bytes are reserved. The 64-bit
  // product cannot overflow, and a selected row implies a nonzero record count.
  if (selected > 0) removed_.before.reserve(static_cast<size_t>(uint64_t{end} * selected / document.recordCount));
}

void EditRecording::Removed(ByteSpan image, uint32_t recordOffset, uint32_t recordEnd) {
  // The order check comes before the subtraction, which would wrap around. One failure rules out
  // the whole step, since a step lacking a run could not rebuild the data.
  if (failed_ || recordEnd < recordOffset || !InBounds(image, recordOffset, recordEnd - recordOffset)) {
    failed_ = true;
    return;
  }
  // The delete goes on without its step rather than stopping half-way.
  try {
    AddRemovedRun(removed_, recordOffset, image.subspan(recordOffset, recordEnd - recordOffset));
  } catch (const std::bad_alloc&) {
    failed_ = true;
    removed_ = {};
  }
}

// Moves the gathered data out, so a recording yields its step once.
std::optional<EditStep> EditRecording::Finish(const ListDocument& edited) {
  if (failed_) return std::nullopt;
  try {
    EditStep step;
    if (kind_ == Kind::Delete) {
      // Added after all the records, as runs must ascend: data of 1000 bytes with a tail of 24
      // puts it at 976.
      if (!tail_.empty()) AddRemovedRun(removed_, before_.size - static_cast<uint32_t>(tail_.size()), tail_);
      removed_.before.shrink_to_fit();
      step.change = std::move(removed_);
    } else {
      step.change = DiffImageData(beforeData_, DataOf(edited));
    }
    step.other = std::move(before_);
    std::vector<uint8_t>().swap(beforeData_);
    return step;
  } catch (const std::bad_alloc&) {
    std::vector<uint8_t>().swap(beforeData_);
    return std::nullopt;
  }
}

void EditHistory::Add(EditStep step) {
  steps_.resize(applied_);
  // Saved at 3 steps and undone to 1, a new edit drops the saved state; keeping 3 would make a
  // later, different third step look saved.
  if (clean_ && *clean_ > applied_) clean_.reset();
  steps_.push_back(std::move(step));
  ++applied_;
}

void EditHistory::Lose() {
  std::vector<EditStep>().swap(steps_);
  applied_ = 0;
  // An empty value matches no count, so the document does not pass as saved even with 0 steps
  // applied.
  clean_.reset();
}

UndoResult EditHistory::Undo(ListDocument& document, const EditOrder& order, const RowFormatter& formatter,
                             ProgressPort& progress) {
  if (!CanUndo()) return {};
  UndoResult result = Apply(steps_[applied_ - 1], SpliceDirection::Backward, document, order, formatter, progress);
  // A step that did not fit leaves the position alone, so it still counts as done.
  if (result.applied) --applied_;
  return result;
}

UndoResult EditHistory::Redo(ListDocument& document, const EditOrder& order, const RowFormatter& formatter,
                             ProgressPort& progress) {
  if (!CanRedo()) return {};
  UndoResult result = Apply(steps_[applied_], SpliceDirection::Forward, document, order, formatter, progress);
  if (result.applied) ++applied_;
  return result;
}

UndoResult EditHistory::Apply(EditStep& step, SpliceDirection direction, ListDocument& document,
                              const EditOrder& order, const RowFormatter& formatter, ProgressPort& progress) {
  // Everything is allocated before the document changes: memory running out
  // leaves it and the step as they were.
  std::optional<std::vector<uint8_t>> image = SplicedImage(document.Image(), document.size, step.change, direction);
  // An index holds at least its end entry; an empty one would make the record count below wrap
  // around.
  if (!image || step.other.index.empty()) return {false, {}};
  document.image = std::move(*image);
  std::swap(document.index, step.other.index);
  std::swap(document.size, step.other.size);
  document.recordCount = static_cast<uint32_t>(document.index.size() - 1);
  // The step now holds the index the window had until now, so it takes the window's current keys
  // with it.
  const SortKey restoredKey = std::exchange(step.other.sortKey, order.sortKey);
  const SortKey restoredPrevious = std::exchange(step.other.previousSortKey, order.previousSortKey);
  return {true, SortIntoWindowOrder(document, restoredKey, restoredPrevious, order, formatter, progress)};
}

}  // namespace kemx
