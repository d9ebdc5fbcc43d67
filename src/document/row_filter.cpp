#include "document/row_filter.h"

#include <algorithm>
#include <span>

#include "formats/kind_tables.h"
#include "shell/ascii_case.h"
#include "shell/byte_search.h"
#include "shell/code_page_encoder.h"
#include "shell/utf8_text.h"

namespace kemx {
namespace {

// Anywhere in `text`, ASCII case folded; right for UTF-8, whose sequences
// hold no ASCII bytes, and for single-byte code pages.
bool FoldedFind(std::string_view text, std::string_view foldedNeedle) {
  const size_t n = foldedNeedle.size();
  if (n > text.size()) return false;
  const char first = foldedNeedle[0];
  // For a letter, setting bit 5 folds a byte onto it only from its own upper case.
  const char mask = first >= 'a' && first <= 'z' ? 0x20 : 0;
  const char* data = text.data();
  const size_t last = text.size() - n;
  for (size_t i = 0; i <= last; ++i) {
    if ((data[i] | mask) != first) continue;
    size_t j = 1;
    while (j < n && AsciiLower(data[i + j]) == foldedNeedle[j]) ++j;
    if (j == n) return true;
  }
  return false;
}

}  // namespace

RowFilter::RowFilter(RowFilterCriteria criteria, CellReading reading)
    : criteria_(std::move(criteria)), reading_(std::move(reading)) {
  const std::string& needle = criteria_.needle;
  foldedNeedle_ = AsciiLowered(needle);
  asciiNeedle_ = IsAscii(needle);
  leadBytes_ = LeadBytesOf(reading_.codePage);
  anyLeadBytes_ = std::find(leadBytes_.begin(), leadBytes_.end(), true) != leadBytes_.end();
  codePageNeedle_ = EncodeToCodePage(reading_.codePage, needle);
  if (codePageNeedle_) {
    // Only a byte that is a character of its own folds: a trail byte that looks like a letter stays.
    std::string& bytes = *codePageNeedle_;
    codePageFolds_.assign(bytes.size(), false);
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (leadBytes_[static_cast<unsigned char>(bytes[i])]) {
        ++i;
        continue;
      }
      bytes[i] = AsciiLower(bytes[i]);
      codePageFolds_[i] = true;
    }
  }
  const DateDisplay& dates = reading_.dates;
  fitsDigitText_ = std::all_of(needle.begin(), needle.end(), [&dates](char c) {
    const char lower = AsciiLower(c);
    return (c >= '0' && c <= '9') || c == ' ' || c == dates.dateSeparator || c == dates.timeSeparator ||
           (dates.timeForm == 1 && (lower == 'a' || lower == 'p' || lower == 'm'));
  });
}

bool RowFilter::Matches(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) const {
  return TextMatches(formatter, image, recordOffset) && InTimeRange(formatter, image, recordOffset);
}

std::vector<uint32_t> RowFilter::MatchingRows(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index,
                                              uint32_t count) const {
  std::vector<uint32_t> rows;
  for (uint32_t row = 0; row < count; ++row)
    if (Matches(formatter, image, index[row] & OffsetMask)) rows.push_back(row);
  return rows;
}

bool RowFilter::TextMatches(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) const {
  if (criteria_.needle.empty()) return true;
  const KindTable& table = KindTableOf(formatter.Kind());
  const int first = criteria_.column == 0 ? 1 : criteria_.column;
  const int last = criteria_.column == 0 ? formatter.ColumnCount() : criteria_.column;
  std::array<std::optional<std::string_view>, kMaxColumns> views;
  formatter.ColumnViews(image, recordOffset, std::span(views).first(formatter.ColumnCount()));
  for (int column = first; column <= last; ++column) {
    const bool converted = formatter.ConvertsColumn(column);
    if (const std::optional<std::string_view>& view = views[column - 1]) {
      if (CellMatches(*view, converted)) return true;
      continue;
    }
    // Dates and numbers are made only when their few characters could hold the needle.
    if (table.contents[column - 1] != ColumnContent::Text && !fitsDigitText_) continue;
    const std::optional<std::string> text = formatter.ColumnText(image, recordOffset, column);
    if (text && CellMatches(*text, converted)) return true;
  }
  return false;
}

bool RowFilter::CellMatches(std::string_view cell, bool converted) const {
  if (!asciiNeedle_) {
    if (CellIsUnicode(cell, converted, reading_.unicodeDisplay)) return FoldedFind(cell, foldedNeedle_);
  } else {
    // The bytes must hold the needle in any reading; a two-byte code page asks more.
    if (!FoldedFind(cell, foldedNeedle_)) return false;
    if (!anyLeadBytes_ || CellIsUnicode(cell, converted, reading_.unicodeDisplay)) return true;
  }
  if (!codePageNeedle_) return false;
  // A match starts where a character starts: never at the trail byte of a two-byte character.
  const std::string& needle = *codePageNeedle_;
  const size_t n = needle.size();
  for (size_t i = 0; i + n <= cell.size(); i += leadBytes_[static_cast<unsigned char>(cell[i])] ? 2 : 1) {
    size_t j = 0;
    while (j < n && (codePageFolds_[j] ? AsciiLower(cell[i + j]) : cell[i + j]) == needle[j]) ++j;
    if (j == n) return true;
  }
  return false;
}

bool RowFilter::InTimeRange(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) const {
  if (!criteria_.from && !criteria_.to) return true;
  const KindTable& table = KindTableOf(formatter.Kind());
  for (int column = 1; column <= formatter.ColumnCount(); ++column) {
    if (table.contents[column - 1] != ColumnContent::Time) continue;
    const std::optional<int64_t> time = formatter.ColumnTime(image, recordOffset, column);
    const std::optional<int64_t> shown = time ? ShownClockTime(reading_.dates, *time) : std::nullopt;
    if (shown && (!criteria_.from || *shown >= *criteria_.from) && (!criteria_.to || *shown <= *criteria_.to))
      return true;
  }
  return false;
}

}  // namespace kemx
