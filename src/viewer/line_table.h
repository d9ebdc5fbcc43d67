#pragma once
// The layout of a text viewer: where every line starts, for one wrap width.
#include <cstddef>
#include <string_view>
#include <vector>

#include "viewer/line_measure.h"

namespace kemx {

struct LineTable {
  // The start of every line, then one entry for the end. The last line
  // always starts at the terminating zero or after the final line end.
  std::vector<size_t> starts;
  // The bytes of each line that are shown (its FitLine count, line end excluded).
  std::vector<size_t> shown;

  int LastLine() const { return static_cast<int>(shown.size()) - 1; }
  size_t Start(int line) const { return starts[static_cast<size_t>(line)]; }
  size_t Shown(int line) const { return shown[static_cast<size_t>(line)]; }
  // Bytes from the line's start to the next line's start.
  size_t Length(int line) const { return Start(line + 1) - Start(line); }
  // The last line whose start is at or before `offset` (0 when none is).
  int LineOf(size_t offset) const;
};

// Lays out `text` (whose last byte is the terminating zero) with word wrap at `wrapWidth`.
LineTable LayOutLines(const LineMeasure& measure, std::string_view text, int wrapWidth);

}  // namespace kemx
