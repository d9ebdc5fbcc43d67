#include "formats/cookies/cookie_image_order.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "formats/byte_compare.h"
#include "formats/cookies/cookie_formatter.h"

namespace kemx {

void OrderCookieRecordsByLocation(std::vector<uint8_t>& image, std::span<const uint32_t> recordOffsets) {
  if (recordOffsets.size() < 2) return;
  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan bytes(image);
  std::vector<std::string> locations;
  locations.reserve(recordOffsets.size());
  for (const uint32_t offset : recordOffsets) {
    std::optional<ComparisonText> comparison = formatter.Comparison(bytes, offset);
    locations.push_back(comparison ? std::move(comparison->location) : std::string());
  }
  std::vector<size_t> order(recordOffsets.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return CompareBytes(locations[a], locations[b]) < 0; });

  const size_t first = recordOffsets.front();
  std::vector<uint8_t> ordered(image.begin(), image.begin() + first);
  ordered.reserve(image.size());
  for (const size_t record : order) {
    const size_t begin = recordOffsets[record];
    const size_t end = record + 1 < recordOffsets.size() ? recordOffsets[record + 1] : image.size();
    ordered.insert(ordered.end(), image.begin() + begin, image.begin() + end);
  }
  image = std::move(ordered);
}

}  // namespace kemx
