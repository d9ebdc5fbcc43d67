#pragma once
// The one code that knows how a record of a kind's FileImage is laid out.
// Answers are owned values; "nothing" (nullopt) differs from an empty text.
// A formatter reads only its one record, never past the image, and never
// changes it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/byte_reader.h"
#include "shell/doc_kind.h"

namespace kemx {

struct ComparisonText {  // request 33: two whole byte strings, zero bytes included
  std::string location;
  std::string name;
};

struct DetailField {  // a field the record details show beyond the columns
  std::string_view title;  // code page 932, as the column titles
  std::string text;
};

class RowFormatter {
 public:
  virtual ~RowFormatter() = default;

  virtual DocKind Kind() const = 0;
  int ColumnCount() const { return ColumnCountOf(Kind()); }

  // Requests 1..N: the text of a column (1-based); nothing for other numbers.
  virtual std::optional<std::string> ColumnText(ByteSpan image, uint32_t recordOffset, int column) const = 0;

  // Every column's text of one record (`texts` has a place for each), as
  // ColumnText gives them, empty where it gives none: a table of all the
  // cells reads each record once where its kind overrides this.
  virtual void ColumnTexts(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts) const {
    for (size_t n = 0; n < texts.size(); ++n)
      texts[n] = ColumnText(image, recordOffset, static_cast<int>(n) + 1).value_or(std::string());
  }

  // The texts ColumnTexts gives as views (`cells` has a place for each
  // column): of the image where a text is a run of its bytes, else of the
  // text made in `texts`, so that a table copies each cell once.
  virtual void ColumnCells(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts,
                           std::span<std::string_view> cells) const {
    ColumnTexts(image, recordOffset, texts);
    for (size_t n = 0; n < cells.size(); ++n) cells[n] = texts[n];
  }

  // The sizes of the texts ColumnTexts gives (`sizes` has a place for each
  // column), as a table measures its columns: a kind that overrides this
  // finds them without making the texts; by default they are made in `texts`.
  virtual void ColumnTextSizes(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts,
                               std::span<size_t> sizes) const {
    ColumnTexts(image, recordOffset, texts);
    for (size_t n = 0; n < sizes.size(); ++n) sizes[n] = texts[n].size();
  }

  // The texts ColumnText gives that are one run of the image's bytes, as
  // views into it (`views` has a place for each column), so that a search
  // reads them without a copy; nothing for a text that is made (a date, a
  // converted text) and for every column of a kind that does not override this.
  virtual void ColumnViews(ByteSpan image, uint32_t recordOffset,
                           std::span<std::optional<std::string_view>> views) const {
    std::fill(views.begin(), views.end(), std::nullopt);
  }

  // Requests 0x80 + n: whether column n sorts by a number, and that number.
  virtual bool HasNumericKey(int column) const = 0;
  virtual std::optional<uint64_t> NumericKey(ByteSpan image, uint32_t recordOffset, int column) const = 0;

  // The time a date column's text is made from (seconds since 1970, UTC);
  // nothing for other columns.
  virtual std::optional<int64_t> ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const {
    return std::nullopt;
  }

  // Request 0: the record's length in bytes (cookies and cache only).
  virtual std::optional<uint32_t> RecordLength(ByteSpan image, uint32_t recordOffset) const { return std::nullopt; }

  // Whether the text of column n went through the UTF-8 conversion: then it
  // holds the code page's bytes, not the record's.
  virtual bool ConvertsColumn(int column) const { return false; }

  // Request 32: the record in the kind's clipboard form.
  virtual std::optional<std::string> ClipboardForm(ByteSpan image, uint32_t recordOffset) const = 0;

  // Request 33: location text and cookie name (cookies only).
  virtual std::optional<ComparisonText> Comparison(ByteSpan image, uint32_t recordOffset) const {
    return std::nullopt;
  }

  // The lines of a record of a text kind (a global history: 3 or 4); 0 for the tagged kinds.
  virtual int LinesPerRecord() const { return 0; }

  // What the record's clipboard form has no room for, carried after the
  // records of the block (the fourth line of a four-line global history).
  virtual std::optional<std::string> ClipboardAppendix(ByteSpan image, uint32_t recordOffset) const {
    return std::nullopt;
  }

  // Fields that no column shows, listed after the columns in the record details.
  virtual std::vector<DetailField> FieldsBeyondColumns(ByteSpan image, uint32_t recordOffset) const { return {}; }
};

}  // namespace kemx
