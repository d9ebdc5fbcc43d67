#pragma once
// The row formatter of each document kind.
#include <memory>

#include "formats/format_context.h"
#include "formats/global_history/history_layout.h"
#include "formats/row_formatter.h"
#include "shell/doc_kind.h"

namespace kemx {

// The formatter keeps a reference to `context`, which must outlive it.
// `historyLayout` counts for a global history only. Nothing for a kind
// without a formatter yet.
std::unique_ptr<RowFormatter> MakeRowFormatter(DocKind kind, const FormatContext& context,
                                               HistoryLayout historyLayout = HistoryLayout::ThreeLines);

}  // namespace kemx
