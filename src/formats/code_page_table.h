#pragma once
// A UTF-8 to code page table: little-endian words, a 4-byte header (code
// page number, two-byte flag, 0), range entries (first, last, offset of the
// output bytes) ascending and closed by an end mark, then the output bytes.
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

class CodePageTable {
 public:
  struct Range {
    uint16_t first;
    uint16_t last;
    uint16_t offset;
  };

  // Nothing when the bytes are not a well-formed table: shorter than the
  // header and end mark, an entry list that does not end where the first
  // output bytes begin, ranges out of order, or output bytes outside the data.
  static std::optional<CodePageTable> Parse(ByteSpan bytes);

  uint16_t CodePage() const { return codePage_; }
  bool TwoBytes() const { return twoBytes_; }
  size_t RangeCount() const { return ranges_.size(); }
  const std::vector<Range>& Ranges() const { return ranges_; }

  // The output for a code point, found by bisection: a byte, or with a
  // two-byte table a 16-bit pair; '?' where the code page has no character.
  uint16_t Lookup(uint16_t codePoint) const;

 private:
  CodePageTable(std::vector<uint8_t> bytes, uint16_t codePage, bool twoBytes, std::vector<Range> ranges)
      : bytes_(std::move(bytes)), codePage_(codePage), twoBytes_(twoBytes), ranges_(std::move(ranges)) {}

  std::vector<uint8_t> bytes_;
  uint16_t codePage_;
  bool twoBytes_;
  std::vector<Range> ranges_;  // the searchable ranges, without the end mark
};

}  // namespace kemx
