#pragma once
// Seconds since 1970 as ISO 8601 UTC ("2003-01-01T00:00:00Z"), without the
// C library's time zone and locale: an export writes one per time field.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kemx {

void AppendIsoTime(std::string& out, int64_t seconds);

struct ParsedTime {
  int64_t seconds = 0;
  bool dateOnly = false;  // no time of day was given
};

// "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", each with an
// optional "Z", read as UTC; nothing for another text or a field out of range.
std::optional<ParsedTime> ParseIsoTime(std::string_view text);

}  // namespace kemx
