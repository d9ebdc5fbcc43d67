#pragma once
// Undo and redo of a list window's deletes and pastes, back to the last load.
// A step keeps the bytes the edit changed and one index, not a copy of the
// image: the index of the side the document is not on (before the edit while
// the step can be undone, after it while it can be redone).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/list_document.h"
#include "edit/edit_order.h"
#include "edit/image_splices.h"
#include "formats/row_formatter.h"
#include "shell/messages.h"
#include "shell/progress.h"

namespace kemx {

inline constexpr const char* kUndoLost =
    "メモリが不足しているため、この変更とそれより前の変更は元に戻せません。";

// The document on one side of a step: its rows (order and selection), its
// data size and the order the rows were sorted in.
struct EditSide {
  RecordIndex index;
  uint32_t size = 0;
  SortKey sortKey = 0;
  SortKey previousSortKey = 0;
};

struct EditStep {
  ImageChange change;
  EditSide other;
};

// Watches one edit. Made just before it runs: it copies the index and, for a
// paste, the data to compare with afterwards; a delete reports the records it
// removes instead, so a delete of one row costs little more than the index.
class EditRecording {
 public:
  enum class Kind { Delete, Paste };
  EditRecording(Kind kind, const ListDocument& document, const EditOrder& order);

  // A delete's removed record, while the image still holds it (called in file order).
  void Removed(ByteSpan image, uint32_t recordOffset, uint32_t recordEnd);

  // The step of the edit that ran on the document; nothing when memory ran out
  // on the way.
  std::optional<EditStep> Finish(const ListDocument& edited);

 private:
  Kind kind_;
  EditSide before_;
  std::vector<uint8_t> beforeData_;  // a paste's
  ImageChange removed_;              // a delete's
  std::vector<uint8_t> tail_;        // a delete's: the data after the last record, which it drops
  bool failed_ = false;
};

struct UndoResult {
  bool applied = false;  // the document changed: the view takes its new records
  Messages messages;
};

class EditHistory {
 public:
  bool CanUndo() const { return applied_ > 0; }
  bool CanRedo() const { return applied_ < steps_.size(); }
  // The document is as it was last saved or loaded.
  bool Clean() const { return clean_ == applied_; }
  // After a save: the steps stay.
  void MarkClean() { clean_ = applied_; }

  // The step of a new edit. The steps undone before it are dropped, and with
  // them a saved state among them.
  void Add(EditStep step);
  // An edit ran whose step could not be recorded: the steps before it no
  // longer fit the document, and it is no longer as saved.
  void Lose();

  // The document as before the last step, or as after the step undone last.
  // The rows come back with their selection, in the window's current order.
  UndoResult Undo(ListDocument& document, const EditOrder& order, const RowFormatter& formatter,
                  ProgressPort& progress);
  UndoResult Redo(ListDocument& document, const EditOrder& order, const RowFormatter& formatter,
                  ProgressPort& progress);

 private:
  static UndoResult Apply(EditStep& step, SpliceDirection direction, ListDocument& document, const EditOrder& order,
                          const RowFormatter& formatter, ProgressPort& progress);

  std::vector<EditStep> steps_;
  size_t applied_ = 0;           // steps_[0 .. applied_) are done, the rest undone
  std::optional<size_t> clean_ = 0;  // applied_ when the document was saved or loaded
};

}  // namespace kemx
