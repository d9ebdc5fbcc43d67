#include "formats/row_formatters.h"

#include "formats/kind_traits.h"

namespace kemx {

std::unique_ptr<RowFormatter> MakeRowFormatter(DocKind kind, const FormatContext& context,
                                               HistoryLayout historyLayout) {
  return TraitsOf(kind).makeFormatter(context, historyLayout);
}

}  // namespace kemx
