#include "shell/date_time.h"

#include <array>
#include <ctime>
#include <optional>
#include <utility>

namespace kemx {
namespace {

constexpr int kSectionAbsentMonth = 17;  // DSMON when section "TZ" is absent
constexpr int kMinutesPerDay = 1440;
constexpr int64_t kSecondsPerDay = 86400;
// Days before each month (and before the month after December) in a year of 365 days.
constexpr std::array<int, 13> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

struct Breakdown {
  int second = 0, minute = 0, hour = 0;
  int monthDay = 0;
  int month = 0;  // 0 to 11
  int year = 0;   // years since 1900
  int yearDay = 0;
};

int Mod7(int64_t value) {
  const int rest = static_cast<int>(value % 7);
  return rest < 0 ? rest + 7 : rest;
}

constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2;
  const int64_t era = year / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The first second after the year 10000: later times are not shown, so that
// no year overflows (the browser writes 9999-12-31 as "never").
constexpr int64_t kEndOfTime = DaysFromCivil(10001, 1, 1) * kSecondsPerDay;

// The calendar fields of one day since 1970.
struct DayFields {
  int64_t day = 0;
  int monthDay = 0;
  int month = 0;  // 0 to 11
  int year = 0;   // years since 1900
  int yearDay = 0;
};

DayFields DayFieldsOf(int64_t days) {
  const int64_t shifted = days + 719468;
  const int64_t era = shifted / 146097;
  const int64_t dayOfEra = shifted - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // 0 = March
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const int64_t year = yearOfEra + era * 400 + (month <= 2);
  return {days, static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1), month - 1,
          static_cast<int>(year - 1900), static_cast<int>(days - DaysFromCivil(year, 1, 1))};
}

// Each slot starts with a day of another slot (slot n holds days n modulo
// eight), so it gives no fields before a day is kept in it.
constexpr std::array<DayFields, 8> NoKeptDays() {
  std::array<DayFields, 8> days{};
  for (size_t slot = 0; slot < days.size(); ++slot) days[slot].day = static_cast<int64_t>(slot) + 1;
  return days;
}

// Calendar fields of a count of seconds since 1970 in UTC; nothing before 1970.
std::optional<Breakdown> UtcBreakdown(int64_t time) {
  if (time < 0) return std::nullopt;
  const int64_t days = time / kSecondsPerDay;
  const int64_t seconds = time % kSecondsPerDay;
  // A list or an export asks about row after row of times a few days apart:
  // the fields of recent days are kept, a slot per day.
  thread_local constinit std::array<DayFields, 8> kept = NoKeptDays();
  DayFields& day = kept[static_cast<uint64_t>(days) % kept.size()];
  if (day.day != days) day = DayFieldsOf(days);

  Breakdown result;
  result.second = static_cast<int>(seconds % 60);
  result.minute = static_cast<int>(seconds / 60 % 60);
  result.hour = static_cast<int>(seconds / 3600);
  result.monthDay = day.monthDay;
  result.month = day.month;
  result.year = day.year;
  result.yearDay = day.yearDay;
  return result;
}

constexpr int64_t kSecondsPerHour = 3600;

thread_local LibraryZoneHours* activeZoneHours = nullptr;

bool operator==(const Breakdown& a, const Breakdown& b) {
  return a.second == b.second && a.minute == b.minute && a.hour == b.hour && a.monthDay == b.monthDay &&
         a.month == b.month && a.year == b.year && a.yearDay == b.yearDay;
}

// The library's reading of `time` and the offset it took; nothing where it fails.
std::optional<std::pair<Breakdown, int64_t>> LibraryReading(int64_t time) {
  const std::time_t value = time;
  std::tm fields{};
  if (localtime_r(&value, &fields) == nullptr) return std::nullopt;
  return std::pair{Breakdown{fields.tm_sec, fields.tm_min, fields.tm_hour, fields.tm_mday, fields.tm_mon,
                             fields.tm_year, fields.tm_yday},
                   int64_t{fields.tm_gmtoff}};
}

std::optional<Breakdown> LibraryLocalBreakdown(int64_t time) {
  if (activeZoneHours && time >= 0) {
    const LibraryZoneHours::Hour& hour = activeZoneHours->Of(time / kSecondsPerHour);
    if (hour.regular) return UtcBreakdown(time + hour.offset);  // nothing before 1970, as below
  }
  const auto reading = LibraryReading(time);
  if (!reading || reading->first.year < 70) return std::nullopt;
  return reading->first;
}

// The weekday of a day of the year, 0 = Sunday; 1970-01-01 is a Thursday.
int WeekdayOf(int year, int yearDay) {
  return Mod7(365 * static_cast<int64_t>(year) + (year - 1) / 4 + yearDay - 25563);
}

// The 0-based day of the year on which `rule` changes; the rule's month must be 0 to 11.
int64_t RuleDay(const TimeZoneRule& rule, int year) {
  const int month = rule.month;
  int64_t day;
  if (rule.week == 0)
    day = kDaysBefore[month] + rule.day - 1;
  else if (rule.week >= 5)
    day = kDaysBefore[month + 1] - 1;
  else
    day = kDaysBefore[month] + 7 * rule.week - 1;
  if (year % 4 == 0 && day > 58) ++day;
  // Back to the rule's weekday in at most six steps, so that a weekday outside 0 to 6 cannot hang.
  if (rule.week != 0) day -= Mod7(WeekdayOf(year, static_cast<int>(day)) - rule.weekday);
  return day;
}

std::optional<Breakdown> TwoRuleBreakdown(const NormalizedTimeZone& zone, int64_t time) {
  const std::optional<Breakdown> outer = UtcBreakdown(time - zone.outerBias);
  if (!outer) return std::nullopt;
  const int month = outer->month;
  if (month < zone.first.month || month > zone.second.month) return outer;
  if (month > zone.first.month && month < zone.second.month) return UtcBreakdown(time - zone.innerBias);

  // A change month: both changes are read on the outer-bias clock.
  const bool firstChange = month == zone.first.month;
  const TimeZoneRule& rule = firstChange ? zone.first : zone.second;
  const int64_t changeMinute = RuleDay(rule, outer->year) * kMinutesPerDay + rule.timeOfDay;
  const int64_t nowMinute = int64_t{outer->yearDay} * kMinutesPerDay + outer->hour * 60 + outer->minute;
  const bool inner = firstChange ? nowMinute >= changeMinute : nowMinute <= changeMinute;
  return inner ? UtcBreakdown(time - zone.innerBias) : outer;
}

std::optional<Breakdown> LocalBreakdown(const NormalizedTimeZone& zone, int64_t time) {
  switch (zone.timeZoneMode) {
    case 1:
      return UtcBreakdown(time - zone.outerBias);
    case 2:
      return TwoRuleBreakdown(zone, time);
    default:
      return LibraryLocalBreakdown(time);
  }
}

TimeZoneRule MakeRule(int month, int day, int week, int weekday, int timeOfDay) {
  return {static_cast<int16_t>(month), static_cast<int16_t>(day), static_cast<int16_t>(week),
          static_cast<int16_t>(weekday), static_cast<int16_t>(timeOfDay)};
}

// The profile value is a 16-bit number and 10000 is taken off in 16 bits.
int32_t BiasSeconds(int value) {
  const auto minutes = static_cast<int16_t>(static_cast<uint16_t>(value) - 10000);
  return int32_t{minutes} * 60;
}

}  // namespace

