#include "export/iso_time.h"

#include <array>
#include <cstring>
#include <iterator>

#include <fmt/format.h>

namespace kemx {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  int64_t year;
  int month, day;
};

CivilDate CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// A number of exactly `digits` digits at `at`, advancing past it.
std::optional<int> Digits(std::string_view text, size_t& at, size_t digits) {
  if (text.size() - at < digits) return std::nullopt;
  int value = 0;
  for (size_t end = at + digits; at < end; ++at) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    value = value * 10 + (text[at] - '0');
  }
  return value;
}

bool Take(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// `digits` decimal digits of `value` at `out`.
void WriteDigits(char* out, int64_t value, int digits) {
  for (int at = digits - 1; at >= 0; --at, value /= 10) out[at] = static_cast<char>('0' + value % 10);
}

// The date of one day since 1970, "YYYY-MM-DD"; a year beyond four digits
// takes at most 20 bytes with its sign.
struct KeptDate {
  int64_t day;
  uint8_t size;
  char text[32];
};

KeptDate DateOf(int64_t day) {
  const CivilDate date = CivilFromDays(day);
  KeptDate kept{day, 0, {}};
  if (date.year < 0 || date.year > 9999) {  // rare enough for the formatter
    kept.size = static_cast<uint8_t>(fmt::format_to_n(kept.text, 20, "{:04}", date.year).size);
  } else {
    WriteDigits(kept.text, date.year, 4);
    kept.size = 4;
  }
  char* monthAndDay = kept.text + kept.size;
  monthAndDay[0] = '-';
  WriteDigits(monthAndDay + 1, date.month, 2);
  monthAndDay[3] = '-';
  WriteDigits(monthAndDay + 4, date.day, 2);
  kept.size += 6;
  return kept;
}

// Each slot starts with a day of another slot (slot n holds days n modulo
// eight), so it gives no date before one is kept in it.
constexpr std::array<KeptDate, 8> NoKeptDates() {
  std::array<KeptDate, 8> dates{};
  for (size_t slot = 0; slot < dates.size(); ++slot) dates[slot].day = static_cast<int64_t>(slot) + 1;
  return dates;
}

}  // namespace

void AppendIsoTime(std::string& out, int64_t seconds) {
  int64_t days = seconds / kSecondsPerDay;
  int64_t secondOfDay = seconds % kSecondsPerDay;
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
    --days;
  }
  // An export writes one or more times a record (a cookie's expiry and last
  // use fall on days far apart), and each of them moves on by few days from
  // record to record: the dates of recent days are kept, a slot per day.
  thread_local constinit std::array<KeptDate, 8> kept = NoKeptDates();
  KeptDate& date = kept[static_cast<uint64_t>(days) % kept.size()];
  if (date.day != days) date = DateOf(days);
  // Made whole in place and appended once.
  char text[sizeof date.text + 10];
  std::memcpy(text, date.text, sizeof date.text);
  char* timeOfDay = text + date.size;
  timeOfDay[0] = 'T';
  WriteDigits(timeOfDay + 1, secondOfDay / 3600, 2);
  timeOfDay[3] = ':';
  WriteDigits(timeOfDay + 4, secondOfDay / 60 % 60, 2);
  timeOfDay[6] = ':';
  WriteDigits(timeOfDay + 7, secondOfDay % 60, 2);
  timeOfDay[9] = 'Z';
  out.append(text, date.size + 10u);
}

std::optional<ParsedTime> ParseIsoTime(std::string_view text) {
  size_t at = 0;
  const std::optional<int> year = Digits(text, at, 4);
  if (!year || !Take(text, at, '-')) return std::nullopt;
  const std::optional<int> month = Digits(text, at, 2);
  if (!month || *month < 1 || *month > 12 || !Take(text, at, '-')) return std::nullopt;
  const std::optional<int> day = Digits(text, at, 2);
  if (!day || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  ParsedTime parsed{DaysFromCivil(*year, *month, *day) * kSecondsPerDay, true};
  if (Take(text, at, 'T')) {
    const std::optional<int> hour = Digits(text, at, 2);
    if (!hour || *hour > 23 || !Take(text, at, ':')) return std::nullopt;
    const std::optional<int> minute = Digits(text, at, 2);
    if (!minute || *minute > 59) return std::nullopt;
    std::optional<int> second = 0;
    if (Take(text, at, ':')) second = Digits(text, at, 2);
    if (!second || *second > 59) return std::nullopt;
    parsed.seconds += *hour * 3600 + *minute * 60 + *second;
    parsed.dateOnly = false;
  }
  Take(text, at, 'Z');
  if (at != text.size()) return std::nullopt;
  return parsed;
}

}  // namespace kemx
