#pragma once
// The row formatter of each document kind.
#include <memory>

#include "formats/format_context.h"
#include "formats/row_formatter.h"
#include "shell/doc_kind.h"

namespace kemx {

// The formatter keeps a reference to `context`, which must outlive it.
// Nothing for a kind without a formatter yet.
std::unique_ptr<RowFormatter> MakeRowFormatter(DocKind kind, const FormatContext& context);

}  // namespace kemx
