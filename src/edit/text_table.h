#pragma once
// The plain-text table of copy and save as text: the header line of column
// titles (code page 932) and one line per record, columns padded with blanks
// to the widest text plus one, lines ended by CR LF, the last column never
// padded. No records give no text at all, not even the header.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/kind_tables.h"
#include "formats/row_formatter.h"
#include "document/record_index.h"
#include "shell/text_sink.h"

namespace kemx {

// Where a record's cell that holds bytes beyond ASCII lies in the table: the
// clipboard's plain text decodes each such cell on its own.
struct TableCellSpan {
  size_t offset = 0;
  size_t length = 0;
  bool converted = false;  // the formatter converted it from UTF-8
};

// The records in index order; with `selectedOnly` those whose SelectedBit is
// set. A cell the formatter has no text for is empty. The column widths are
// found when the table is made, in a first pass over the sizes of the
// records' cells; the cells' texts are made once, as the lines are written.
class TextTable {
 public:
  // `workers`: the threads that make the cells (0: as many as the machine has).
  TextTable(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
            bool selectedOnly, unsigned workers = 0);

  // At least the size of the whole table.
  size_t SizeBound() const { return recordCount_ == 0 ? 0 : (recordCount_ + 1) * (lineWidth_ + 2); }
  // Lines gathered into pieces of some 64 KB; false when the sink refused one. With `cells`, also
  // notes the cells beyond ASCII, counting offsets from the table's start.
  bool WriteTo(TextSink& sink, std::vector<TableCellSpan>* cells = nullptr) const;

 private:
  bool Written(size_t row) const { return !selectedOnly_ || (index_[row] & SelectedBit) != 0; }
  // Appends one line to `out`; `cell(n)` gives the text of 0-based column n.
  // `starts` receives where each cell's text starts in the line.
  template <typename Cell>
  void AppendLine(std::string& out, Cell cell, std::array<size_t, kMaxColumns>& starts) const;

  const RowFormatter& formatter_;
  ByteSpan image_;
  const RecordIndex& index_;
  bool selectedOnly_;
  const KindTable& table_;
  int columnCount_;
  size_t rows_;
  unsigned workers_;
  size_t recordCount_ = 0;
  std::array<size_t, kMaxColumns> widths_{};
  size_t lineWidth_ = 0;
};

// The whole table as one text (for the clipboard), with `cells` as WriteTo notes them.
std::string BuildTextTable(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                           bool selectedOnly, std::vector<TableCellSpan>* cells = nullptr);

}  // namespace kemx
