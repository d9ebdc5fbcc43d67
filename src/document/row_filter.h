#pragma once
// Which rows a find bar leaves shown: a text found in the cells (ASCII letters
// without regard to case) and a time range on the date columns. The texts
// compared are those the list shows; the matching rule is written down in
// the design notes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/list_document.h"
#include "formats/row_formatter.h"
#include "shell/date_time.h"

namespace kemx {

struct RowFilterCriteria {
  std::string needle;  // UTF-8, as typed; empty: every text matches
  int column = 0;      // 1-based; 0: any column
  // Local times as the cells show them (ShownClockTime); both ends belong to the range.
  std::optional<int64_t> from;
  std::optional<int64_t> to;

  bool Active() const { return !needle.empty() || from || to; }
};

// How the list turns a cell's bytes into characters.
struct CellReading {
  std::string codePage = "932";  // the display font's
  bool unicodeDisplay = false;   // UTF-8 cells the formatter left unconverted show as Unicode
  DateDisplay dates;             // the formatter's
};

class RowFilter {
 public:
  RowFilter(RowFilterCriteria criteria, CellReading reading);

  const RowFilterCriteria& Criteria() const { return criteria_; }

  bool Matches(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) const;
  // Rows 0 .. count - 1 of `index` that match, ascending.
  std::vector<uint32_t> MatchingRows(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index,
                                     uint32_t count) const;

 private:
  bool TextMatches(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) const;
  bool CellMatches(std::string_view cell, bool converted) const;
  bool InTimeRange(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) const;

  RowFilterCriteria criteria_;
  CellReading reading_;
  std::string foldedNeedle_;                    // the UTF-8 needle, ASCII letters in lower case
  std::optional<std::string> codePageNeedle_;   // the needle in the code page, folded where one byte is a character
  std::vector<bool> codePageFolds_;             // which bytes of codePageNeedle_ fold
  std::array<bool, 256> leadBytes_{};
  bool anyLeadBytes_ = false;
  bool asciiNeedle_ = true;
  bool fitsDigitText_ = false;  // a date or number text could hold the needle
};

}  // namespace kemx
