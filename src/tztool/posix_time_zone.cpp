#include "tztool/posix_time_zone.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace kemx {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kDefaultChangeTime = 2 * 3600;
constexpr std::string_view kDefaultRules = ",M3.2.0,M11.1.0";
constexpr std::array<int, 13> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A change rule as written: Mm.w.d, Jn (1-based, Feb 29 never counted) or n (0-based).
struct PosixChange {
  enum class Kind { MonthWeekDay, Julian, ZeroBased } kind = Kind::MonthWeekDay;
  int month = 0, week = 0, weekday = 0, day = 0;
  int64_t time = kDefaultChangeTime;  // seconds after midnight, may lie outside the day
};

class PosixRuleParser {
 public:
  explicit PosixRuleParser(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }
  bool Take(char c) {
    if (AtEnd() || text_[position_] != c) return false;
    ++position_;
    return true;
  }
  bool NextStartsOffset() const {
    return !AtEnd() && (IsDigit(text_[position_]) || text_[position_] == '+' || text_[position_] == '-');
  }

  bool Name() {
    size_t length = 0;
    if (Take('<')) {
      while (!AtEnd() && text_[position_] != '>') {
        const char c = text_[position_];
        if (!IsDigit(c) && !IsAlpha(c) && c != '+' && c != '-') return false;
        ++position_;
        ++length;
      }
      return Take('>') && length >= 3;
    }
    while (!AtEnd() && IsAlpha(text_[position_])) {
      ++position_;
      ++length;
    }
    return length >= 3;
  }

  // [+-]hh[:mm[:ss]] in seconds, hours at most `maxHours`.
  std::optional<int64_t> SignedTime(int maxHours) {
    int64_t sign = 1;
    if (Take('-'))
      sign = -1;
    else
      Take('+');
    const std::optional<int> hours = Number(3, maxHours);
    if (!hours) return std::nullopt;
    int64_t seconds = int64_t{*hours} * 3600;
    for (int64_t unit : {60, 1}) {
      if (!Take(':')) break;
      const std::optional<int> part = Number(2, 59);
      if (!part) return std::nullopt;
      seconds += *part * unit;
    }
    return sign * seconds;
  }

  std::optional<PosixChange> Change() {
    PosixChange change;
    if (Take('M')) {
      const std::optional<int> month = Number(2, 12);
      const std::optional<int> week = month && Take('.') ? Number(1, 5) : std::nullopt;
      const std::optional<int> weekday = week && Take('.') ? Number(1, 6) : std::nullopt;
      if (!weekday || *month < 1 || *week < 1) return std::nullopt;
      change.month = *month;
      change.week = *week;
      change.weekday = *weekday;
    } else {
      change.kind = Take('J') ? PosixChange::Kind::Julian : PosixChange::Kind::ZeroBased;
      const std::optional<int> day = Number(3, 365);
      if (!day || (change.kind == PosixChange::Kind::Julian && *day < 1)) return std::nullopt;
      change.day = *day;
    }
    if (Take('/')) {
      const std::optional<int64_t> time = SignedTime(167);
      if (!time) return std::nullopt;
      change.time = *time;
    }
    return change;
  }

 private:
  // One to `maxDigits` decimal digits, at most `maxValue`.
  std::optional<int> Number(int maxDigits, int maxValue) {
    int value = 0, digits = 0;
    while (!AtEnd() && IsDigit(text_[position_]) && digits < maxDigits) {
      value = value * 10 + (text_[position_] - '0');
      ++position_;
      ++digits;
    }
    if (digits == 0 || value > maxValue || (!AtEnd() && IsDigit(text_[position_]))) return std::nullopt;
    return value;
  }

  std::string_view text_;
  size_t position_ = 0;
};

ChangeDate FixedDate(int64_t yearDay, int64_t timeOfDay) {
  ChangeDate date;
  date.year = 1;  // any year but 0 marks a fixed date
  int month = 0;
  while (month < 11 && yearDay >= kDaysBefore[month + 1]) ++month;
  date.month = static_cast<uint16_t>(month + 1);
  date.day = static_cast<uint16_t>(yearDay - kDaysBefore[month] + 1);
  date.hour = static_cast<uint16_t>(timeOfDay / 3600);
  date.minute = static_cast<uint16_t>(timeOfDay / 60 % 60);
  return date;
}

// The record holds a time of day from 0:00 to 23:59, so a change time outside
// the day moves the change by whole days: a weekday rule onto another weekday
// (close to, not always the same as, the POSIX day), a fixed date onto another
// date of the same year. A fixed-date record counts days as KEMX's display
// does, without Feb 29 (the Jn form exactly); the 0-based n form is taken as
// in a common year, so in leap years its changes after February fall a day late.
ChangeDate ToChangeDate(const PosixChange& change) {
  const int64_t dayShift = FloorDiv(change.time, kSecondsPerDay);
  const int64_t timeOfDay = change.time - dayShift * kSecondsPerDay;
  if (change.kind != PosixChange::Kind::MonthWeekDay) {
    const int64_t yearDay = (change.kind == PosixChange::Kind::Julian ? change.day - 1 : change.day) + dayShift;
    return FixedDate(std::clamp<int64_t>(yearDay, 0, 364), timeOfDay);
  }
  ChangeDate date;
  date.month = static_cast<uint16_t>(change.month);
  date.day = static_cast<uint16_t>(change.week);
  date.weekday = static_cast<uint16_t>(((change.weekday + dayShift) % 7 + 7) % 7);
  date.hour = static_cast<uint16_t>(timeOfDay / 3600);
  date.minute = static_cast<uint16_t>(timeOfDay / 60 % 60);
  return date;
}

bool ParseRules(PosixRuleParser& parser, WindowsTimeZone& zone) {
  if (!parser.Take(',')) return false;
  const std::optional<PosixChange> start = parser.Change();
  if (!start || !parser.Take(',')) return false;
  const std::optional<PosixChange> end = parser.Change();
  if (!end || !parser.AtEnd()) return false;
  zone.daylightDate = ToChangeDate(*start);
  zone.standardDate = ToChangeDate(*end);
  return true;
}

}  // namespace

std::optional<WindowsTimeZone> ParsePosixTimeZone(std::string_view rule) {
  PosixRuleParser parser(rule);
  if (!parser.Name()) return std::nullopt;
  const std::optional<int64_t> standardOffset = parser.SignedTime(24);
  if (!standardOffset) return std::nullopt;

  // The POSIX offset is what is added to local time to get UTC: the sign of the Windows bias.
  WindowsTimeZone zone;
  zone.bias = static_cast<int32_t>(*standardOffset / 60);
  if (parser.AtEnd()) return zone;

  if (!parser.Name()) return std::nullopt;
  int64_t daylightOffset = *standardOffset - 3600;
  if (parser.NextStartsOffset()) {
    const std::optional<int64_t> offset = parser.SignedTime(24);
    if (!offset) return std::nullopt;
    daylightOffset = *offset;
  }
  zone.daylightBias = static_cast<int32_t>(daylightOffset / 60) - zone.bias;

  if (parser.AtEnd()) {
    PosixRuleParser defaults(kDefaultRules);
    ParseRules(defaults, zone);
    return zone;
  }
  if (!ParseRules(parser, zone)) return std::nullopt;
  return zone;
}

}  // namespace kemx
