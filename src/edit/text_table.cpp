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
  std::array<std::string, kMaxColumns> cells;
  for (size_t row = 0; row < rows_; ++row) {
    if (!Written(row)) continue;
    ++recordCount_;
    CellTexts(row, cells);
    for (int n = 0; n < columnCount_; ++n) widths_[n] = std::max(widths_[n], cells[n].size());
  }
  for (int n = 0; n < columnCount_; ++n) lineWidth_ += ++widths_[n];
}

void TextTable::CellTexts(size_t row, std::array<std::string, kMaxColumns>& cells) const {
  formatter_.ColumnTexts(image_, index_[row] & OffsetMask, std::span(cells).first(static_cast<size_t>(columnCount_)));
}

template <typename Cell>
void TextTable::AppendLine(std::string& out, Cell cell, std::array<size_t, kMaxColumns>& starts) const {
  const size_t lineStart = out.size();
  size_t columnStart = 0;
  size_t lineEnd = 0;
  out.append(lineWidth_, ' ');
  for (int n = 0; n < columnCount_; ++n) {
    const std::string_view text = cell(n);
    const size_t textStart = table_.align[n] == kAlignRight ? columnStart + widths_[n] - 1 - text.size() : columnStart;
    std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(lineStart + textStart));
    starts[n] = textStart;
    lineEnd = textStart + text.size();
    columnStart += widths_[n];
  }
  out.resize(lineStart + lineEnd);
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
  std::array<std::string, kMaxColumns> cells;
  for (size_t row = 0; row < rows_; ++row) {
    if (!Written(row)) continue;
    CellTexts(row, cells);
    const size_t lineStart = out.size();
    AppendLine(out, [&](int n) { return std::string_view(cells[n]); }, starts);
    for (int n = 0; cellSpans && n < columnCount_; ++n) {
      const std::string& text = cells[n];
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
