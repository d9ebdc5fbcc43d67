#include "formats/cookies/cookie_image_order.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "formats/cookies/text_sort_order.h"

namespace kemx {

void OrderCookieRecordsByLocation(std::vector<uint8_t>& image, std::span<const uint32_t> recordOffsets,
                                  std::span<const std::string_view> locations) {
  const size_t count = recordOffsets.size();
  if (count < 2) return;
  // A file repeats its locations: only the distinct ones are sorted (letters as
  // lower case, as everywhere), and the records are then placed by
  // their location's rank in one stable counting pass.
  std::unordered_map<std::string_view, uint32_t> distinctIndex;
  distinctIndex.reserve(count);
  std::vector<std::string_view> distinct;
  std::vector<uint32_t> locationOf(count);
  for (size_t record = 0; record < count; ++record) {
    const auto [found, added] = distinctIndex.try_emplace(locations[record], static_cast<uint32_t>(distinct.size()));
    if (added) distinct.push_back(locations[record]);
    locationOf[record] = found->second;
  }
  const std::vector<uint32_t> byText = TextSortOrder(distinct);
  std::vector<uint32_t> rankOf(distinct.size());
  for (uint32_t rank = 0; rank < byText.size(); ++rank) rankOf[byText[rank]] = rank;

  // The bytes of each rank's records, then where each rank starts: every
  // record is then copied once, in image order, straight to its place.
  const auto recordEnd = [&](size_t record) { return record + 1 < count ? recordOffsets[record + 1] : image.size(); };
  std::vector<size_t> rankStart(distinct.size() + 1, 0);
  bool ordered = true;
  for (size_t record = 0; record < count; ++record) {
    rankStart[rankOf[locationOf[record]] + 1] += recordEnd(record) - recordOffsets[record];
    ordered = ordered && (record == 0 || rankOf[locationOf[record - 1]] <= rankOf[locationOf[record]]);
  }
  if (ordered) return;
  rankStart[0] = recordOffsets.front();
  std::partial_sum(rankStart.begin(), rankStart.end(), rankStart.begin());

  // One byte more than the records take: the loader ends the image with a
  // zero byte, which would otherwise copy it whole once more.
  std::vector<uint8_t> rebuilt;
  rebuilt.reserve(image.size() + 1);
  rebuilt.resize(image.size());
  std::memcpy(rebuilt.data(), image.data(), recordOffsets.front());
  for (size_t record = 0; record < count; ++record) {
    const size_t begin = recordOffsets[record];
    const size_t size = recordEnd(record) - begin;
    size_t& place = rankStart[rankOf[locationOf[record]]];
    std::memcpy(rebuilt.data() + place, image.data() + begin, size);
    place += size;
  }
  image = std::move(rebuilt);
}

}  // namespace kemx
