#include "edit/text_table.h"

#include <algorithm>
#include <array>

#include "docs/kind_tables.h"

namespace kemx {
namespace {

class TableLines {
 public:
  TableLines(const KindTable& table, int columnCount, const std::array<size_t, kMaxColumns>& widths)
      : table_(table), columnCount_(columnCount), widths_(widths) {
    for (int n = 0; n < columnCount_; ++n) lineWidth_ += widths_[n];
  }

  size_t LineWidth() const { return lineWidth_; }

  // `cell(n)` gives the text of 0-based column n.
  template <typename Cell>
  void Append(std::string& out, Cell cell) const {
    const size_t lineStart = out.size();
    size_t columnStart = 0;
    size_t lineEnd = 0;
    out.append(lineWidth_, ' ');
    for (int n = 0; n < columnCount_; ++n) {
      const std::string_view text = cell(n);
      const size_t textStart =
          table_.align[n] == kAlignRight ? columnStart + widths_[n] - 1 - text.size() : columnStart;
      std::copy(text.begin(), text.end(), out.begin() + lineStart + textStart);
      lineEnd = textStart + text.size();
      columnStart += widths_[n];
    }
    out.resize(lineStart + lineEnd);
    out += "\r\n";
  }

 private:
  const KindTable& table_;
  int columnCount_;
  const std::array<size_t, kMaxColumns>& widths_;
  size_t lineWidth_ = 0;
};

}  // namespace

std::string BuildTextTable(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                           bool selectedOnly) {
  const KindTable& table = KindTableOf(formatter.Kind());
  const int columnCount = formatter.ColumnCount();
  const size_t rows = std::min<size_t>(count, index.size());
  auto written = [&](size_t row) { return !selectedOnly || (index[row] & SelectedBit) != 0; };
  auto cellText = [&](size_t row, int n) {
    return formatter.ColumnText(image, index[row] & OffsetMask, n + 1).value_or(std::string());
  };

  std::array<size_t, kMaxColumns> widths{};
  for (int n = 0; n < columnCount; ++n) widths[n] = table.titles[n].size();
  size_t recordCount = 0;
  for (size_t row = 0; row < rows; ++row) {
    if (!written(row)) continue;
    ++recordCount;
    for (int n = 0; n < columnCount; ++n) widths[n] = std::max(widths[n], cellText(row, n).size());
  }
  if (recordCount == 0) return {};
  for (int n = 0; n < columnCount; ++n) ++widths[n];

  const TableLines lines(table, columnCount, widths);
  std::string out;
  out.reserve((recordCount + 1) * (lines.LineWidth() + 2));
  lines.Append(out, [&](int n) { return table.titles[n]; });
  std::array<std::string, kMaxColumns> cells;
  for (size_t row = 0; row < rows; ++row) {
    if (!written(row)) continue;
    for (int n = 0; n < columnCount; ++n) cells[n] = cellText(row, n);
    lines.Append(out, [&](int n) { return std::string_view(cells[n]); });
  }
  return out;
}

}  // namespace kemx