LibraryZoneHours::LibraryZoneHours() : outer_(activeZoneHours) { activeZoneHours = this; }

LibraryZoneHours::~LibraryZoneHours() { activeZoneHours = outer_; }

const LibraryZoneHours::Hour& LibraryZoneHours::Of(int64_t number) {
  Hour& hour = hours_[static_cast<size_t>(number) % hours_.size()];
  if (hour.number == number) return hour;
  hour = Hour{number};
  const int64_t start = number * kSecondsPerHour;
  const int64_t last = start + kSecondsPerHour - 1;
  const auto first = LibraryReading(start);
  const auto end = LibraryReading(last);
  if (!first || !end || first->second != end->second) return hour;
  const std::optional<Breakdown> firstShifted = UtcBreakdown(start + first->second);
  const std::optional<Breakdown> endShifted = UtcBreakdown(last + first->second);
  hour.regular = firstShifted == first->first && endShifted == end->first;
  hour.offset = first->second;
  return hour;
}

NormalizedTimeZone NormalizeTimeZone(const TimeZoneSettings& settings) {
  NormalizedTimeZone zone;
  zone.first = MakeRule(settings.sdMon, settings.sdMday, settings.sdWeek, settings.sdWday, settings.sdTod);
  zone.second = MakeRule(settings.dsMon, settings.dsMday, settings.dsWeek, settings.dsWday, settings.dsTod);
  zone.outerBias = BiasSeconds(settings.utcStdBias);
  zone.innerBias = BiasSeconds(settings.utcDstBias);

  const int16_t standardMonth = zone.second.month;
  if (standardMonth == kSectionAbsentMonth) {
    zone.timeZoneMode = 0;
  } else if (standardMonth == 0) {
    zone.timeZoneMode = 1;
  } else if (standardMonth < 13) {
    zone.timeZoneMode = 2;
    --zone.first.month;
    --zone.second.month;
  } else {
    zone.timeZoneMode = 0;
  }

  if (zone.second.month < zone.first.month) {
    std::swap(zone.first, zone.second);
    std::swap(zone.outerBias, zone.innerBias);
  }
  return zone;
}

