#pragma once
// What one paint of a list window draws, in drawing order: the gui fills the
// area with the window background, draws the header cells, the cells, then
// the focus mark.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/header_click.h"
#include "listwin/pixel_rect.h"

namespace kemx {

// Header cell flags: bit 0 pressed, bit 1 right-aligned (kAlignRight).
inline constexpr uint16_t kHeaderPressed = 1;

struct HeaderCellPaint {
  PixelRect rect;
  uint16_t flags = 0;
  std::string_view title;  // code page 932 bytes; empty for the cell after the last column
  SortIndicator sortIndicator = SortIndicator::None;
};

struct CellPaint {
  PixelRect cellRect;  // filled with the highlight colour when selected
  PixelRect textRect;  // one line, bottom-aligned, clipped
  std::string text;    // the formatter's bytes
  bool converted = false;  // the formatter converted them from UTF-8 to the code page
  bool selected = false;
  bool rightAligned = false;
};

enum class FocusMode { Row, Header };

struct FocusMarkPaint {
  PixelRect rect;  // dotted; in button colours in header mode, window colours in row mode
  FocusMode mode = FocusMode::Row;
};

struct PaintPlan {
  PixelRect area;
  std::vector<HeaderCellPaint> headerCells;
  std::vector<CellPaint> cells;
  std::optional<FocusMarkPaint> focusMark;
};

}  // namespace kemx
