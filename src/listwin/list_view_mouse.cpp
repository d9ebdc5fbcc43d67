// Mouse input of a list window: row selection by click and drag, column
// resizing in the header, and header presses that sort.
#include <algorithm>
#include <cstdlib>

#include "listwin/list_layout.h"
#include "listwin/list_view.h"

namespace kemx {
namespace {

// Turns button and pointer events into row selection, column resizing and header presses that
// sort. LeftButtonDown starts one of these gestures, and the window state tells MouseMove and
// LeftButtonUp how to go on. Rows and resizing capture the mouse, with a negative dragColumn
// meaning rows; a header press does not capture and lasts while pressedHeader is below
// columnCount. A row drag beyond the rows scrolls through VScroll and starts a timer, whose posted
// move carries the drag on while the pointer rests.
inline constexpr int kSlowScrollMilliseconds = 162;
inline constexpr int kFastScrollMilliseconds = 0;
// A drag move changes at most this many rows past the first one.
inline constexpr int32_t kDragStepLimit = 25;

bool Inside(const PixelRect& rect, PixelPoint point) {
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

}  // namespace

CursorShape ListView::CursorAt(PixelPoint point) const {
  const PixelRect client = surface_.ClientRect();
  if (!(0 < point.y && point.y < metrics_.rowHeight && point.y < client.bottom && point.x < client.right))
    return CursorShape::Default;
  const std::optional<int> column =
      GrabColumnAt(window_.columnWidth, window_.columnCount, ColumnsLeft(window_, metrics_), point.x);
  if (!column) return CursorShape::Default;
  // A column narrower than 2 pixels gets its own shape, as there is hardly a cell left to see
  // beside the border.
  return window_.columnWidth[*column] >= 2 ? CursorShape::Shift1 : CursorShape::Shift2;
}

void ListView::SetCursor(PixelPoint point) { surface_.SetCursor(CursorAt(point)); }

void ListView::LeftButtonDown(PixelPoint point, KeyFlags keys) {
  if (point.y >= metrics_.rowHeight) {
    ClickRows(point, keys);
    return;
  }
  // The border is tested before the cell, so a press close enough to grab a border resizes and
  // never sorts.
  const std::optional<int> grab =
      GrabColumnAt(window_.columnWidth, window_.columnCount, ColumnsLeft(window_, metrics_), point.x);
  if (grab)
    StartResize(*grab, point);
  else
    PressHeader(point);
}

void ListView::ClickRows(PixelPoint point, KeyFlags keys) {
  const int32_t count = static_cast<int32_t>(window_.recordCount);
  if (count == 0) return;
  HideFocus();
  window_.focusColumn = window_.columnCount;
  // A click below the last record counts as a click on the last record.
  const int32_t row = std::min(count - 1, RowAtClick(point.y, window_.topRow, metrics_));

  if (keys & kShiftFlag) {
    // Shift extends from the cursor row only if that row still exists and is selected; otherwise
    // there is no range to extend.
    const bool cursorSelected =
        window_.cursorRow >= 0 && window_.cursorRow < count && (EntryOfRow(window_.cursorRow) & SelectedBit);
    // Makes the loop below run exactly once, for the clicked row. It also holds for row 0, where
    // the cursor becomes -1 and is only compared, not used as an index.
    if (!cursorSelected) window_.cursorRow = row - 1;
    const int32_t step = window_.cursorRow > row ? 1 : -1;
    // Walks from the clicked row toward the cursor row and stops before it, as that one is
    // selected already. With the cursor at 3 and a click on 7 it marks 7, 6, 5 and 4.
    for (int32_t r = row; r != window_.cursorRow; r += step) EntryOfRow(r) |= SelectedBit;
  }
  window_.cursorRow = row;
  // Cursor and anchor start out equal, which lets the first DragRows step choose the drag
  // direction.
  window_.anchorRow = row;
  if (!(keys & (kShiftFlag | kControlFlag))) {
    DeselectAll();
    EntryOfRow(row) |= SelectedBit;
  }
  if (keys & kControlFlag) EntryOfRow(row) ^= SelectedBit;

  PixelRect area = surface_.ClientRect();
  area.top = metrics_.rowHeight;
  // A Shift range can reach above the clicked row, so it repaints all rows; otherwise the area
  // starts at the clicked row.
  if (!(keys & kShiftFlag))
    area.top = std::max(metrics_.rowHeight, metrics_.rowHeight + (row - window_.topRow) * metrics_.lineHeight);
  surface_.CaptureMouse();
  // Marks the capture as a row drag; a column left over from an earlier resize would send the
  // moves to MoveResizeLine.
  window_.dragColumn = -1;
  surface_.Invalidate(area, Erase::No);
}

void ListView::PressHeader(PixelPoint point) {
  const int64_t left = ColumnsLeft(window_, metrics_);
  const std::optional<int> column = ColumnAt(window_.columnWidth, window_.columnCount, left, point.x);
  if (!column) return;
  // The rectangle is kept for the whole press: tracking and release test the pointer against it
  // rather than finding the cell again.
  window_.pressedHeaderRect = HeaderCellRect(window_.columnWidth, left, *column, metrics_);
  window_.pressedHeader = *column;
  window_.pressedHeaderOutside = false;
  surface_.Invalidate(window_.pressedHeaderRect, Erase::No);
}

void ListView::StartResize(int column, PixelPoint point) {
  window_.dragColumn = column;
  surface_.CaptureMouse();
  window_.resizeLineShown = false;
  const int64_t right = ColumnRight(window_.columnWidth, ColumnsLeft(window_, metrics_), column);
  // Keeps the border from jumping to the pointer. With the border at 120 and a press at 123 the
  // offset is 3, so a pointer at 150 puts the line at 147.
  window_.resizeGrabOffset = static_cast<int>(point.x - right);
  // The line appears at once, before the pointer moves.
  PostMouse(PostedKind::MouseTrack, surface_.CursorPosition(), kLeftButtonFlag);
}

void ListView::MouseMove(PixelPoint point, KeyFlags keys) {
  if (surface_.MouseCaptured()) {
    if (window_.dragColumn >= 0)
      MoveResizeLine();
    else
      DragRows(keys);
    return;
  }
  // Without capture the button may have been released elsewhere, so the press is tracked only
  // while the event itself reports the button down.
  if ((keys & kLeftButtonFlag) && window_.pressedHeader < window_.columnCount) TrackPressedHeader(point);
}

void ListView::MoveResizeLine() {
  // The old line has to go before resizeLineX and resizeLineBottom take their new values.
  if (window_.resizeLineShown)
    surface_.HideResizeLine();
  else
    window_.resizeLineShown = true;
  const int x = surface_.CursorPosition().x - window_.resizeGrabOffset;
  const int64_t right = ColumnRight(window_.columnWidth, ColumnsLeft(window_, metrics_), window_.dragColumn);
  const int64_t columnLeft = right - window_.columnWidth[window_.dragColumn];
  // The line stops at the column's left edge, so a drag further left does not show a negative
  // width.
  window_.resizeLineX = ClampCoordinate(std::max<int64_t>(columnLeft, x));
  window_.resizeLineBottom = surface_.ClientRect().bottom;
  surface_.ShowResizeLine(window_.resizeLineX, window_.resizeLineBottom);
}

void ListView::LeftButtonUp(PixelPoint point, KeyFlags keys) {
  if (surface_.MouseCaptured()) {
    if (window_.dragColumn >= 0)
      EndResize(point);
    else
      EndRowDrag(point);
    return;
  }
  if (window_.pressedHeader < window_.columnCount) ReleaseHeader(point);
}

void ListView::EndResize(PixelPoint point) {
  surface_.ReleaseMouse();
  const int column = window_.dragColumn;
  const int64_t right = ColumnRight(window_.columnWidth, ColumnsLeft(window_, metrics_), column);
  // The widget has no inverting pen: the line goes with the repaint.
  if (window_.resizeLineShown) surface_.HideResizeLine();
  window_.resizeLineShown = false;
  // The width grows by the distance the border moved: a width of 80 with its border at 120,
  // released at 150 with a grab offset of 3, becomes 80 + 147 - 120 = 107.
  SetColumnWidth(column, ClampWidth(window_.columnWidth[column] + (point.x - window_.resizeGrabOffset) - right));
}

// The width is stored first because the horizontal metrics, the scroll bar and the repaint depend
// on it. The focus mark is hidden during the repaint, and a mark in the header is placed again
// because its cell may have moved or changed size.
void ListView::SetColumnWidth(int column, int width) {
  StoreWidth(column, ClampWidth(width));
  const PixelRect client = surface_.ClientRect();
  UpdateHorizontalMetrics(window_, client.Width(), metrics_);
  SetHorizontalBar();
  HideFocus();
  surface_.Invalidate(client, Erase::No);
  surface_.RepaintNow();
  if (FocusInHeaderMode()) PlaceHeaderFocus();
  ShowFocus();
}

std::optional<int> ListView::BorderColumnAt(PixelPoint point) const {
  if (point.y < 0 || point.y >= metrics_.rowHeight) return std::nullopt;
  return GrabColumnAt(window_.columnWidth, window_.columnCount, ColumnsLeft(window_, metrics_), point.x);
}

std::optional<std::vector<CellText>> ListView::CellTextsOnScreen(int column) const {
  const PaintRange range = PaintRangeOf(surface_.ClientRect(), window_, metrics_);
  // The formatter counts columns from 1, the window from 0.
  const bool converted = formatter_.ConvertsColumn(column + 1);
  std::vector<CellText> texts;
  for (int32_t r = range.firstRow; r < range.endRow; ++r) {
    // The rows a filter shows, as the paint takes them.
    const uint32_t row = IndexRowOf(static_cast<uint32_t>(r));
    if (row >= document_.recordCount) break;
    // An index entry also carries SelectedBit, so it is masked before it goes to the formatter as
    // an offset.
    std::optional<std::string> text =
        formatter_.ColumnText(document_.Image(), document_.index[row] & OffsetMask, column + 1);
    // One cell without an answer drops the whole list, so the caller never fits a column to only
    // part of its texts.
    if (!text) return std::nullopt;
    texts.push_back({std::move(*text), converted});
  }
  return texts;
}

// Extends or takes back the selection up to the row under the pointer, then scrolls if the pointer
// is outside the whole rows. It reads the current cursor position, so a move posted by the timer
// works like a real one.
void ListView::DragRows(KeyFlags keys) {
  const int32_t count = static_cast<int32_t>(window_.recordCount);
  const PixelRect client = surface_.ClientRect();
  const int rowHeight = metrics_.rowHeight;
  const int lineHeight = metrics_.lineHeight;
  // Bottom edge of the last whole row: with a client bottom of 110, a rowHeight of 20 and a
  // lineHeight of 16, five rows fit and the edge is 100.
  const int rowsBottom = rowHeight + ((client.bottom - rowHeight) / lineHeight) * lineHeight;
  const int y = surface_.CursorPosition().y;

  int32_t row = std::max(0, std::min(count - 1, RowAtDrag(y, window_.topRow, metrics_)));
  window_.focusRowOffset = row - window_.topRow;

  std::optional<VScrollRequest> request;
  bool slow = false;
  if (y < rowHeight) {
    if (y >= 0) row = std::max(0, row - 1);
    // At most one row above the view is taken per move, the one the LineUp below can bring in.
    row = std::max(row, window_.topRow - 1);
    request = VScrollRequest::LineUp;
    // Within one line of the edge the scrolling is slow. With a rowHeight of 20 and a lineHeight
    // of 16 that is y from 4 to 19; further up there is no delay between steps.
    slow = rowHeight - y <= lineHeight;
  } else if (y >= rowsBottom) {
    row = std::min(row, window_.topRow + (rowsBottom - rowHeight) / lineHeight);
    request = VScrollRequest::LineDown;
    slow = y - rowsBottom < lineHeight;
  }

  const int32_t d = row > window_.cursorRow ? 1 : (row < window_.cursorRow ? -1 : 0);
  if (d != 0) {
    // The direction is set only while the cursor is on the anchor, so it keeps meaning "away from
    // the anchor" until the drag comes back there.
    if (window_.cursorRow == window_.anchorRow) window_.dragDirection = d;
    auto change = [&](int32_t r, bool invert) {
      if (r < 0 || r >= count) return;
      if (invert)
        EntryOfRow(r) ^= SelectedBit;
      else
        EntryOfRow(r) |= SelectedBit;
    };
    // Moving away changes the row being entered, moving back inverts the row being left. From
    // anchor 5 down to 8 rows 6, 7 and 8 are selected; going back to 6 then inverts 8 and 7, and 6
    // stays selected.
    for (int32_t r = window_.cursorRow + d;; r += d) {
      if (window_.dragDirection == d)
        change(r, (keys & kControlFlag) != 0);
      else
        change(r - d, true);  // moving back toward the anchor: the row being left
      const int32_t remaining = std::abs(row - r);
      if (remaining == 0 || remaining > kDragStepLimit) break;
    }
    InvalidateRows(std::min(window_.cursorRow, row), std::max(window_.cursorRow, row), rowsBottom);
  }
  window_.cursorRow = row;

  // Scrolling comes after InvalidateRows, which works out its area from the topRow the changed
  // rows were drawn with.
  if (request) {
    VScroll(*request);
    surface_.StartTimer(slow ? kSlowScrollMilliseconds : kFastScrollMilliseconds);
  }
}

// Both rows are included. With topRow 10, a rowHeight of 20 and a lineHeight of 16, rows 12 to 13
// cover y 52 to 84. The products are 64-bit and clamped to the whole rows, so rows out of view
// leave an empty area.
void ListView::InvalidateRows(int32_t fromRow, int32_t toRow, int rowsBottom) {
  PixelRect area = surface_.ClientRect();
  const int64_t top = metrics_.rowHeight + static_cast<int64_t>(fromRow - window_.topRow) * metrics_.lineHeight;
  const int64_t bottom = metrics_.rowHeight + static_cast<int64_t>(toRow - window_.topRow + 1) * metrics_.lineHeight;
  area.top = static_cast<int>(std::clamp<int64_t>(top, metrics_.rowHeight, rowsBottom));
  area.bottom = static_cast<int>(std::clamp<int64_t>(bottom, metrics_.rowHeight, rowsBottom));
  if (!area.IsEmpty()) surface_.Invalidate(area, Erase::No);
}

void ListView::EndRowDrag(PixelPoint point) {
  surface_.ReleaseMouse();
  HideFocus();
  const int32_t count = static_cast<int32_t>(window_.recordCount);
  int32_t offset = std::max(0, (point.y - metrics_.rowHeight) / metrics_.lineHeight);
  // The focus stays on an existing row: a release below the last record lands on the last one, a
  // release over the header on the top row.
  offset = std::max(0, std::min(offset, count - window_.topRow - 1));
  window_.focusRowOffset = offset;
  PlaceFocusInView();
}

std::optional<uint32_t> ListView::DetailRowAt(PixelPoint point) const {
  if (point.y < metrics_.rowHeight || surface_.MouseCaptured()) return std::nullopt;
  const int64_t row = window_.topRow + (point.y - metrics_.rowHeight) / metrics_.lineHeight;
  if (row >= window_.recordCount) return std::nullopt;
  return static_cast<uint32_t>(row);
}

void ListView::FocusDetailRow(uint32_t row) {
  HideFocus();
  window_.focusColumn = window_.columnCount;
  window_.focusRowOffset = static_cast<int32_t>(row) - window_.topRow;
  PlaceFocusInView();
}

void ListView::PlaceFocusInView() {
  const PixelRect client = surface_.ClientRect();
  PlaceRowFocus(client.left, client.right);
  ShowFocus();
  // For example, with five whole rows and the focus on a cut-off sixth at offset 5, LineUp moves
  // it to offset 4; LineDown then finds no room below and scrolls one row, which leaves the
  // original row at offset 4.
  if (window_.focusRect.bottom > client.bottom) {
    // Up then down brings the focus row fully into view.
    PostedEvent scroll;
    scroll.kind = PostedKind::VScroll;
    scroll.vScroll = VScrollRequest::LineUp;
    surface_.Post(scroll);
    scroll.vScroll = VScrollRequest::LineDown;
    surface_.Post(scroll);
  }
}

void ListView::TrackPressedHeader(PixelPoint point) {
  const bool inside = Inside(window_.pressedHeaderRect, point);
  // Repaints the cell only when the pointer crosses its edge, not on each move.
  if (inside == !window_.pressedHeaderOutside) return;
  window_.pressedHeaderOutside = !inside;
  surface_.Invalidate(window_.pressedHeaderRect, Erase::No);
}

void ListView::ReleaseHeader(PixelPoint point) {
  const int column = window_.pressedHeader;
  const PixelRect cell = window_.pressedHeaderRect;
  // The press ends before the sort starts, so the state no longer names a pressed column while
  // SortByColumn runs.
  window_.pressedHeader = window_.columnCount;
  window_.pressedHeaderOutside = false;
  surface_.Invalidate(cell, Erase::No);
  if (cell.left <= point.x && point.x < cell.right && point.y < metrics_.rowHeight) SortByColumn(column);
}

// Fires once per start: DragRows starts it again if the pointer is still outside the rows. The
// posted move carries no left button flag, so if the capture has ended meanwhile, MouseMove
// ignores it.
void ListView::Timer() {
  surface_.KillTimer();
  const KeyFlags keys = surface_.IsDown(PhysicalKey::Control) ? kControlFlag : 0;
  PostMouse(PostedKind::MouseTrack, surface_.CursorPosition(), keys);
}

// A header press does not capture the mouse, so moves outside the client area arrive here. Passing
// them on lets TrackPressedHeader notice that the pointer has left the cell.
void ListView::NonClientMouseMove(PixelPoint clientPoint) {
  if (surface_.MouseCaptured() || window_.pressedHeader >= window_.columnCount) return;
  if (!surface_.IsDown(PhysicalKey::LeftButton)) return;
  PostMouse(PostedKind::MouseTrack, clientPoint, kLeftButtonFlag);
}

}  // namespace kemx