void FormatDateTimeInto(const DateDisplay& display, int64_t time, std::string& text) {
  text.clear();
  if (time <= 0 || time >= kEndOfTime) return;
  const std::optional<Breakdown> local = LocalBreakdown(display.zone, time);
  if (!local) return;

  int hour = local->hour;
  const char* suffix = "";
  if (display.timeForm == 1) {
    suffix = hour < 12 ? " AM" : " PM";
    if (hour > 12) hour -= 12;
    if (hour == 0) hour = 12;
  }

  // The three date numbers in the chosen order; the year has its own digits.
  struct DateNumber {
    int value;
    bool isYear;
  };
  const DateNumber month{local->month + 1, false};
  const DateNumber day{local->monthDay, false};
  const DateNumber year{local->year + 1900, true};
  std::array<DateNumber, 3> date{month, day, year};
  if (display.dateForm == 1) date = {day, month, year};
  if (display.dateForm == 2) date = {year, month, day};

  // Two digits a number (of a year its last two, or all its digits), written into a buffer of
  // the longest text without a format string (a text table or an export makes one or two of
  // these a row). A time shown east of UTC may reach the year 10000, no further.
  char digits[kMaxDateTimeText];
  size_t length = 0;
  const auto twoDigits = [&](int value) {
    digits[length++] = static_cast<char>('0' + value / 10);
    digits[length++] = static_cast<char>('0' + value % 10);
  };
  const auto yearDigits = [&](int value) {
    if (display.yearDigits == 4) {
      if (value >= 10000) digits[length++] = static_cast<char>('0' + value / 10000);
      twoDigits(value / 100 % 100);
    }
    twoDigits(value % 100);
  };
  const auto separator = [&](char c) {
    if (c != '\0') digits[length++] = c;
  };
  for (size_t i = 0; i < date.size(); ++i) {
    if (i > 0) separator(display.dateSeparator);
    if (date[i].isYear)
      yearDigits(date[i].value);
    else
      twoDigits(date[i].value);
  }
  digits[length++] = ' ';
  digits[length++] = ' ';
  twoDigits(hour);
  separator(display.timeSeparator);
  twoDigits(local->minute);
  separator(display.timeSeparator);
  twoDigits(local->second);
  for (const char* rest = suffix; *rest != '\0'; ++rest) digits[length++] = *rest;
  text.assign(digits, length);
}

namespace {

// The first second of the year 10000, the first shown with a fifth digit.
constexpr int64_t kYear10000 = DaysFromCivil(10000, 1, 1) * kSecondsPerDay;

// Whether `time` is shown and in the year 10000 or later, where its local
// clock time is known without its calendar fields: nothing where it is not.
std::optional<std::pair<bool, bool>> ShownWithoutFields(const NormalizedTimeZone& zone, int64_t time) {
  const auto ofClock = [](int64_t clock) { return std::pair{clock >= 0, clock >= kYear10000}; };
  switch (zone.timeZoneMode) {
    case 1:
      return ofClock(time - zone.outerBias);
    case 2: {
      // Either bias may be in force; the outer one's clock must be shown in any case.
      const auto outer = ofClock(time - zone.outerBias);
      if (outer != ofClock(time - zone.innerBias)) return std::nullopt;
      return outer;
    }
    default: {
      if (!activeZoneHours) return std::nullopt;
      const LibraryZoneHours::Hour& hour = activeZoneHours->Of(time / kSecondsPerHour);
      if (!hour.regular) return std::nullopt;
      return ofClock(time + hour.offset);
    }
  }
}

}  // namespace

size_t DateTimeTextSize(const DateDisplay& display, int64_t time) {
  if (time <= 0 || time >= kEndOfTime) return 0;
  std::optional<std::pair<bool, bool>> shown = ShownWithoutFields(display.zone, time);
  if (!shown) {
    const std::optional<Breakdown> local = LocalBreakdown(display.zone, time);
    shown = {local.has_value(), local && local->year + 1900 >= 10000};
  }
  if (!shown->first) return 0;
  // Six numbers of two digits, a four-digit year two more and a fifth digit
  // from the year 10000; two blanks; the separators that are not '\0'; the suffix.
  size_t size = 6 * 2 + 2;
  if (display.yearDigits == 4) size += shown->second ? 3 : 2;
  if (display.dateSeparator != '\0') size += 2;
  if (display.timeSeparator != '\0') size += 2;
  if (display.timeForm == 1) size += 3;
  return size;
}

std::string FormatDateTime(const DateDisplay& display, int64_t time) {
  std::string text;
  FormatDateTimeInto(display, time, text);
  return text;
}

std::optional<int64_t> ShownClockTime(const DateDisplay& display, int64_t time) {
  if (time <= 0 || time >= kEndOfTime) return std::nullopt;
  const std::optional<Breakdown> local = LocalBreakdown(display.zone, time);
  if (!local) return std::nullopt;
  return DaysFromCivil(local->year + 1900, local->month + 1, local->monthDay) * kSecondsPerDay +
         local->hour * 3600 + local->minute * 60 + local->second;
}

}  // namespace kemx
