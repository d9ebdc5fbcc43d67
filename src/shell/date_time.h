#pragma once
// Date and time display: UTC seconds shown as local time with the rules that
// the time zone tool left in section "TZ", in the chosen order and clock.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kemx {

// Section "TZ" as read (every key an integer; defaults mean "section absent").
struct TimeZoneSettings {
  int sdMon = 0, sdMday = 0, sdWeek = 0, sdWday = 0, sdTod = 0;
  int dsMon = 17, dsMday = 0, dsWeek = 0, dsWday = 0, dsTod = 0;
  int utcStdBias = 10000, utcDstBias = 10000;
};

struct TimeZoneRule {
  int16_t month = 0;  // 0-based after normalisation in mode 2
  int16_t day = 0;
  int16_t week = 0;
  int16_t weekday = 0;
  int16_t timeOfDay = 0;  // minutes after midnight
};

// The rules after normalisation: `first` is the change that comes earlier in
// the calendar year; local time is UTC minus the bias in force.
struct NormalizedTimeZone {
  TimeZoneRule first, second;
  int32_t outerBias = 0;  // seconds, before the first and after the second change
  int32_t innerBias = 0;  // seconds, between the two changes
  int timeZoneMode = 0;   // 0 library local time, 1 fixed offset, 2 two rules
};

NormalizedTimeZone NormalizeTimeZone(const TimeZoneSettings& settings);

struct DateDisplay {
  int dateForm = 0;  // 0 month/day/year, 1 day/month/year, 2 year/month/day
  int timeForm = 0;  // 0 24-hour clock, 1 12-hour clock with " AM"/" PM"
  int yearDigits = 2;  // 2 or 4; every other value shows two
  char dateSeparator = '/';
  char timeSeparator = ':';
  NormalizedTimeZone zone;
};

// The text of a time, or an empty text for 0, negative values and times that
// would convert to before 1970 or after the year 10000. At most 24 bytes.
inline constexpr size_t kMaxDateTimeText = 24;
std::string FormatDateTime(const DateDisplay& display, int64_t time);
// The same text into `text`, which keeps its memory (for a text made per row).
void FormatDateTimeInto(const DateDisplay& display, int64_t time, std::string& text);

// The size of the text FormatDateTime gives, found without making it.
size_t DateTimeTextSize(const DateDisplay& display, int64_t time);

// While one is alive, the times this thread shows in the library's local time
// (no section "TZ") are read through it: the library is asked about an hour
// once, at its first and last second, and where both answers are the hour's
// start plus one offset, every second of it is read as that offset says, which
// is the library's own answer (no zone changes its offset or counts a leap
// second and undoes it within one hour). A text table or an export of many
// rows keeps one; the library's zone must not change while it is alive.
class LibraryZoneHours {
 public:
  LibraryZoneHours();
  ~LibraryZoneHours();
  LibraryZoneHours(const LibraryZoneHours&) = delete;
  LibraryZoneHours& operator=(const LibraryZoneHours&) = delete;

  struct Hour {
    int64_t number = -1;
    bool regular = false;  // one offset all through it
    int64_t offset = 0;    // seconds east of UTC
  };
  // The hour `number` (counted from 1970), asked about when first met.
  const Hour& Of(int64_t number);

 private:
  std::array<Hour, 1024> hours_{};  // by hour number, the latest one of each slot
  LibraryZoneHours* outer_;
};

// The local date and time FormatDateTime shows for `time`, counted in seconds
// from 1970-01-01 00:00 as if it were UTC; nothing where it shows no text.
std::optional<int64_t> ShownClockTime(const DateDisplay& display, int64_t time);

}  // namespace kemx
