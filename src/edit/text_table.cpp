#include "edit/text_table.h"

#include <algorithm>

#include "shell/date_time.h"
#include "shell/string_text_sink.h"

namespace kemx {

TextTable::TextTable(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                     bool selectedOnly)
    : formatter_(formatter),
      image_(image),
      index_(index),
      selectedOnly_(selectedOnly),
      table_(KindTableOf(formatter.Kind())),
      columnCount_(formatter.ColumnCount()),
      rows_(std::min<size_t>(count, index.size())) {
  for (int n = 0; n < columnCount_; ++n) widths_[n] = table_.titles[n].size();
  const LibraryZoneHours zoneHours;  // a date a row: each hour asked of the library once
  // The widths from the cells' sizes: a formatter that can finds those without making the texts,
  // which are made once, as the lines are written.
  std::array<std::string, kMaxColumns> texts;
  std::array<size_t, kMaxColumns> sizes{};
  const auto columns = static_cast<size_t>(columnCount_);
  for (size_t row = 0; row < rows_; ++row) {
    if (!Written(row)) continue;
    ++recordCount_;
    formatter_.ColumnTextSizes(image_, index_[row] & OffsetMask, std::span(texts).first(columns),
                               std::span(sizes).first(columns));
    for (int n = 0; n < columnCount_; ++n) widths_[n] = std::max(widths_[n], sizes[n]);
  }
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
  // Lines are gathered up to this size before they go to the sink.
  constexpr size_t kFlushSize = 64 * 1024;
  std::string out;
  std::array<size_t, kMaxColumns> starts{};
  AppendLine(out, [&](int n) { return table_.titles[n]; }, starts);
  size_t lineOffset = out.size();
  const LibraryZoneHours zoneHours;
  std::array<std::string, kMaxColumns> texts;
  std::array<std::string_view, kMaxColumns> cells;
  const auto columns = static_cast<size_t>(columnCount_);
  for (size_t row = 0; row < rows_; ++row) {
    if (!Written(row)) continue;
    formatter_.ColumnCells(image_, index_[row] & OffsetMask, std::span(texts).first(columns),
                           std::span(cells).first(columns));
    const size_t lineStart = out.size();
    AppendLine(out, [&](int n) { return cells[n]; }, starts);
    for (int n = 0; cellSpans && n < columnCount_; ++n) {
      const std::string_view text = cells[n];
      if (std::none_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; })) continue;
      cellSpans->push_back({lineOffset + starts[n], text.size(), formatter_.ConvertsColumn(n + 1)});
    }
    lineOffset += out.size() - lineStart;
    if (out.size() >= kFlushSize) {
      if (!sink.Write(out)) return false;
      out.clear();
    }
  }
  return sink.Write(out);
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
