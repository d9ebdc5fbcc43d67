#include "formats/cache/viewable_type.h"

#include <algorithm>
#include <array>

#include "formats/cache/file_signature.h"

namespace kemx {
namespace {

// Pages, pictures, PDF and plain text: what a viewer shows.
constexpr std::array<std::string_view, 8> kViewableTypes{"HTM", "GIF", "JPG", "JPE", "PNG", "BMP", "PDF", "TXT"};

}  // namespace

std::optional<std::string_view> ViewableType(std::string_view extension, ByteSpan head) {
  const std::optional<std::string_view> type = ConfirmedFileType(extension, head);
  if (!type || std::find(kViewableTypes.begin(), kViewableTypes.end(), *type) == kViewableTypes.end()) return std::nullopt;
  return type;
}

}  // namespace kemx
