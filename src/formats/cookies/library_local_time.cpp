#include "formats/cookies/library_local_time.h"

#include <ctime>

namespace kemx {
namespace {

inline constexpr int64_t kHour = 3600;
// Every zone's offset lies within 16 hours of UTC: a wall-clock time can only
// be read as a moment within 16 hours of itself.
inline constexpr int64_t kZoneReach = 16 * kHour;

std::optional<long> OffsetAt(int64_t time) {
  const auto value = static_cast<std::time_t>(time);
  std::tm fields{};
  if (!localtime_r(&value, &fields)) return std::nullopt;
  return fields.tm_gmtoff;
}

}  // namespace

int64_t LibraryLocalTime::Compose(int64_t time) {
  lastComposed_ = time;
  const auto utc = static_cast<std::time_t>(time);
  std::tm fields{};
  if (!gmtime_r(&utc, &fields)) return time;
  fields.tm_isdst = -1;
  const std::time_t local = std::mktime(&fields);
  return local == static_cast<std::time_t>(-1) ? time : int64_t{local};
}

// Regular when the hour's start and end compose an hour apart and the zone
// has one offset, that of the composed start, over every moment the hour's
// wall-clock times could be read as: then each of them has one reading, the
// library's whatever its previous call. No zone changes its offset twice
// within the 33 hours looked at, so the same offset at both ends and in the
// middle is one offset throughout.
LibraryLocalTime::Hour LibraryLocalTime::Probe(uint32_t hour) {
  Hour probed;
  probed.number = hour;
  probed.known = true;
  const int64_t start = int64_t{hour} * kHour;
  probed.start = Compose(start);
  if (Compose(start + kHour - 1) != probed.start + kHour - 1) return probed;
  const long offset = static_cast<long>(start - probed.start);
  probed.regular = OffsetAt(probed.start) == offset && OffsetAt(start - kZoneReach) == offset &&
                   OffsetAt(start + kHour + kZoneReach) == offset;
  return probed;
}

int64_t LibraryLocalTime::Of(uint32_t time) {
  const uint32_t number = time / kHour;
  Hour& hour = hours_[number % hours_.size()];
  if (!hour.known || hour.number != number) hour = Probe(number);
  const std::optional<int64_t> before = previous_;
  previous_ = time;
  if (hour.regular) return hour.start + time % kHour;
  // Where a wall-clock time occurs twice, the library takes the reading
  // nearest its previous call's offset: the time asked before is composed
  // again first, as when every time made its own call.
  if (before && lastComposed_ != before) Compose(*before);
  return Compose(time);
}

}  // namespace kemx
