#include "formats/row_formatters.h"

#include "formats/cache/cache_formatter.h"
#include "formats/cookies/cookie_formatter.h"
#include "formats/global_history/global_history_formatter.h"
#include "formats/visited_links/visited_links_formatter.h"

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
