#pragma once
// Puts the records of a converted cookie image in ascending order of their
// location texts (request 33), stably, and rebuilds the image in that order.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kemx {

// `recordOffsets` holds the start of every record, in image order; the last
// record ends where the image ends. `locations` holds each record's location
// text, as the formatter's comparison text gives it.
void OrderCookieRecordsByLocation(std::vector<uint8_t>& image, std::span<const uint32_t> recordOffsets,
                                  std::span<const std::string_view> locations);

}  // namespace kemx
