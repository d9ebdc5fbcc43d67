#include "edit/text_table.h"

#include <algorithm>

#include "shell/date_time.h"
#include "shell/ordered_blocks.h"
#include "shell/string_text_sink.h"

namespace kemx {
namespace {

// Rows a block, made on one worker: its lines are some 100 to 500 KB (as an export's blocks).
constexpr size_t kRowsPerBlock = 1024;

// What a worker keeps from row to row: the texts the cells are made in, and the library's
// readings of local hours (a date a row: each hour asked of the library once a worker).
struct RowState {
  LibraryZoneHours zoneHours;
  std::array<std::string, kMaxColumns> texts;
};

}  // namespace

TextTable::TextTable(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                     bool selectedOnly, unsigned workers)
    : formatter_(formatter),
      image_(image),
      index_(index),
      selectedOnly_(selectedOnly),
      table_(KindTableOf(formatter.Kind())),
      columnCount_(formatter.ColumnCount()),
      rows_(std::min<size_t>(count, index.size())),
      workers_(workers) {
  for (int n = 0; n < columnCount_; ++n) widths_[n] = table_.titles[n].size();
  // The widths from the cells' sizes: a formatter that can finds those without making the texts,
  // which are made once, as the lines are written.
  struct Widths {
    size_t records = 0;
    std::array<size_t, kMaxColumns> widths{};
  };
  const auto columns = static_cast<size_t>(columnCount_);
  MakeBlocksInOrder<Widths>(
      rows_, kRowsPerBlock, workers_, [] { return RowState(); },
      [&](RowState& state, size_t first, size_t end, Widths& block) {
        block = {};
        std::array<size_t, kMaxColumns> sizes{};
        for (size_t row = first; row < end; ++row) {
          if (!Written(row)) continue;
          ++block.records;
          formatter_.ColumnTextSizes(image_, index_[row] & OffsetMask, std::span(state.texts).first(columns),
                                     std::span(sizes).first(columns));
          for (size_t n = 0; n < columns; ++n) block.widths[n] = std::max(block.widths[n], sizes[n]);
        }
      },
      [&](const Widths& block) {
        recordCount_ += block.records;
        for (size_t n = 0; n < columns; ++n) widths_[n] = std::max(widths_[n], block.widths[n]);
        return true;
      });
  for (int n = 0; n < columnCount_; ++n) lineWidth_ += ++widths_[n];
}

template <typename Cell>
void TextTable::AppendLine(std::string& out, Cell cell, std::array<size_t, kMaxColumns>& starts) const {
  // Each text ends before the next column starts: blanks up to a text's start, then the text,
  // so that the line ends with its last text.
  const size_t lineStart = out.size();
  size_t columnStart = 0;
  for (int n = 0; n < columnCount_; ++n) {
    const std::string_view text = cell(n);
    const size_t textStart = table_.align[n] == kAlignRight ? columnStart + widths_[n] - 1 - text.size() : columnStart;
    out.append(lineStart + textStart - out.size(), ' ');
    out += text;
    starts[n] = textStart;
    columnStart += widths_[n];
  }
  out += "\r\n";
}

bool TextTable::WriteTo(TextSink& sink, std::vector<TableCellSpan>* cellSpans) const {
  if (recordCount_ == 0) return true;
  std::string header;
  std::array<size_t, kMaxColumns> starts{};
  AppendLine(header, [&](int n) { return table_.titles[n]; }, starts);
  if (!sink.Write(header)) return false;
  // A block's cell spans count from its own start until it is handed over.
  struct Lines {
    std::string text;
    std::vector<TableCellSpan> cells;
  };
  size_t blockOffset = header.size();
  const auto columns = static_cast<size_t>(columnCount_);
  return MakeBlocksInOrder<Lines>(
      rows_, kRowsPerBlock, workers_, [] { return RowState(); },
      [&](RowState& state, size_t first, size_t end, Lines& block) {
        block.text.clear();
        block.cells.clear();
        std::array<std::string_view, kMaxColumns> cells;
        std::array<size_t, kMaxColumns> cellStarts{};
        for (size_t row = first; row < end; ++row) {
          if (!Written(row)) continue;
          formatter_.ColumnCells(image_, index_[row] & OffsetMask, std::span(state.texts).first(columns),
                                 std::span(cells).first(columns));
          const size_t lineStart = block.text.size();
          AppendLine(block.text, [&](int n) { return cells[n]; }, cellStarts);
          for (size_t n = 0; cellSpans && n < columns; ++n) {
            const std::string_view text = cells[n];
            if (std::none_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; })) continue;
            block.cells.push_back({lineStart + cellStarts[n], text.size(),
                                   formatter_.ConvertsColumn(static_cast<int>(n) + 1)});
          }
        }
      },
      [&](const Lines& block) {
        for (TableCellSpan cell : block.cells) {
          cell.offset += blockOffset;
          cellSpans->push_back(cell);
        }
        blockOffset += block.text.size();
        return block.text.empty() || sink.Write(block.text);
      });
}

std::string BuildTextTable(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                           bool selectedOnly, std::vector<TableCellSpan>* cells) {
  const TextTable table(formatter, image, index, count, selectedOnly);
  std::string text;
  text.reserve(table.SizeBound());
  StringTextSink sink(text);
  table.WriteTo(sink, cells);
  return text;
}

}  // namespace kemx
