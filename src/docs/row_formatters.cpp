#include "docs/row_formatters.h"

#include "docs/cache_formatter.h"
#include "docs/cookie_formatter.h"
#include "docs/global_history_formatter.h"
#include "docs/visited_links_formatter.h"

namespace kemx {

std::unique_ptr<RowFormatter> MakeRowFormatter(DocKind kind, const FormatContext& context) {
  switch (kind) {
    case DocKind::VL:
      return std::make_unique<VisitedLinksFormatter>(context);
    case DocKind::GH:
      return std::make_unique<GlobalHistoryFormatter>(context);
    case DocKind::Co:
      return std::make_unique<CookieFormatter>(context);
    case DocKind::Ca:
      return std::make_unique<CacheFormatter>(context);
  }
  return nullptr;
}

}  // namespace kemx
