#pragma once
// Removes the selected records of a list window's document in memory.
#include <cstdint>
#include <functional>
#include <optional>

#include "formats/row_formatter.h"
#include "edit/edit_order.h"
#include "document/list_document.h"
#include "shell/messages.h"
#include "shell/progress.h"

namespace kemx {

inline constexpr const char* kDeleteInterrupted = "削除が中断されました。";

struct DeleteResult {
  bool deleted = false;       // records were removed: the window is modified
  uint32_t focusRecord = 0;   // the row that holds the focus now (recordCount: the last one)
  Messages messages;
};

// Called for each removed record in file order, before anything moves, with
// the offset just past it (cache windows delete the cached file, the edit
// history keeps the bytes).
using RemovedRecordHandler = std::function<void(uint32_t recordOffset, uint32_t recordEnd)>;

// `focusRow` is the row that holds the focus. The records are compacted in one
// pass in file order; a sorted window is put into file order first and sorted
// back afterwards. An interrupted or failed sort into file order deletes nothing.
DeleteResult DeleteSelectedRecords(ListDocument& document, uint32_t focusRow, const EditOrder& order,
                                   const RowFormatter& formatter, ProgressPort& progress,
                                   const RemovedRecordHandler& onRemoved = {});

// Where the view stands after a deletion: the focus record shown at the same
// screen row where possible.
struct ViewAfterDelete {
  int32_t topRow = 0;
  int32_t focusRowOffset = 0;
  int32_t maxTopRow = 0;
};
ViewAfterDelete PlaceViewAfterDelete(uint32_t focusRecord, uint32_t recordCount, int32_t focusRowOffset,
                                     int32_t visibleRows);

}  // namespace kemx
