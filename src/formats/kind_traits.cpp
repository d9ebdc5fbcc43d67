#include "formats/kind_traits.h"

#include <array>

#include "formats/cache/cache_traits.h"
#include "formats/cookies/cookie_traits.h"
#include "formats/global_history/global_history_traits.h"
#include "formats/visited_links/visited_links_traits.h"

namespace kemx {
namespace {

// In the order of DocKind's values.
constexpr std::array<const KindTraits*, 4> kTraits{&kVisitedLinksTraits, &kGlobalHistoryTraits, &kCookieTraits,
                                                    &kCacheTraits};

}  // namespace

const KindTraits& TraitsOf(DocKind kind) { return *kTraits[static_cast<int>(kind)]; }

std::optional<DocKind> DocKindFromFileName(std::string_view name) {
  for (DocKind kind : kAllDocKinds)
    if (TraitsOf(kind).isFileName(name)) return kind;
  return std::nullopt;
}

}  // namespace kemx
