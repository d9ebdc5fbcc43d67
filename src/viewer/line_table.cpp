/*
 * Lays text out as wrapped lines and maps an offset back to its line.
 */
#include "viewer/line_table.h"

#include <algorithm>

#include "viewer/fit_line.h"

namespace kemx {

int LineTable::LineOf(size_t offset) const {
  // The extra end entry is left out of the search, so an offset at or past the end gives the last
  // line.
  const auto lineStarts = starts.begin() + static_cast<ptrdiff_t>(shown.size());
  const auto after = std::upper_bound(starts.begin(), lineStarts, offset);
  return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

LineTable LayOutLines(const LineMeasure& measure, std::string_view text, int wrapWidth) {
  LineTable table;
  const size_t terminator = text.size() - 1;
  size_t position = 0;
  while (position <= terminator) {
    if (text.substr(position, 2) == "\r\n")
      position += 2;
    else if (text[position] == '\n')
      position += 1;
    // The line end left by the line before was passed above: in a wide window "a\nb" with its zero
    // gives starts 0, 2 and 3.
    table.starts.push_back(position);
    const size_t fit = FitLine(measure, text, position, wrapWidth, WordWrap::Yes);
    table.shown.push_back(fit);
    // At least one whole character, so a narrow window still moves on.
    position += std::max(fit, measure.CharLengthAt(text, position));
  }
  table.starts.push_back(position);
  return table;
}

}  // namespace kemx
