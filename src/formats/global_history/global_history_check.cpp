#include "formats/global_history/global_history_check.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "shell/byte_search.h"
#include "shell/ordered_blocks.h"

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

void GlobalHistoryCheck::AdvanceToEnd(unsigned workers) {
  // A part is walked in a few milliseconds: smaller ones would cost more in threads than they save.
  constexpr size_t kLeastPart = size_t{1} << 20;
  const uint8_t* data = file_.data();
  const size_t size = file_.size();
  const size_t nominalParts = std::min<size_t>(size / kLeastPart, 64);
  if (workers == 0) workers = WorkersFor(nominalParts);
  if (position_ != 0 || ended_ || nominalParts < 2 || workers < 2) {
    Advance(size);  // one thread: the parts' count of line feeds would be a pass more
    return;
  }
  // Parts start after a line feed, so that each holds whole lines (but for the file's last).
  std::vector<size_t> cuts{0};
  for (size_t part = 1; part < nominalParts; ++part) {
    const size_t lineFeed = FindAnyOf<'\n'>(data, std::max(size / nominalParts * part, cuts.back()), size);
    if (lineFeed + 1 >= size) break;
    cuts.push_back(lineFeed + 1);
  }
  cuts.push_back(size);
  const size_t parts = cuts.size() - 1;

  // Up to the walk's first stop every line feed ends a line, so the line feeds before a part give
  // its first line's place in a record; after a stop nothing is joined.
  std::vector<uint32_t> firstLines(parts);
  uint64_t linesBefore = 0;
  size_t counted = 0;
  MakeBlocksInOrder<size_t>(
      parts, 1, workers, [] { return 0; },
      [&](int, size_t part, size_t, size_t& lineFeeds) { lineFeeds = CountOf<'\n'>(data, cuts[part], cuts[part + 1]); },
      [&](size_t lineFeeds) {
        firstLines[counted++] = static_cast<uint32_t>(linesBefore % linesPerRecord_);
        linesBefore += lineFeeds;
        return true;
      });
  MakeBlocksInOrder<std::optional<GlobalHistoryCheck>>(
      parts, 1, workers, [] { return 0; },
      [&](int, size_t part, size_t, std::optional<GlobalHistoryCheck>& walk) {
        walk = GlobalHistoryCheck(file_, layout_, keepEnds_, cuts[part], firstLines[part]);
        walk->Advance(cuts[part + 1]);
      },
      [&](const std::optional<GlobalHistoryCheck>& walk) {
        Join(*walk);
        return true;
      });
}

void GlobalHistoryCheck::Join(const GlobalHistoryCheck& part) {
  if (ended_) return;
  lines_ += part.lines_;
  lineInRecord_ = part.lineInRecord_;
  position_ = part.position_;
  lineStart_ = part.lineStart_;
  ended_ = part.ended_;
  readError_ = part.readError_;
  stop_ = part.stop_;
  recordStarts_.insert(recordStarts_.end(), part.recordStarts_.begin(), part.recordStarts_.end());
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
