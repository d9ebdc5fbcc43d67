#pragma once
// Merges records of the private clipboard formats into a list window's document:
// visited links and global history take URL, title and time from any record,
// cookies are filed among the cookies of the same domain and path.
#include "formats/row_formatter.h"
#include "edit/edit_order.h"
#include "document/list_document.h"
#include "shell/messages.h"
#include "shell/progress.h"

namespace kemx {

inline constexpr uint32_t kMaxCookiesPerLocation = 40;

struct PasteResult {
  bool changed = false;  // records were added or changed: the window is modified
  Messages messages;
};

// `clipboardBlock` is the data of the kind's format as another program may
// have left it: every read is bounded by its real size. Added and changed
// records get SelectedBit. A cache window takes nothing.
PasteResult PasteRecords(ListDocument& document, ByteSpan clipboardBlock, const EditOrder& order,
                         const RowFormatter& formatter, ProgressPort& progress);

}  // namespace kemx
