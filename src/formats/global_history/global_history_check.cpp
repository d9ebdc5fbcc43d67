#include "formats/global_history/global_history_check.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "shell/byte_search.h"

namespace kemx {
namespace {

bool IsDigit(uint8_t byte) { return byte >= '0' && byte <= '9'; }

// Offset of the first byte of [begin, end) that is not a decimal digit, or end.
size_t SkipDigits(const uint8_t* data, size_t begin, size_t end) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighs = 0x8080808080808080;
    while (end - begin >= 8) {
      uint64_t word;
      std::memcpy(&word, data + begin, 8);
      // Digits become 0..9; the top bit of a byte ends up set exactly when it was no digit.
      const uint64_t value = word ^ (0x30 * kOnes);
      const uint64_t nonDigits = (((value & ~kHighs) + 0x76 * kOnes) | value) & kHighs;
      if (nonDigits) return begin + (std::countr_zero(nonDigits) >> 3);
      begin += 8;
    }
  }
  while (begin < end && IsDigit(data[begin])) ++begin;
  return begin;
}

}  // namespace

void GlobalHistoryCheck::EndLine(size_t lineFeed) {
  ++lines_;
  lineInRecord_ = lineInRecord_ + 1 == linesPerRecord_ ? 0 : lineInRecord_ + 1;
  position_ = lineFeed + 1;
  lineStart_ = position_;
  if (keepEnds_ && lineInRecord_ == 0) recordStarts_.push_back(static_cast<uint32_t>(position_));
}

// The time line takes digits only (none is a time of 0); the fourth line an
// optional "-" and at least one digit.
bool GlobalHistoryCheck::WalkNumberLine(size_t available) {
  const uint8_t* data = file_.data();
  const bool signedLine = lineInRecord_ == 3;
  if (signedLine && position_ == lineStart_ && data[position_] == '-') ++position_;
  position_ = SkipDigits(data, position_, available);
  if (position_ == available) return true;  // the digits may go on in bytes not read yet
  const bool noDigits = signedLine && position_ == lineStart_ + (data[lineStart_] == '-' ? 1 : 0);
  if (data[position_] != '\n' || noDigits) {
    ended_ = true;
    stop_ = position_;
    return false;
  }
  EndLine(position_);
  return true;
}

// A text line ends at its line feed, and the walk at a refused byte before
// it: both are found in one search. A refused byte in a time line ends the
// walk there as a non-digit.
void GlobalHistoryCheck::Advance(size_t available) {
  const uint8_t* data = file_.data();
  const size_t size = file_.size();
  available = std::min(available, size);
  while (!ended_ && position_ < available) {
    if (lineInRecord_ >= 2) {
      if (!WalkNumberLine(available)) return;
      continue;
    }
    const size_t found = FindAnyOf<'\n', 0x1A, 0x00>(data, position_, available);
    if (found < available && data[found] != '\n') {
      ended_ = true;
      readError_ = true;
      stop_ = found;
      return;
    }
    if (found == available) {
      if (available < size) return;  // the line goes on in bytes not read yet
      position_ = size;
      return;
    }
    EndLine(found);
  }
}

RecordCheckOutcome GlobalHistoryCheck::Outcome() const {
  RecordCheckOutcome outcome;
  outcome.count = lines_ / linesPerRecord_;
  outcome.historyLayout = layout_;
  if (outcome.count == 0)
    outcome.noLines = true;
  else if (readError_ || outcome.count * linesPerRecord_ != lines_)
    outcome.errorOffset = static_cast<uint32_t>(StopOffset());
  return outcome;
}

}  // namespace kemx
